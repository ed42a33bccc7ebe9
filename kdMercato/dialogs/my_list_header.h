#pragma once

#include <QHeaderView>
#include <string>

class CMyList;

/// The column titles of a `CMyList`, painted in its colours: raised, or flat with an underline.
class CMyListHeader : public QHeaderView {
public:
    explicit CMyListHeader(CMyList& owner);

    /// Empty for a column that does not exist.
    std::string GetTitleText(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sectionSizeFromContents(int column) const override;

private:
    QRect TitleRect(int column) const;
    void PaintTitle(QPainter& painter, int column) const;

    CMyList& owner_;
};
