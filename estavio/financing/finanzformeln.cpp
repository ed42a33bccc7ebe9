/*
 * Compound-interest formulas for savings, pensions and loans, free of shared state. The monthly
 * ones convert the yearly rate through one helper, and they differ in whether a payment falls at
 * the beginning or the end of the month.
 */
#include "estavio/financing/finanzformeln.h"

#include <cmath>

namespace {

constexpr double maxZinsjahre = 600;
/// Longer savings plans are summed by formula, so that no term takes long.
constexpr int maxEinzelmonate = 12'000;

// At 12 % this is about 1.0095, not 1.01, so that twelve months grow by exactly 12 %.
double Monatsfaktor(double prozent) {
    return std::pow(1 + prozent / 100, 1.0 / 12);
}

}  // namespace

double ZinsesZins(double betrag, double prozent, double jahre) {
    return betrag * std::pow(1 + prozent / 100, jahre > maxZinsjahre ? 1 : jahre);
}

double Kapitalendwert(double rate, double start, double prozent, int monate) {
    const double faktor = Monatsfaktor(prozent);
    if (monate > maxEinzelmonate) {
        const double wachstum = std::pow(faktor, monate);
        // The closed form of the loop below. A factor of 1 would divide by zero, and there the
        // deposits simply add up.
        return start * wachstum + rate * (faktor == 1 ? monate : faktor * (wachstum - 1) / (faktor - 1));
    }
    double wert = start;
    for (int monat = 0; monat < monate; ++monat) wert = (wert + rate) * faktor;
    return wert;
}

double MonatlicheRente(double kapital, double prozent, int jahre, double abzug) {
    const double monate = 12.0 * jahre;
    if (monate == 0 || kapital == 0) return 0;
    // The load is taken whatever the growth, so that 0 % is the limit of a small rate.
    const double netto = kapital * (1 - abzug / 100);
    // At 0 % the formula below would be 0 / 0.
    if (prozent == 0) return netto / monate;
    const double q = Monatsfaktor(prozent) - 1;
    // The exponent is one month short because the first payment leaves at once: for a single month
    // the result is `netto` itself.
    return netto * q * std::pow(1 + q, monate - 1) / (std::pow(1 + q, monate) - 1);
}

double MonatlicheAnnuitaet(double betrag, double prozent, int monate) {
    if (monate == 0) return 0;
    if (prozent == 0) return betrag / monate;
    // The divisor -12.0 keeps the fraction of a year. For a single month the payment is the amount
    // plus one month's interest.
    return betrag * (Monatsfaktor(prozent) - 1) / (1 - std::pow(1 + prozent / 100, monate / -12.0));
}

double MyRound(double wert, int stellen) {
    const double exponent = stellen;
    // Negative `stellen` round before the decimal point: 1260 with -2 gives 1300.
    return std::floor(wert * std::pow(10.0, exponent) + 0.5) * std::pow(10.0, -exponent);
}
