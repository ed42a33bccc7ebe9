// The result from letting and what it does to the buyers' income tax.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

double AnteilAn(const CMoney& vuv, const CErwerber& erwerber) {
    return vuv * erwerber.Anteil / 100;
}

// The income stops at 0; VerlustVerrechnen carries the rest. A negative loss is a surplus and
// raises the income.
double EinkommenNach(const CSteuerdaten& daten, int jahr, double verlust) {
    return std::max(daten.GetEinkommensbetrag(jahr) - verlust, 0.0);
}

// At a flat rate of 42 % a loss of 10000 saves 4200. By the tariff the saving is the tax without
// the loss less the tax with it, and it turns negative for a surplus.
double Ersparnis(const CSteuerdaten& daten, int jahr, double verlust) {
    if (daten.HatDurchschnittssatz()) return verlust * daten.Steuerprogression / 100;
    return daten.GetEinkommensteuer(jahr) - daten.GetEinkommensteuer(jahr, EinkommenNach(daten, jahr, verlust));
}

/// The buyer's loss of the year, the carried one included. What the income cannot absorb is carried into the next
/// year; a 0 too, since it must replace what an evaluation of other inputs left there.
double VerlustVerrechnen(CErwerber& erwerber, int jahr, const CMoney& vuv) {
    CSteuerdaten& daten = erwerber.Steuerdaten;
    const double verlust = AnteilAn(vuv, erwerber) + daten.Verlustvortrag(jahr);
    // A loss of 30000 against an income of 20000 carries 10000 on. With a flat rate nothing is
    // left over, as Ersparnis prices the whole loss at once.
    const double rest = daten.HatDurchschnittssatz() ? 0 : std::max(verlust - daten.GetEinkommensbetrag(jahr), 0.0);
    // Reads the entry of this year and writes that of the next, so years must be evaluated in
    // ascending order, while repeating a year gives the same figures.
    daten.SetVerlustvortrag({ToInt(jahr + 1.0), rest});
    return verlust;
}

/// The sum of `betrag(buyer)` over the buyers who are taxed by the tariff.
template <class Betrag>
double SummeNachTarif(const Slots<CErwerber>& alle, Betrag betrag) {
    double summe = 0;
    for (CErwerber& erwerber : alle)
        if (!erwerber.Steuerdaten.HatDurchschnittssatz()) summe += betrag(erwerber);
    return summe;
}

}  // namespace

// Adds up the year's deductible costs before any rent; the let share is applied to the whole sum
// at the end, as a factor and not as a percentage.
CMoney CImmobilie::steuerlicherVerlust(int jahr) {
    const double abschreibungen = afaNeubau(jahr) + afaNeubau7b(jahr) + afaNeubauGewerbe(jahr) + afaAltbau(jahr) +
                                  afaAussenanlagen(jahr) + afaSani(jahr) + afaErhaltungsaufwand(jahr) +
                                  afaDenkmal(jahr) + afaKueche(jahr) + afaMoebel(jahr);
    double kosten = abschreibungen + Verwaltungskosten(jahr) + sumZinsen(jahr) + ErbpachtZinsen_absetzbar(jahr) +
                    BauzeitZinsen(jahr) + sumBereitstellungsZinsen(jahr) + sumWerbkost(jahr) +
                    NKErhaltungsAufwand(jahr) + Mietgarantiegebuehr(jahr) + Instandhaltungskosten(jahr) +
                    sumDisagio(jahr);
    // These costs arise once, in the year of purchase.
    if (jahr == Kauf.Jahr)
        kosten += Kapitalbeschaffungskosten() + sumBearbeitung() + Marketing + sumBSVAbschlussgebuehr(jahr);
    return kosten * AnteilVermietet();
}

// Positive for a loss: costs of 15000 against rents of 9600 give 5400. The owner-occupier's
// depreciation is added here because the let share must not reduce it.
CMoney CImmobilie::VerlustausVuV(int jahr) {
    const auto berechnen = [&]() -> CMoney {
        return steuerlicherVerlust(jahr) + afaDenkmalSelbstnutzer(jahr) - Mieteinnahmen(jahr);
    };
    // A kept year returns without running Mieteinnahmen and the others, so the labels and amounts
    // they store are not refreshed.
    if (const CMoney* gemerkt = GemerkteVuV.Gemerkt(jahr)) {
#ifndef NDEBUG
        // The builds for the tests work it out again, and stop where a calculation that keeps the figures changed
        // what they rest on. The labels stay those that a release build leaves.
        const ImmobilieResults labels = *this;
        const double neu = berechnen().Value();
        static_cast<ImmobilieResults&>(*this) = labels;
        // Compares bits, as the same inputs must give exactly the same double; a NaN then matches
        // itself too.
        if (std::bit_cast<std::uint64_t>(neu) != std::bit_cast<std::uint64_t>(gemerkt->Value())) {
            std::fprintf(stderr, "The result from letting of %d changed while it was kept.\n", jahr);
            std::abort();
        }
#endif
        return *gemerkt;
    }
    const CMoney vuv = berechnen();
    GemerkteVuV.Merken(jahr, vuv);
    return vuv;
}

// Clears the carried losses first, then starts at the purchase, so that each year finds only what
// this run carried into it.
void CImmobilie::SteuerBerechnenBis(int jahr) {
    for (CErwerber& erwerber : Erwerber) erwerber.Steuerdaten.Verlustvortraege.clear();
    Steuerersparnis(Kauf.Jahr, jahr);
}

// More than a query: it also stores the loss carried into the next year.
CMoney CImmobilie::NeuEinkommen(CErwerber& erwerber, int jahr) {
    return EinkommenNach(erwerber.Steuerdaten, jahr, VerlustVerrechnen(erwerber, jahr, VerlustausVuV(jahr)));
}

CMoney CImmobilie::Steuerersparnis(int jahr) {
    const CMoney vuv = VerlustausVuV(jahr);
    SteuerersparnisJahr = 0;
    for (CErwerber& erwerber : Erwerber)
        SteuerersparnisJahr += Ersparnis(erwerber.Steuerdaten, jahr, VerlustVerrechnen(erwerber, jahr, vuv));
    return SteuerersparnisJahr;
}

// Tries out a given result: losses carried forward are neither used nor written, but
// SteuerersparnisJahr is overwritten. The second argument must be a CMoney, since a plain double
// would convert to int and select the overload for a range of years.
CMoney CImmobilie::Steuerersparnis(int jahr, const CMoney& vuv) {
    double summe = 0;
    for (const CErwerber& erwerber : Erwerber) summe += Ersparnis(erwerber.Steuerdaten, jahr, AnteilAn(vuv, erwerber));
    return SteuerersparnisJahr = summe;
}

// Leaves SteuerersparnisJahr at the year evaluated last, not at the sum.
CMoney CImmobilie::Steuerersparnis(int von, int bis) {
    return SummeDerJahre(von, bis, [this](int jahr) { return Steuerersparnis(jahr); });
}

CMoney CImmobilie::sumEinkommen(int jahr) const {
    return SummeNachTarif(Erwerber, [&](CErwerber& e) { return e.Steuerdaten.GetEinkommensbetrag(jahr); });
}

CMoney CImmobilie::sumVerlustvortrag(int jahr) const {
    return SummeNachTarif(Erwerber, [&](CErwerber& e) { return e.Steuerdaten.Verlustvortrag(jahr); });
}

CMoney CImmobilie::sumSteuern(int jahr) const {
    return SummeNachTarif(Erwerber, [&](CErwerber& e) { return e.Steuerdaten.GetEinkommensteuer(jahr); });
}

CMoney CImmobilie::sumNeuEinkommen(int jahr) {
    return SummeNachTarif(Erwerber, [&](CErwerber& e) { return NeuEinkommen(e, jahr); });
}

// Subtracted from sumSteuern, this gives the saving of the buyers taxed by the tariff.
CMoney CImmobilie::sumNeuSteuern(int jahr) {
    return SummeNachTarif(Erwerber,
                          [&](CErwerber& e) { return e.Steuerdaten.GetEinkommensteuer(jahr, NeuEinkommen(e, jahr)); });
}

// The first buyer's slot may be empty, which gives 0.
CMoney CImmobilie::GetEinkommen() const {
    return Erwerber[0] ? Erwerber[0]->Steuerdaten.GetEinkommensbetrag(Kauf.Jahr) : CMoney();
}
