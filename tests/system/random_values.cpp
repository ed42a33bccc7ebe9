/*
 * Draws test input from one seeded engine: mostly plausible values, now and then ones at the
 * limits of a type or a parser. Number, Integer and Text first ask Wild and then take the sensible
 * or the wild path, while Damaged spoils bytes that it is given. Each draw moves the shared engine
 * on, so adding, dropping or reordering one changes what a seed gives from there on.
 */
#include "tests/system/random_values.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "kdFundus/text.h"

namespace {

constexpr std::size_t megabyte = 1 << 20;

constexpr double wildNumbers[] = {NAN,  INFINITY, -INFINITY, DBL_MAX, -DBL_MAX,     1e300, -1e300,
                                  1e30, 1e15,     -1e15,     1e-300,  DBL_TRUE_MIN, 1e-9,  -0.0,
                                  0.5,  -0.5,     -100,      -1200,   99.999,       1e6};
// 0 and 9999 stand twice, so each comes up in 2 of 21 draws, the others in 1.
constexpr int wildIntegers[] = {0,    0,      1,       -1,      13,          32,      100,
                                101,  255,    1899,    1970,    2100,        2901,    9999,
                                9999, 100000, -100000, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1};

constexpr const char* sensibleTexts[] = {"Herr",
                                         "Frau",
                                         "Dr.",
                                         "Müller-Lüdenscheidt",
                                         "04229",
                                         "80331",
                                         "WE 12",
                                         "Am Großen Tor 3",
                                         "Garage für 12.000 €",
                                         "Erste Zeile\r\nZweite Zeile"};
// clang-format off
constexpr const char* wildTexts[] = {
    "", " ", "\n", "\r\n\r\n", "\t", "%s%n%d%", "{}{0}", "'; DROP TABLE adressen; --", "\\", "((\\)", "\"><script>", "<",
    "<b>", "</b><br><p>", "&", "&amp;&#99999999999;", "#", "[", "../..", "\x03", "\x81\x8D\xFF", "-", "99999999999999999999",
    "00.00.0000", "31.02.2024", "99.99.9999", "31.12.9999", "01.01.0001", "1.1.24", "-1.-1.-1", "..",
    "2147483647.2147483647.2147483647", "1.1.-2147483648", "2024-03-01",
};
// clang-format on

std::string Repeated(const std::string& piece, std::size_t size) {
    // Whole pieces are added, so the text may run over: "Wort " with a size of 101 gives 105
    // bytes. The piece must not be empty, or the loop would never end.
    std::string text;
    while (text.size() < size) text += piece;
    return text;
}

}  // namespace

// engine_ must stay declared before the other two members, which draw from it while they are
// initialised. About 3 in 100 seeds allow a huge text at all.
RandomValues::RandomValues(unsigned seed)
    : engine_(seed), wildPercent_(OneOf({2, 5, 10, 25, 60})), hugeTextLeft_(Chance(3)) {}

double RandomValues::SensibleNumber(Kind kind) {
    switch (kind) {
        // From 0 to 300000; the factor 0 alone makes about one amount in five zero.
        case Kind::Amount: return OneOf({0, 1, 10, 100, 1000}) * (Between(0, 30000) / 100.0);
        case Kind::Area: return Between(0, 160);
        case Kind::Percent: return Between(0, 80) / 10.0;
        case Kind::Share: return Between(0, 10) * 10;
        case Kind::Switch: return Between(0, 1);
        case Kind::Code: return Between(0, 4);
        case Kind::Year: return Chance(70) ? Between(2022, 2030) : Between(1995, 2060);
        case Kind::Month: return Between(1, 12);
        case Kind::Day: return Between(1, 31);
        default: return Between(0, 15);
    }
}

int RandomValues::WildInteger() {
    return Chance(90) ? OneOf(wildIntegers) : static_cast<int>(engine_());
}

// Of the wild numbers 15% are a sensible one negated, 42.5% come from the list and 42.5% are wild
// integers.
double RandomValues::Number(Kind kind) {
    if (!Wild()) return SensibleNumber(kind);
    if (Chance(15)) return -SensibleNumber(kind);
    return Chance(50) ? OneOf(wildNumbers) : WildInteger();
}

int RandomValues::Integer(Kind kind) {
    return Wild() ? WildInteger() : static_cast<int>(SensibleNumber(kind));
}

std::string RandomValues::Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine_());
    return bytes;
}

std::string RandomValues::WildText() {
    if (Chance(10)) return Bytes(Between(1, 40));
    if (Chance(80)) return OneOf(wildTexts);
    const char* piece = OneOf({"W", "Wort ", "Zeile\n", "<b>%s&'\\ "});
    return Repeated(piece, Between(100, 3000));
}

std::string RandomValues::Text(Kind kind) {
    // The flag is tested first and cleared on use, so one generator gives at most one huge text.
    if (hugeTextLeft_ && Chance(10)) {
        hugeTextLeft_ = false;
        return Repeated(OneOf({"W", "Wort ", " ", "Eine Zeile, von der es sehr viele gibt.\n"}), megabyte);
    }
    if (Wild()) return WildText();
    if (kind != Kind::Date) return OneOf(sensibleTexts);
    // Day 28 exists in every month, and the braces fix the order of the draws from left to right.
    const int parts[] = {Between(1, 28), Between(1, 12), static_cast<int>(SensibleNumber(Kind::Year))};
    return Format("%02d.%02d.%d", parts[0], parts[1], parts[2]);
}

std::string RandomValues::Damaged(std::string bytes) {
    // An accident can empty the string, and the modulo below needs a size above 0.
    for (int accidents = Between(1, 4); accidents > 0 && !bytes.empty(); --accidents) {
        // Most of what steers a reader stands at the start.
        const std::size_t at = engine_() % (Chance(40) ? std::min<std::size_t>(bytes.size(), 64) : bytes.size());
        // Also picks the bit that case 5 flips: length 3 gives 1 << 2, which turns 'A' into 'E'.
        const std::size_t length = Between(1, 8);
        switch (Between(0, 7)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, Bytes(length)); break;
            // Near the end this lengthens the string: 10 bytes with `at` 8 and length 5 become 13.
            case 3: bytes.replace(at, length, length, OneOf({'\0', '\x7F', '\xFF', '9'})); break;
            case 4: bytes.insert(at, std::to_string(WildInteger())); break;
            case 5: bytes[at] ^= static_cast<char>(1 << (length - 1)); break;
            default: bytes.replace(at, 1, Bytes(1));
        }
    }
    return bytes;
}
