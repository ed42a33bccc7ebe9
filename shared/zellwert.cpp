/*
 * Shows, converts, adds and orders cells whose value is kept as text. The kind picks the reading,
 * and numbers are parsed anew on each call. Streams carry the text alone, so a cell that is read
 * keeps the kind and decimals it had.
 */
#include "shared/zellwert.h"

#include <istream>
#include <ostream>

#include "kdFundus/text.h"
#include "shared/number.h"
#include "shared/numeric.h"

namespace {

constexpr char endOfText = '\3';

}  // namespace

CZellwert& CZellwert::operator=(std::string text) {
    text_ = std::move(text);
    return *this;
}

std::string CZellwert::Str() const {
    switch (art_) {
        // A lone dash is shown as it stands; as a number it would be 0 and show nothing.
        case Ganzzahl: return text_ == "-" ? text_ : Grouped(ToInt());
        case Betrag: return ToMoney().Text(decimals_);
        case BetragKurz: return ToMoney().ShortText(decimals_);
        case Prozent: return ToMoney() == 0 ? "" : ToMoney().Text(decimals_) + " %";
        default: return text_;
    }
}

std::string CZellwert::Grouped(int zahl) {
    return CNumber(zahl).Str(true);
}

int CZellwert::ToInt() const {
    return ParseInt(Replaced(text_, ".", ""));
}

unsigned CZellwert::ToUnsigned() const {
    return static_cast<unsigned>(ParseLong(Replaced(text_, ".", "")));
}

std::string CZellwert::ToHex(int width) const {
    return Format("%0*X", width, ToUnsigned());
}

CZeit CZellwert::ToZeit() const {
    CZeit zeit;
    return zeit = text_;
}

std::string CZellwert::WithDecimalPoint() const {
    return Replaced(text_, ",", ".");
}

CZellwert& CZellwert::operator+=(const CZellwert& other) {
    // Whole numbers are widened before adding, so large ones do not overflow an int. Their sum
    // gets decimals too: 2 and 3 give "5,00", which ToInt still reads as 5, since it stops at the
    // comma.
    const double sum = art_ == Ganzzahl ? static_cast<double>(ToInt()) + other.ToInt() : ToDouble() + other.ToDouble();
    return *this = CMoney(sum).Text(2);
}

bool CZellwert::operator<(const CZellwert& other) const {
    switch (art_) {
        case Text:
        case Bezeichnung: return text_ < other.text_;
        case Ganzzahl: return ToInt() < other.ToInt();
        case Datum: return ToDatum() < other.ToDatum();
        case Zeit: return ToZeit().Long() < other.ToZeit().Long();
        default: return ToDouble() < other.ToDouble();
    }
}

std::ostream& operator<<(std::ostream& stream, const CZellwert& wert) {
    return stream << wert.text_ << endOfText;
}

std::istream& operator>>(std::istream& stream, CZellwert& wert) {
    char text[1024] = {};
    // The end mark is taken from the stream but not stored. A longer text sets the fail bit.
    stream.getline(text, sizeof text, endOfText);
    wert.text_ = text;
    return stream;
}
