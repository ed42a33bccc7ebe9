#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <utility>

#include "kdFundus/ui/bound_field.h"
#include "shared/datum.h"
#include "shared/money.h"

class QLineEdit;
class LinesEditor;

/// How a field shows and reads its value.
enum EF_Type {
    EF_TEXT = 0,
    EF_MONEY = 1,     ///< At least two decimals, and all further ones that the value has.
    EF_DATE = 2,      ///< D.M.YYYY to DD.MM.YYYY, shown as DD.MM.YYYY; any other text is refused.
    EF_QUANTITY = 3,  ///< No trailing zeros.
};

/// An input field bound to a member or to a setting. The member must outlive the binding.
class CEditFeld : public QWidget, public CBoundField {
public:
    /// The digits of an amount before and after the comma.
    struct Digits {
        int whole;
        int decimals;
    };

    CEditFeld();

    void Assign(std::string& member);
    void Assign(CMoney& member, EF_Type type);
    /// Binds the system setting with this key; it is written as soon as the field is left.
    void Assign(const char* key, EF_Type type);

    void SetMehrzeilig(bool on);
    /// The text can be selected and copied, not changed.
    void SetReadOnly(bool on);
    /// Rounds the display of a computed amount, which would otherwise show up to eight decimals.
    void SetDecimals(int decimals) { decimals_ = decimals; }
    /// An amount outside these bounds is refused with a message, as is one that its column cannot hold.
    void SetRange(double lowest, double highest);

    /// The text as it stands in the field, and that text as a value.
    std::string GetText() const;
    CMoney Betrag() const { return CMoney(GetText()); }
    /// The day that the field's text names, without the blanks around it (`CDatum::FromText`); the empty date for
    /// any other text.
    CDatum Datum() const;
    /// Enters an amount on the user's behalf.
    void EnterBetrag(const CMoney& betrag);

protected:
    void ShowValue() override;
    bool StoreValue() override;
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    void Bind(EF_Type type, int maxLength, std::function<std::string()> read, std::function<bool()> write);
    std::string AmountText(const CMoney& amount) const;
    /// False, after a message, for a number that is not written as German, or that lies outside the range or the
    /// column's digits.
    bool CheckZahl() const;
    std::string ReadSetting(const std::string& key) const;
    bool WriteSetting(const std::string& key) const;

    QLineEdit* line_;
    LinesEditor* lines_;
    bool mehrzeilig_ = false;
    EF_Type type_ = EF_TEXT;
    int decimals_ = 8;
    std::optional<std::pair<double, double>> range_;
    /// What an amount's column holds; the field takes no longer text.
    Digits digits_{};
    std::function<std::string()> read_;
    std::function<bool()> write_;
};
