#include "kdFundus/ui/edit_feld.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kdFundus/column_sql.h"
#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/qt_text.h"
#include "shared/feld.h"
#include "shared/global.h"
#include "shared/numeric.h"

namespace {

/// What a date field shows while it is empty; no date is longer.
constexpr char datePattern[] = "TT.MM.JJJJ";

CEditFeld::Digits DigitsOf(const CFeld& column) {
    return {static_cast<int>(WholeDigits(column)), static_cast<int>(column.decimals)};
}

/// An amount that belongs to no column: as many digits as a money column holds by default, and the eight decimals
/// that a field shows at most.
const CEditFeld::Digits unboundDigits{DigitsOf(CFeld()).whole, 8};

/// The characters of the longest amount: sign, digits with their thousands dots, comma and decimals.
int LongestText(CEditFeld::Digits digits) {
    return 1 + digits.whole + (digits.whole - 1) / 3 + 1 + digits.decimals;
}

bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Reading drops every dot, so a dot is taken only where it separates thousands: "12.5" is no 125. One pass,
/// whatever the length.
bool IsGermanNumber(std::string_view text) {
    // A sign or a comma alone is no number; the empty field is 0.
    if (!text.empty() && std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; })) return false;
    if (text.starts_with('-')) text.remove_prefix(1);
    const std::size_t comma = std::min(text.find(','), text.size());
    if (!AllDigits(text.substr(std::min(comma + 1, text.size())))) return false;
    const std::string_view whole = text.substr(0, comma);
    const std::size_t dot = whole.find('.');
    if (dot == whole.npos) return AllDigits(whole);
    if (dot == 0 || dot > 3 || (whole.size() - dot) % 4 != 0) return false;
    for (std::size_t group = dot; group < whole.size(); group += 4)
        if (whole[group] != '.' || !AllDigits(whole.substr(group + 1, 3))) return false;
    return AllDigits(whole.substr(0, dot));
}

/// The decimals of a German number that count: those before its trailing zeros.
int Nachkommastellen(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return 0;
    const std::size_t last = text.find_last_not_of('0');
    return last > comma ? static_cast<int>(last - comma) : 0;
}

}  // namespace

/// The editor of a field of several lines. It takes a paste up to its length, as a line's editor does. Qt lays a
/// paragraph out anew for each line that it wraps, which takes minutes for one of a million characters, so a text with
/// a paragraph longer than a screenful is shown unwrapped.
class LinesEditor : public QPlainTextEdit {
public:
    int maxLength = std::numeric_limits<int>::max();

    /// Before `text` replaces the editor's text.
    void Prepare(const QString& text) { WrapFor(LongestParagraph(text)); }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (!source->hasText()) return;
        const QTextCursor cursor = textCursor();
        const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
        const QString text = source->text().left(std::max<qsizetype>(maxLength - kept, 0));
        // The paragraph that the text goes into becomes at most this long.
        WrapFor(cursor.block().length() + LongestParagraph(text));
        insertPlainText(text);
    }

private:
    static constexpr qsizetype longestWrapped = 10'000;

    static qsizetype LongestParagraph(const QString& text) {
        qsizetype longest = 0;
        for (qsizetype start = 0; start <= text.size();) {
            qsizetype end = text.indexOf(QChar(u'\n'), start);
            if (end < 0) end = text.size();
            longest = std::max(longest, end - start);
            start = end + 1;
        }
        return longest;
    }

    void WrapFor(qsizetype paragraph) {
        const LineWrapMode mode = paragraph > longestWrapped ? NoWrap : WidgetWidth;
        if (lineWrapMode() != mode) setLineWrapMode(mode);
    }
};

CEditFeld::CEditFeld() : CBoundField(static_cast<QWidget&>(*this)), line_(new QLineEdit), lines_(new LinesEditor) {
    // Both editors exist from the start, so that either one has this field's place in the tab order.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    for (QWidget* editor : std::initializer_list<QWidget*>{line_, lines_}) {
        layout->addWidget(editor);
        editor->installEventFilter(this);
    }
    lines_->setTabChangesFocus(true);
    connect(line_, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(lines_, &QPlainTextEdit::textChanged, this, [this] { Edited(); });
    SetMehrzeilig(false);
}

void CEditFeld::Assign(std::string& member) {
    const auto write = [this, &member] {
        member = GetText();
        return true;
    };
    Bind(
        EF_TEXT, MaxLength(&member), [&member] { return member; }, write);
}

void CEditFeld::Assign(CMoney& member, EF_Type type) {
    const auto read = [this, &member] { return AmountText(member); };
    // An amount is stored as its column holds it; what is shown and computed from it must be that, too.
    const CFeld* column = Column(&member);
    const int decimals = column ? static_cast<int>(column->decimals) : -1;
    const auto write = [this, &member, decimals] {
        member = decimals >= 0 ? Round(Betrag().Value(), decimals) : Betrag().Value();
        return true;
    };
    digits_ = column ? DigitsOf(*column) : unboundDigits;
    Bind(type, LongestText(digits_), read, write);
}

void CEditFeld::Assign(const char* key, EF_Type type) {
    const auto read = [this, key = std::string(key)] { return ReadSetting(key); };
    const auto write = [this, key = std::string(key)] { return WriteSetting(key); };
    const bool amount = type == EF_MONEY || type == EF_QUANTITY;
    if (amount) digits_ = DigitsOf(*CGlobal().GetFeld("Betrag"));
    constexpr int longestDate = sizeof datePattern - 1;
    Bind(type, amount ? LongestText(digits_) : type == EF_DATE ? longestDate : MaxLength(nullptr), read, write);
}

void CEditFeld::Bind(EF_Type type, int maxLength, std::function<std::string()> read, std::function<bool()> write) {
    type_ = type;
    read_ = std::move(read);
    write_ = std::move(write);

    const bool amount = type == EF_MONEY || type == EF_QUANTITY;
    const QRegularExpression germanNumber(ToQt("-?[0-9.]*(,[0-9]*)?"));
    line_->setValidator(amount ? new QRegularExpressionValidator(germanNumber, line_) : nullptr);
    line_->setAlignment(amount ? Qt::AlignRight : Qt::AlignLeft);
    line_->setPlaceholderText(ToQt(type == EF_DATE ? datePattern : ""));
    // A pasted text is cut to this.
    line_->setMaxLength(maxLength);
    lines_->maxLength = maxLength;
    Rebind();
}

void CEditFeld::SetMehrzeilig(bool on) {
    mehrzeilig_ = on;
    line_->setHidden(on);
    lines_->setHidden(!on);
    setFocusProxy(on ? static_cast<QWidget*>(lines_) : line_);
    setSizePolicy(QSizePolicy::Expanding, on ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    Rebind();
}

void CEditFeld::SetReadOnly(bool on) {
    line_->setReadOnly(on);
    lines_->setReadOnly(on);
}

std::string CEditFeld::GetText() const {
    return FromQt(mehrzeilig_ ? lines_->toPlainText() : line_->text());
}

CDatum CEditFeld::Datum() const {
    return CDatum::FromText(Trimmed(GetText())).value_or(CDatum());
}

void CEditFeld::EnterBetrag(const CMoney& betrag) {
    line_->setText(ToQt(AmountText(betrag)));
    Edited();
    Commit();
}

void CEditFeld::ShowValue() {
    if (!read_) return;
    const std::string text = read_();
    // Setting the same text again would move the cursor and drop the selection.
    if (text == GetText()) return;
    if (mehrzeilig_) {
        const QString shown = ToQt(text);
        lines_->Prepare(shown);
        lines_->setPlainText(shown);
    } else {
        line_->setText(ToQt(text));
        line_->setCursorPosition(0);
    }
}

bool CEditFeld::StoreValue() {
    if (type_ == EF_DATE && !Trimmed(GetText()).empty() && !CDatum::FromText(Trimmed(GetText()))) {
        Notify("Bitte geben Sie ein gültiges Datum ein.");
        return false;
    }
    if ((type_ == EF_MONEY || type_ == EF_QUANTITY) && !CheckZahl()) return false;
    if (!write_ || write_()) return true;
    NotifyNotSaved();
    return false;
}

void CEditFeld::SetRange(double lowest, double highest) {
    range_ = {std::min(lowest, highest), std::max(lowest, highest)};
}

bool CEditFeld::CheckZahl() const {
    const bool menge = type_ == EF_QUANTITY;
    const char* what = menge ? "eine Menge" : "einen Betrag";
    if (!IsGermanNumber(Trimmed(GetText()))) {
        Notify(menge ? "Bitte geben Sie eine gültige Menge ein." : "Bitte geben Sie einen gültigen Betrag ein.");
        return false;
    }
    // An amount is stored as it was typed, or not at all: its column would round away the further decimals. A
    // quantity is rounded to its column's decimals.
    if (!menge && Nachkommastellen(Trimmed(GetText())) > digits_.decimals) {
        Notify(Format("Bitte geben Sie einen Betrag mit höchstens %d Nachkommastellen ein.", digits_.decimals));
        return false;
    }
    if (range_ && (Betrag() < range_->first || Betrag() > range_->second)) {
        Notify(Format("Bitte geben Sie %s von %s bis %s ein.", what, CMoney(range_->first).ShortText(8, true).c_str(),
                      CMoney(range_->second).ShortText(8, true).c_str()));
        return false;
    }
    // The column would refuse more digits before the comma than it has, also where rounding brings them. The bound
    // is written out, since a double cannot hold every digit of a wide column.
    const std::string stored = FixedText(std::abs(Round(Betrag().Value(), digits_.decimals)), digits_.decimals);
    if (std::ssize(stored.substr(0, stored.find('.'))) > digits_.whole) {
        std::string highest = GroupDigits(std::string(digits_.whole, '9'));
        if (digits_.decimals > 0) highest += "," + std::string(digits_.decimals, '9');
        Notify(Format("Bitte geben Sie %s von -%s bis %s ein.", what, highest.c_str(), highest.c_str()));
        return false;
    }
    return true;
}

bool CEditFeld::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusOut) FocusLost(*static_cast<QFocusEvent*>(event));
    return false;
}

std::string CEditFeld::AmountText(const CMoney& amount) const {
    return type_ == EF_MONEY ? amount.PriceText(decimals_, true) : amount.ShortText(decimals_, true);
}

std::string CEditFeld::ReadSetting(const std::string& key) const {
    CGlobal settings;
    if (type_ == EF_TEXT) return settings.GetText(key);
    return type_ == EF_DATE ? settings.GetDatum(key).Text() : AmountText(settings.GetBetrag(key));
}

bool CEditFeld::WriteSetting(const std::string& key) const {
    CGlobal settings;
    if (type_ == EF_TEXT) return settings.Set(key, GetText());
    return type_ == EF_DATE ? settings.Set(key, Datum()) : settings.Set(key, Betrag());
}
