#pragma once

#include <cstdint>
#include <string>

// How the documents reckon and print their figures. Every document that adds up lines does it this way, so that the
// printed lines add up to the printed total and a record's totals are the printed ones.

/// The decimals that a quantity and a unit price hold, in their columns and in print.
inline constexpr int MengeDecimals = 6;
inline constexpr int PreisDecimals = 4;

/// Quantity times unit price, rounded to the cent once: what a line prints and adds to its total.
double Zeilenbetrag(double menge, double einzelpreis);
/// A total of printed lines with one more line; it stays in cents.
double PlusZeile(double summe, double zeile);

/// The prices of single pieces that stand on one line, added without a rounding error of their own, since a price
/// may have more decimals than a cent.
class Stueckpreise {
public:
    void Add(double preis);
    /// Their sum, rounded to the cent once.
    double Zeilenbetrag() const;

private:
    /// A price holds at most the fraction of a euro that its decimals make.
    static constexpr double teile = [] {
        double teile = 1;
        for (int i = 0; i < PreisDecimals; ++i) teile *= 10;
        return teile;
    }();
    std::int64_t summe_ = 0;
};

/// A quantity as documents print it: with every decimal it has, up to the six that a quantity holds, and without
/// thousands points: "0,125", "1200,5", "2".
std::string Mengentext(double menge);
/// A unit price as documents print it: with two decimals, and the further ones that it has: "12,50", "0,0125". A price
/// of nothing prints "0,00", since an empty cell would look like one left out.
std::string Preistext(double preis);
