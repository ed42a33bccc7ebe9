#pragma once

#include <string>

#include "kdFundus/ui/kd_button.h"
#include "kdFundus/ui/look.h"

/// A clickable caption: a button drawn as raised text or, once it has a link target, a hyperlink.
/// A click on a link opens the target and does not reach the dialog.
class KDCtrlActiveText : public CKdButton {
public:
    enum DrawStyle {
        Raised = 0,    ///< With a shadow, onto which the text sinks under the mouse.
        Shadowed = 1,  ///< With a shadow.
        Flat = 2,
    };
    /// For `SetColour`: the desktop's highlight colour.
    static constexpr COLORREF Highlight = ~COLORREF();

    KDCtrlActiveText();

    /// A document or a web address; it is the tooltip as well.
    void SetLink(std::string target);
    const std::string& GetLink() const { return link_; }
    void SetVisited(bool visited) { visited_ = visited; }
    /// True once the target was opened.
    bool GetVisited() const { return visited_; }

    void SetCaption(const char* text);
    void SetTipText(const char* text);
    /// The lines are twice `size` pixels high.
    void SetTextFont(const char* face, int size, int weight);
    void SetDrawStyle(int style);

    /// The colour of the text, under the mouse and otherwise.
    void SetColour(COLORREF colour);
    COLORREF GetHoverColour() const { return colour_; }
    /// 0 for the dialog's background.
    void SetBackColour(COLORREF colour) { backColour_ = colour; }
    /// 0 for grey.
    void SetShadowColour(COLORREF colour) { shadowColour_ = colour; }
    /// The cursor over raised text.
    void SetHandCursor(const QCursor& cursor = Qt::PointingHandCursor);
    const QCursor& GetHandCursor() const { return handCursor_; }

    /// Keeps the control just as large as its caption. `keepRightEdge` lets it grow to the left.
    void SetFitToText(bool fit, bool keepRightEdge = false);
    bool GetFitToText() const { return fitToText_; }
    void ShowControl(bool show) { setVisible(show); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    /// Opens the link, or says why it cannot. False when there is no link, so that the click goes to the dialog.
    virtual bool OnLinkClicked();

    void Fire() override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    std::string link_;
    COLORREF colour_ = Rgb(0, 0, 0x66);
    COLORREF backColour_ = 0;
    COLORREF shadowColour_ = 0;
    QCursor handCursor_;
    int drawStyle_ = Raised;
    bool visited_ = false;
    bool fitToText_ = false;
    bool keepRightEdge_ = false;
};
