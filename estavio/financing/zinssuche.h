#pragma once

#include <vector>

// Two searches for a yearly rate between 0 and 30 percent. Amounts match when their whole euros do.

inline constexpr double HoechsterSuchzins = 30;

/// What a search gives in place of a rate.
inline constexpr double ZinsUeber30 = 100000;
inline constexpr double ZinsNichtGefunden = -1;

constexpr bool IstZinsmarke(double zins) {
    return zins == ZinsUeber30 || zins == -ZinsUeber30 || zins == ZinsNichtGefunden;
}

/// The effective rate of a loan with equal monthly payments and a final one.
struct CEffektivzins {
    double Auszahlung = 0;  ///< What the borrower receives.
    double Restschuld = 0;  ///< Repaid in one sum at the end.
    int Monate = 0;
    double Monatsrate = 0;

    /// In percent with two decimals, or one of the marks above; 0 without a term or without amounts.
    double GetEffektivzins() const;
};

/// The rate at which a series of yearly payments balances an amount.
class CBarwertAnalyse {
public:
    /// Counts without interest, on the side opposite the positive payments.
    double Anfangsbetrag = 0;

    virtual ~CBarwertAnalyse() = default;

    void AddZahlung(double betrag) { Zahlungen.push_back(betrag); }
    /// In percent; `verschiebung` 0 counts the payments at the start of their years, 1 at the end. The rate and
    /// `ZinsUeber30` are negative when the positive side is the larger one. A series of zeros gives 0.
    double GetBarwert(int verschiebung) const;

private:
    std::vector<double> Zahlungen;
};
