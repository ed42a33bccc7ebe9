/*
 * Draws a caption as a button and lets a click open a link target. The setters for text, font and
 * style end in FitToText, so that layout and picture follow; sizeHint and paintEvent both go by
 * drawStyle_ and have to agree on the room for the shadow. A click arrives in Fire, which tries
 * OnLinkClicked first and passes the click to CKdButton only when that returns false.
 */
#include "MFC/kd_ctrl_active_text.h"

#include <unistd.h>

#include <QApplication>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "kdFundus/text.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/qt_text.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr int shadowOffset = 2;
constexpr COLORREF defaultShadow = 0xA0A0A0;
constexpr COLORREF disabledText = 0x787878;

/// Why the desktop would not open `target`.
const char* OpenError(const std::string& target) {
    // The desktop opens "www.example.org/a" as a web address.
    const bool isAddress = target.starts_with("www.") || target.find(':') < target.find('/');
    // "mailto:a" counts as an address, its colon coming before any slash, and "/a:b" as a file.
    // Only files are looked up on disk.
    if (!isAddress && access(target.c_str(), R_OK) != 0) {
        // Tested before the next access call, which may set errno anew.
        if (errno == EACCES) return "The operating system denied\naccess to the specified file.";
        if (HasPath(target) && access(GetFilepath(target).c_str(), F_OK) != 0)
            return "The specified path was not found.";
        return "The specified file was not found.";
    }
    return "There is no application associated\nwith the given filename extension.";
}

}  // namespace

KDCtrlActiveText::KDCtrlActiveText() {
    // Has Qt repaint when the mouse enters or leaves, on which the look of Raised text depends.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetHandCursor();
}

void KDCtrlActiveText::SetLink(std::string target) {
    link_ = std::move(target);
    // Replaces an earlier tooltip, so a different one has to be set after the link.
    SetTipText(link_.c_str());
}

void KDCtrlActiveText::SetCaption(const char* text) {
    setText(ToQt(text ? text : ""));
    FitToText();
}

void KDCtrlActiveText::SetTipText(const char* text) {
    setToolTip(ToQt(text ? text : ""));
}

void KDCtrlActiveText::SetTextFont(const char* face, int size, int weight) {
    setFont(FontOfHeight(face ? face : "", 2 * std::clamp(size, 1, 500), weight));
    FitToText();
}

void KDCtrlActiveText::SetDrawStyle(int style) {
    drawStyle_ = style;
    SetHandCursor(handCursor_);
    FitToText();
}

void KDCtrlActiveText::SetColour(COLORREF colour) {
    // The palette is read once, here; a later change of it does not alter the colour.
    colour_ = colour == Highlight ? FromQColor(palette().color(QPalette::Highlight)) : colour;
    update();
}

void KDCtrlActiveText::SetHandCursor(const QCursor& cursor) {
    handCursor_ = cursor;
    if (drawStyle_ == Raised)
        setCursor(handCursor_);
    else
        unsetCursor();
}

void KDCtrlActiveText::SetFitToText(bool fit, bool keepRightEdge) {
    fitToText_ = fit;
    keepRightEdge_ = keepRightEdge;
    FitToText();
}

void KDCtrlActiveText::FitToText() {
    updateGeometry();
    update();
    if (!fitToText_) return;
    QRect fitted(pos(), sizeHint());
    // With the right edge at 149 and a new width of 80, the left edge moves to 70.
    if (keepRightEdge_) fitted.moveRight(geometry().right());
    setGeometry(fitted);
}

QSize KDCtrlActiveText::sizeHint() const {
    const int room = drawStyle_ == Flat ? 0 : shadowOffset;
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(room, room);
}

bool KDCtrlActiveText::OnLinkClicked() {
    if (link_.empty()) return false;
    // An opener would take a leading dash for an option.
    const std::string target = link_.starts_with('-') ? "./" + link_ : link_;
    // A failed attempt also clears the mark of an earlier visit.
    visited_ = desktop::Open(target);
    if (!visited_) {
        QApplication::beep();
        Notify(std::string("Unable to open hyperlink:\n\n") + OpenError(target));
    }
    return true;
}

void KDCtrlActiveText::Fire() {
    if (!OnLinkClicked()) CKdButton::Fire();
}

void KDCtrlActiveText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (backColour_ != 0) painter.fillRect(rect(), ToQColor(backColour_));
    const auto draw = [&](int offset, COLORREF colour) {
        painter.setPen(ToQColor(colour));
        painter.drawText(rect().translated(offset, offset), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
    };

    if (drawStyle_ == Flat) {
        draw(0, colour_);
    } else if (drawStyle_ == Raised && underMouse() && isEnabled()) {
        // The text takes the place of its shadow, which is not drawn.
        draw(shadowOffset, colour_);
    } else if (drawStyle_ == Raised || drawStyle_ == Shadowed) {
        // The shadow goes first, so that the text covers it.
        draw(shadowOffset, shadowColour_ != 0 ? shadowColour_ : defaultShadow);
        draw(0, isEnabled() ? colour_ : disabledText);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
