// The month-by-month amortisation of a loan.

#include <algorithm>
#include <iterator>
#include <optional>

#include "estavio/financing/darlehen.h"
#include "shared/numeric.h"

namespace {

constexpr int standardLaufzeit = 50;

/// Months since year 0, so that month 13 is the January that follows.
long Monatsindex(long monat, long jahr) {
    return jahr * 12 + monat - 1;
}

/// The step that holds in a month of the loan, counted from 1. There is at least one step.
template <class Stufe>
const Stufe& StufeImMonat(const std::vector<Stufe>& stufen, int monatNr) {
    long monate = 0;
    for (const Stufe& stufe : stufen) {
        monate += 12L * stufe.Dauer;
        if (monate >= monatNr) return stufe;
    }
    return stufen.back();
}

}  // namespace

/// What one calculation carries from month to month.
struct CDarlehen::Rechenlauf {
    long ersterAnschlussmonat = 0;  ///< The first month after the fixed-rate period, as a `Monatsindex`.
    int monatNr = 0;
    double restschuld = 0;
    double jahreszinsen = 0;
    double jahrestilgung = 0;

    // The instalment of an annuity loan, and the rates it was last set for.
    double annuitaet = 0;
    double zinssatz = 0;
    double tilgungssatz = 0;

    std::optional<double> bausparAnnuitaet;  ///< Fixed at the allotment.
};

void CDarlehen::Calculate() {
    if (!Neuberechnen) return;

    const CDatum beginn = GetBeginn();
    const CDatum festzins = GetDisagioBeginn();
    if (Ende.Jahr < beginn.Jahr) Ende.Jahr = ToInt(1.0 * beginn.Jahr + standardLaufzeit);
    const int jahre = std::min(ToInt(1.0 + Ende.Jahr - beginn.Jahr), MaxJahre);

    GesamtMonate = 0;
    RestschuldEndeFestschreibung = 0;
    Kreditjahre.clear();
    Kreditjahre.reserve(jahre);

    Rechenlauf lauf{.ersterAnschlussmonat = Monatsindex(festzins.monat(), long{festzins.Jahr} + Festschreibung),
                    .restschuld = Brutto.Value()};
    for (int i = 0; i < jahre; ++i) {
        const int jahr = beginn.Jahr + i;
        const int ersterMonat = i == 0 ? std::clamp(beginn.monat(), 1, 13) : 1;
        lauf.jahreszinsen = lauf.jahrestilgung = 0;
        for (int monat = ersterMonat; monat <= 12; ++monat) CalculateMonat(lauf, monat, jahr);
        Kreditjahre.push_back({jahr, lauf.jahreszinsen, lauf.jahrestilgung, lauf.restschuld, 13 - ersterMonat});
    }
    Neuberechnen = false;
}

/// One-off repayments come first and lower the month's interest; only that of the fund comes at the month's end.
void CDarlehen::CalculateMonat(Rechenlauf& lauf, int monat, int jahr) {
    double& restschuld = lauf.restschuld;
    ++lauf.monatNr;
    if (restschuld > 0) ++GesamtMonate;

    restschuld -= TilgungDurchAblaufleistung(monat, jahr);
    restschuld -= TilgungDurchSondertilgung(monat, jahr);
    restschuld -= TilgungDurchSondertilgung2(monat, jahr);
    if (IstZuteilung(monat, jahr)) {
        restschuld -= TilgungDurchBSV(monat, jahr);
        lauf.bausparAnnuitaet = (BSV_Nominal + BSV_Tilgung) * restschuld / 100 / 12;
    }

    const long index = Monatsindex(monat, jahr);
    if (index == lauf.ersterAnschlussmonat) RestschuldEndeFestschreibung = restschuld;
    double zinssatz = index < lauf.ersterAnschlussmonat ? NominalZinssatz(lauf.monatNr) : ZinsNfProzent.Value();
    if (GetBSV_Darlehen(monat, jahr)) zinssatz = BSV_Nominal.Value();
    const double zinsen = restschuld * zinssatz / 100 / 12;

    double tilgung = RegulaereTilgung(lauf, zinssatz, zinsen);
    // On a negative debt this is a negative repayment, which returns what was overpaid.
    if (tilgung > restschuld && Tilgungsart != TILGUNGSART_ENDFAELLIG) tilgung = restschuld;

    lauf.jahreszinsen += zinsen;
    lauf.jahrestilgung += tilgung;
    restschuld -= tilgung;
    restschuld -= TilgungDurchInvestmentfonds(monat, jahr);
}

double CDarlehen::RegulaereTilgung(Rechenlauf& lauf, double zinssatz, double zinsen) const {
    switch (Tilgungsart) {
        case TILGUNGSART_ANNUITAET: {
            const double tilgungssatz = TilgungsSatz(lauf.monatNr);
            const double annuitaet = AnnuitaetMonatlich(lauf, zinssatz, tilgungssatz);
            const double tilgung = tilgungssatz != 0 ? annuitaet - zinsen : 0;
            return lauf.monatNr % 12 == 0 ? tilgung + Brutto * SondertilgPa / 100 : tilgung;
        }
        case TILGUNGSART_LINEAR:
            return lauf.monatNr % GetTilgungsverrechnungMonate() == 0 ? GetTilgungsbetrag().Value() : 0;
        case TILGUNGSART_BSV: return lauf.bausparAnnuitaet ? *lauf.bausparAnnuitaet - zinsen : 0;
        default: return 0;
    }
}

double CDarlehen::NominalZinssatz(int monatNr) const {
    return (Zinssaetze.empty() ? NominalProzent : StufeImMonat(Zinssaetze, monatNr).Zinssatz).Value();
}

double CDarlehen::TilgungsSatz(int monatNr) const {
    return (Tilgungssaetze.empty() ? TilgungProzent : StufeImMonat(Tilgungssaetze, monatNr).Prozent).Value();
}

/// A new repayment rate starts afresh on the debt of that day. A new interest rate keeps the repayment part of the
/// instalment, and only the interest part follows it.
double CDarlehen::AnnuitaetMonatlich(Rechenlauf& lauf, double zinssatz, double tilgungssatz) const {
    if (lauf.monatNr == 1) {
        lauf.annuitaet = Brutto * (zinssatz + tilgungssatz) / 100 / 12;
    } else if (tilgungssatz != lauf.tilgungssatz) {
        lauf.annuitaet = (zinssatz + tilgungssatz) * lauf.restschuld / 100 / 12;
    } else if (zinssatz != lauf.zinssatz) {
        const double tilgung = lauf.annuitaet - lauf.restschuld * lauf.zinssatz / 100 / 12;
        lauf.annuitaet = lauf.restschuld * zinssatz / 100 / 12 + tilgung;
    }
    lauf.zinssatz = zinssatz;
    lauf.tilgungssatz = tilgungssatz;
    return lauf.annuitaet;
}

const std::vector<CKreditJahr>& CDarlehen::GetKreditjahre() {
    Calculate();
    return Kreditjahre;
}

const CKreditJahr& CDarlehen::Kreditjahr(int jahr) {
    static const CKreditJahr ausserhalb;
    const long index = long{jahr} - GetKreditjahre().front().Jahr;
    return index >= 0 && index < std::ssize(Kreditjahre) ? Kreditjahre[index] : ausserhalb;
}

CMoney CDarlehen::RestschuldAmEndeDerFestschreibung() {
    Calculate();
    return RestschuldEndeFestschreibung;
}

double CDarlehen::TilgungDurchAblaufleistung(int jahr) const {
    return Tilgungsart == TILGUNGSART_ENDFAELLIG && jahr == AblaufJahr ? Ablaufleistung.Value() : 0;
}

double CDarlehen::TilgungDurchAblaufleistung(int monat, int jahr) {
    AblaufMonat = MonatOderBeginn(AblaufMonat);
    return monat == AblaufMonat ? TilgungDurchAblaufleistung(jahr) : 0;
}

double CDarlehen::TilgungDurchSondertilgung(int monat, int jahr) {
    STMonat = MonatOderBeginn(STMonat);
    return monat == STMonat ? TilgungDurchSondertilgung(jahr) : 0;
}

double CDarlehen::TilgungDurchSondertilgung2(int monat, int jahr) {
    STMonat2 = MonatOderBeginn(STMonat2);
    return monat == STMonat2 ? TilgungDurchSondertilgung2(jahr) : 0;
}

double CDarlehen::TilgungDurchInvestmentfonds(int monat, int jahr) const {
    return monat == IFSTMonat ? TilgungDurchInvestmentfonds(jahr) : 0;
}
