/*
 * Rounds line amounts and totals to the cent and turns quantities and prices into text.
 */
#include "kdMercato/records/belegzahlen.h"

#include <cmath>

#include "kdFundus/text.h"
#include "shared/money.h"
#include "shared/numeric.h"

double Zeilenbetrag(double menge, double einzelpreis) {
    return Round(menge * einzelpreis, 2);
}

double PlusZeile(double summe, double zeile) {
    return Round(summe + zeile, 2);
}

void Stueckpreise::Add(double preis) {
    // Whole parts add up exactly: 0.0125 becomes 125, and three of them make 375, which
    // Zeilenbetrag rounds to 0.04, not 0.03.
    summe_ += std::llround(preis * teile);
}

double Stueckpreise::Zeilenbetrag() const {
    return Round(static_cast<double>(summe_) / teile, 2);
}

std::string Mengentext(double menge) {
    return Replaced(CMoney(menge).ShortText(MengeDecimals), ".", "");
}

std::string Preistext(double preis) {
    return CMoney(preis).PriceText(PreisDecimals, true);
}
