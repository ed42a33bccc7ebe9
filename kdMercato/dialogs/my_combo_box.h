#pragma once

#include <QComboBox>
#include <functional>
#include <string>

#include "kdMercato/dialogs/my_set_ok.h"

/// A combo box that takes its entries from a query and marks its dialog as changed when it is used.
class CMyComboBox : public QComboBox {
public:
    CMySetOK SetOK;
    /// Called when the box is left with another text than it had when it was last left or set.
    std::function<void()> onKillfocus;

    CMyComboBox();

    /// Texts among the arguments must be escaped.
    [[gnu::format(printf, 2, 3)]] void SetQueryString(const char* format, ...);
    /// Replaces the entries by this column of the query's rows. The text stays.
    void LoadData(const char* column);

    void SetText(const std::string& text);
    std::string GetText() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::string lastText_;
    std::string query_;
};
