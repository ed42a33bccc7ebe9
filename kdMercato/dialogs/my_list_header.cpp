/*
 * Paints the column titles of a CMyList itself instead of leaving them to the widget style.
 * paintEvent fills the viewport, has PaintTitle draw the sections over that and ends with the
 * lines along the edge. Colours, the flat switch and the highlighted column are read from owner_
 * at each paint, so a change there shows with the next repaint.
 */
#include "kdMercato/dialogs/my_list_header.h"

#include <QPainter>

#include "kdFundus/ui/qt_text.h"
#include "kdMercato/dialogs/my_list.h"

namespace {

constexpr int textMargin = 5;
constexpr int underlineMargin = 3;
constexpr QColor grey(128, 128, 128);

void PaintTopLeft(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.setPen(colour);
    painter.drawLine(rect.bottomLeft(), rect.topLeft());
    painter.drawLine(rect.topLeft(), rect.topRight());
}

void PaintBottomRight(QPainter& painter, const QRect& rect, const QColor& colour) {
    painter.setPen(colour);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomRight(), rect.bottomLeft());
}

}  // namespace

CMyListHeader::CMyListHeader(CMyList& owner) : QHeaderView(Qt::Horizontal, &owner), owner_(owner) {
    setMinimumSectionSize(0);
    setResizeContentsPrecision(0);
}

std::string CMyListHeader::GetTitleText(int column) const {
    return FromQt(model()->headerData(column, Qt::Horizontal).toString());
}

QSize CMyListHeader::sectionSizeFromContents(int column) const {
    // The width adds 12 pixels to the text: PaintTitle takes textMargin off both sides, and the 2
    // left over keep a title of 60 in a section of 72 from being elided.
    const QSize text = fontMetrics().size(Qt::TextSingleLine, ToQt(GetTitleText(column)));
    return text + QSize(2 * textMargin + 2, 8);
}

QRect CMyListHeader::TitleRect(int column) const {
    return {sectionViewportPosition(column), 0, sectionSize(column), viewport()->height()};
}

void CMyListHeader::paintEvent(QPaintEvent*) {
    // The header is a scroll area, so painting goes to the viewport, not to the widget.
    QPainter painter(viewport());
    painter.setFont(font());
    const QRect area = viewport()->rect();
    const bool flat = owner_.FlatHeader;
    painter.fillRect(area, ToQColor(owner_.HeaderBackground));
    if (!flat) {
        PaintTopLeft(painter, area, Qt::white);
        PaintBottomRight(painter, area.adjusted(0, 0, 0, -1), grey);
    }

    for (int column = 0; column < count(); ++column) PaintTitle(painter, column);

    // The first x after the last section, scrolling included: 300 pixels of sections scrolled by
    // 50 end at 250.
    const int end = length() - offset();
    if (!flat) {
        painter.setPen(Qt::white);
        painter.drawLine(end, area.top(), end, area.bottom());
        painter.setPen(Qt::black);
        painter.drawLine(area.bottomLeft(), area.bottomRight());
    } else if (owner_.underlineWidth_ > 0 && count() > 0) {
        // The square cap lengthens the line by half its width at both ends, within underlineMargin
        // up to a width of 6.
        painter.setPen(QPen(ToQColor(owner_.underlineColour_), owner_.underlineWidth_, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(underlineMargin, area.bottom(), end - underlineMargin, area.bottom());
    }
}

void CMyListHeader::PaintTitle(QPainter& painter, int column) const {
    const QRect rect = TitleRect(column);
    painter.fillRect(rect,
                     ToQColor(column == owner_.HighlightedColumn ? owner_.HighlightColour : owner_.TitleBackground));
    if (!owner_.FlatHeader) {
        PaintTopLeft(painter, rect, Qt::white);
        // One pixel inside the black edge, which is drawn last and also covers the corner pixels
        // where the white lines end.
        PaintBottomRight(painter, rect.adjusted(0, 1, -1, -1), grey);
        PaintBottomRight(painter, rect, Qt::black);
    }

    const QRect textRect = rect.adjusted(textMargin, 0, -textMargin, 0);
    const int alignment = model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    painter.setPen(ToQColor(owner_.HeaderTextColour));
    painter.drawText(textRect, alignment | Qt::TextSingleLine,
                     fontMetrics().elidedText(ToQt(GetTitleText(column)), Qt::ElideRight, textRect.width()));
}
