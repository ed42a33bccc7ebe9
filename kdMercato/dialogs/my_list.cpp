/*
 * Extends the report list with a stored query, colours, a frame and a timer, much of which depends
 * on decorated_. The setters for border and shadow store their value and call UpdateFrame,
 * whereupon Qt asks FrameStyle for the inner area again and PaintFrame draws in the margins around
 * it. When the selection changes, the bound record is filled first and its ID then goes to
 * onRecordChanged.
 */
#include "kdMercato/dialogs/my_list.h"

#include <QCoreApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "kdFundus/tabelle.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/qt_text.h"
#include "kdMercato/dialogs/my_list_header.h"

namespace {

constexpr unsigned darkestShadow = 60;
constexpr unsigned lightestShadow = 100;

COLORREF ParseColour(const std::string& rrggbb) {
    // The text is read as hexadecimal: "FF8000" gives red 255, green 128 and blue 0. Text that is
    // not a hexadecimal number gives 0, which is black.
    return FromQColor(QColor::fromRgb(ToQt(rrggbb).toUInt(nullptr, 16)));
}

}  // namespace

/// Makes the frame as wide as border and shadow, so that titles, rows and scroll bars stay clear of them.
class CMyList::FrameStyle : public QProxyStyle {
public:
    // A widget does not take ownership of a style set on it, so the style becomes the list's child
    // and is deleted with it.
    explicit FrameStyle(CMyList& list) : list_(list) { setParent(&list); }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element == SE_ShapedFrameContents) return option->rect.marginsRemoved(list_.FrameMargins());
        return QProxyStyle::subElementRect(element, option, widget);
    }

private:
    const CMyList& list_;
};

CMyList::CMyList(Features features)
    : decorated_(features == Features::All), header_(new CMyListHeader(*this)), timer_(new QTimer(this)) {
    setHeader(header_);
    ListFont.Assign(this);
    setFont(*ListFont.Font());
    HeaderFont.Assign(header_);
    // The header is assigned before this call, because Set passes the font on at once. Size 8
    // gives lines of 14 pixels.
    HeaderFont.Set("Arial", 8, QFont::Bold);
    if (!decorated_) return;

    setStyle(new FrameStyle(*this));
    timer_->setSingleShot(true);
    // The event must come from new, as postEvent takes ownership of it. The window is looked up
    // when the time runs out, not when the timer is started.
    connect(timer_, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(window(), new TimerEvent(GetDlgCtrlID(this))); });
}

void CMyList::SetQueryString(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    query_ = FormatList(format, arguments);
    va_end(arguments);
}

void CMyList::LoadData() {
    if (GetTabelle()) LoadQuery(query_);
}

COLORREF CMyList::SetBordercolor(COLORREF colour) {
    const COLORREF previous = std::exchange(borderColour_, colour);
    UpdateFrame();
    return previous;
}

COLORREF CMyList::SetEverySecondRowBk(COLORREF colour) {
    // This only schedules a repaint, so the colour stored in the next line is in place when the
    // rows are drawn.
    viewport()->update();
    return std::exchange(secondRowBackground_, colour);
}

int CMyList::SetShadowSize(int size, bool snapshot) {
    const int previous = std::exchange(shadowSize_, std::clamp(size, 0, 1000));
    shadowSnapshot_ = snapshot;
    UpdateFrame();
    return previous;
}

void CMyList::AddRowCol(const std::string& text, const std::string& background) {
    AddRowCol(ParseColour(text), ParseColour(background));
}

std::optional<CListe::RowColours> CMyList::ColoursOfRow(int row) const {
    if (!decorated_) return {};
    // Rows count from 0, so the second, fourth and so on get the other background. As 0 means off,
    // pure black cannot be used for it.
    if (secondRowBackground_ != 0) return RowColours{RowTextColour, row % 2 ? secondRowBackground_ : RowBackground};
    const int pair = GetRow(row).GetIntField("RowCol");
    // With two pairs added, the values 1 and 2 pick the indexes 0 and 1; 0, 3 or a negative value
    // falls back to the normal colours.
    if (pair > 0 && pair <= std::ssize(rowColours_)) return rowColours_[pair - 1];
    return RowColours{RowTextColour, RowBackground};
}

void CMyList::TitleUnderline(int width, COLORREF colour) {
    underlineWidth_ = width;
    underlineColour_ = colour;
    header_->viewport()->update();
}

void CMyList::SetHDFormat(int column, unsigned format) {
    // Centre wins if both bits are set; TitleLeft is 0 and therefore what remains when neither is.
    const Qt::AlignmentFlag alignment = format & TitleCentre  ? Qt::AlignHCenter
                                        : format & TitleRight ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    model()->setHeaderData(column, Qt::Horizontal, static_cast<int>(alignment), Qt::TextAlignmentRole);
}

unsigned CMyList::GetHDFormat(int column) const {
    const int alignment = model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    // A column that does not exist yields 0, which has neither bit and so ends up as centred.
    return alignment & Qt::AlignLeft ? TitleLeft : alignment & Qt::AlignRight ? TitleRight : TitleCentre;
}

int CMyList::SetTitleText(int column, const std::string& text) {
    model()->setHeaderData(column, Qt::Horizontal, ToQt(text), Qt::DisplayRole);
    return 0;
}

std::string CMyList::GetTitleText(int column) const {
    return header_->GetTitleText(column);
}

void CMyList::SetStrechColNo(int column) {
    stretchColumn_ = column;
    StrechVariableCol();
}

void CMyList::StrechVariableCol() {
    if (stretchColumn_ < 0 || stretchColumn_ >= header_->count()) return;
    // For columns of 100, 80 and 120 pixels with the last one stretching, the others take 180, so
    // a viewport of 400 leaves it 220. If the others need more than the viewport, it shrinks to 0.
    const int others = header_->length() - columnWidth(stretchColumn_);
    setColumnWidth(stretchColumn_, std::max(viewport()->width() - others, 0));
}

void CMyList::SetTimer(int milliseconds) {
    if (decorated_) timer_->start(std::max(milliseconds, 0));
}

void CMyList::OnItemchanged(int row) {
    if (CTabelle* record = GetTabelle(); record && decorated_) {
        // When one of several rows is deselected, the record goes on showing one that still is.
        record->GetData(row >= 0 ? GetRow(row) : GetSelectedRow());
        if (onRecordChanged) onRecordChanged(record->ID);
    }
    // The base class comes last, so the record is already up to date when its handling runs.
    CListe::OnItemchanged(row);
}

void CMyList::OnDblclk(int row, int column) {
    // The record is not read again here; the ID is the one that OnItemchanged left in it.
    if (decorated_ && GetTabelle() && onRecordDblclk) onRecordDblclk(GetTabelle()->ID);
    CListe::OnDblclk(row, column);
}

bool CMyList::event(QEvent* event) {
    // The rows are painted through the viewport; what arrives here is the frame's turn.
    if (event->type() != QEvent::Paint || !decorated_) return CListe::event(event);
    PaintFrame();
    return true;
}

void CMyList::resizeEvent(QResizeEvent* event) {
    CListe::resizeEvent(event);
    if (decorated_) StrechVariableCol();
}

QMargins CMyList::FrameMargins() const {
    // The border is one pixel wide if it has a colour. With a shadow of 5, the margins are 1 at
    // the left and top and 6 at the right and bottom.
    const int border = borderColour_ != 0;
    return {border, border, border + shadowSize_, border + shadowSize_};
}

void CMyList::UpdateFrame() {
    // Setting the frame's style makes Qt measure it again.
    setFrameStyle(frameStyle());
}

void CMyList::PaintFrame() {
    // The shadow takes up space only at the right and bottom, matching FrameMargins.
    const QRect body = rect().adjusted(0, 0, -shadowSize_, -shadowSize_);
    QImage frame(size(), QImage::Format_RGB32);
    frame.fill(palette().color(QPalette::Window));
    shadow_.Paint(frame, body, shadowSize_, darkestShadow, lightestShadow, shadowSnapshot_);

    QPainter painter(this);
    painter.drawImage(0, 0, frame);
    if (borderColour_ == 0) return;
    painter.setPen(ToQColor(borderColour_));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so the
    // reduction keeps it inside the body and off the shadow.
    painter.drawRect(body.adjusted(0, 0, -1, -1));
}
