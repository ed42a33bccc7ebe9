#pragma once

#include <iosfwd>
#include <string>

#include "shared/datum.h"
#include "shared/money.h"
#include "shared/zeit.h"

/// The value of a table cell: a text, and a kind that decides how it is shown, ordered and added.
class CZellwert {
public:
    enum Art {
        Text = 0,
        Ganzzahl = 1,
        Bezeichnung = 2,  ///< Behaves like `Text`.
        Dezimalzahl = 3,
        Betrag = 4,
        BetragKurz = 5,
        Datum = 6,
        Zeit = 7,
        Prozent = 8,
    };

    CZellwert() = default;
    CZellwert(const char* text) : text_(text ? text : "") {}
    CZellwert(std::string text) : text_(std::move(text)) {}
    CZellwert(int zahl) : text_(std::to_string(zahl)), art_(Ganzzahl) {}
    CZellwert(double zahl) : text_(CMoney(zahl).Text(2)), art_(Dezimalzahl) {}
    CZellwert(const CMoney& betrag) : text_(betrag.Text()), art_(Betrag) {}

    /// These replace the text and keep kind and decimals.
    CZellwert& operator=(const char* text) { return *this = std::string(text ? text : ""); }
    CZellwert& operator=(std::string text);
    CZellwert& operator=(const CMoney& betrag) { return *this = betrag.Text(); }

    void SetArt(int art) { art_ = art; }
    void SetDecimals(int decimals) { decimals_ = decimals; }

    /// The text as its kind shows it.
    std::string Str() const;
    static std::string Grouped(int zahl);

    /// Points are dropped first.
    int ToInt() const;
    unsigned ToUnsigned() const;
    double ToDouble() const { return ToMoney().Value(); }
    CMoney ToMoney() const { return CMoney(text_); }
    /// Upper-case digits, padded with zeros to `width`.
    std::string ToHex(int width = 0) const;
    CDatum ToDatum() const { return text_.c_str(); }
    CZeit ToZeit() const;
    /// The text with a point for the comma.
    std::string WithDecimalPoint() const;

    /// The sum becomes the text, with two decimals.
    CZellwert& operator+=(const CZellwert& other);
    /// Both texts are read by this cell's kind.
    bool operator<(const CZellwert& other) const;
    bool operator==(const CZellwert& other) const { return text_ == other.text_; }

    /// In a stream the text ends with the control character 3. At most 1,023 characters are read.
    friend std::ostream& operator<<(std::ostream& stream, const CZellwert& wert);
    friend std::istream& operator>>(std::istream& stream, CZellwert& wert);

private:
    std::string text_;
    int art_ = Text;
    int decimals_ = CMoney::OwnDecimals;
};
