#pragma once

#include <QComboBox>
#include <string>

#include "kdFundus/ui/bound_field.h"

class CTabelle;

/// A text field that offers the values which a column already holds.
class CComboBoxFeld : public QComboBox, public CBoundField {
public:
    CComboBoxFeld();

    /// Edits `member`; the choices come from `column` of the record's table. Both must outlive the binding.
    void Assign(CTabelle& record, std::string column, std::string& member);
    /// Reads the choices: each value once, sorted, without the empty one.
    void LoadData();
    void AddString(const std::string& text);

protected:
    void ShowValue() override;
    bool StoreValue() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CTabelle* record_ = nullptr;
    std::string column_;
    std::string* member_ = nullptr;
};
