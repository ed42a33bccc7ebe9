#pragma once

#include <QEvent>
#include <string>
#include <vector>

#include "MFC/ext_wnd_shadow.h"
#include "kdFundus/ui/liste.h"
#include "kdMercato/dialogs/my_font.h"

class CMyListHeader;
class QTimer;

/// The report list of the trade module: it keeps its query, reads the selected row into its record, and has
/// coloured titles and rows, a border, a shadow and a column that takes up the spare width.
class CMyList : public CListe {
public:
    /// Where a column's title stands.
    enum HeaderFormat : unsigned { TitleLeft = 0, TitleCentre = 1, TitleRight = 2 };

    /// What the list's window receives when the timer has run out.
    struct TimerEvent : QEvent {
        static constexpr Type type = static_cast<Type>(1516);
        explicit TimerEvent(int id) : QEvent(type), controlID(id) {}
        int controlID;
    };

    int HighlightedColumn = -1;
    COLORREF HighlightColour = Rgb(255, 0, 0);
    COLORREF HeaderBackground = Rgb(115, 123, 165);
    COLORREF TitleBackground = Rgb(115, 123, 165);
    COLORREF HeaderTextColour = Rgb(255, 255, 255);
    COLORREF RowTextColour = Rgb(0, 0, 0);
    COLORREF RowBackground = Rgb(255, 255, 255);
    CMyFont ListFont;
    CMyFont HeaderFont;
    bool FlatHeader = false;

    /// The owner's handlers, given the ID that the record then holds: 0 after its row lost the selection.
    std::function<void(unsigned id)> onRecordChanged;
    std::function<void(unsigned id)> onRecordDblclk;

    CMyList() : CMyList(Features::All) {}

    /// Texts among the arguments must be escaped.
    [[gnu::format(printf, 2, 3)]] void SetQueryString(const char* format, ...);
    const std::string& GetQuerystring() const { return query_; }
    /// Runs the query; an empty one empties the list. Without a record the list stays as it is.
    virtual void LoadData();
    using CListe::LoadData;

    /// These three return the previous value; 0 switches the feature off.
    COLORREF SetBordercolor(COLORREF colour);
    COLORREF SetEverySecondRowBk(COLORREF colour);
    int SetShadowSize(int size, bool snapshot);
    /// Adds the colours for the next value of the result column "RowCol", counting from 1.
    /// They give way to a background for every second row.
    void AddRowCol(COLORREF text, COLORREF background) { rowColours_.push_back({text, background}); }
    /// The colours as "RRGGBB".
    void AddRowCol(const std::string& text, const std::string& background);
    std::optional<RowColours> ColoursOfRow(int row) const override;

    /// The line below flat titles.
    void TitleUnderline(int width, COLORREF colour);
    /// A column that does not exist is ignored, has a centred title and no text.
    void SetHDFormat(int column, unsigned format);
    unsigned GetHDFormat(int column) const;
    int SetTitleText(int column, const std::string& text);
    std::string GetTitleText(int column) const;
    /// The column that takes the width the others leave; -1 for none.
    void SetStrechColNo(int column);

    /// Posts one `TimerEvent` after this time; a further call starts the time anew.
    void SetTimer(int milliseconds);

protected:
    enum class Features {
        All,
        TitlesOnly,  ///< No border, shadow, row colours, stretching or timer, and the record is not filled.
    };
    explicit CMyList(Features features);

    void StrechVariableCol();

    void OnItemchanged(int row) override;
    void OnDblclk(int row, int column) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CMyListHeader;
    class FrameStyle;

    QMargins FrameMargins() const;
    void UpdateFrame();
    void PaintFrame();

    bool decorated_;
    CMyListHeader* header_;
    QTimer* timer_;
    std::string query_;
    std::vector<RowColours> rowColours_;
    COLORREF secondRowBackground_ = 0;
    COLORREF borderColour_ = 0;
    CExtWndShadow shadow_;
    int shadowSize_ = 5;
    bool shadowSnapshot_ = true;
    int underlineWidth_ = 0;
    COLORREF underlineColour_ = 0;
    int stretchColumn_ = -1;
};
