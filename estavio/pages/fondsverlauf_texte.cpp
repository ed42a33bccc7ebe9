/*
 * Turns the finished fund plan into the title, the assumptions, the yearly figures and the closing
 * sentence of the fund progress page. None of the functions runs the plan, so it has to be
 * calculated before they are called. Bespart tells a caller whether there is anything to show, and
 * Verwendung gives an empty text when no balance is left.
 */
#include "estavio/pages/fondsverlauf_texte.h"

#include "estavio/property/immobilie.h"

namespace fondsverlauf {

std::string Titel(const CImmobilie& immobilie) {
    return "Depotwertentwicklung " + immobilie.IF_Bezeichnung;
}

// Zero amounts and options that are off give no sentence. The growth rate is stated in every case,
// so the list is never empty.
std::vector<std::string> Annahmen(const CImmobilie& immobilie) {
    std::vector<std::string> saetze;
    if (immobilie.IF_MonatlicheEinzahlungen != 0)
        saetze.push_back("Die laufenden Einzahlungen in das Depot betragen monatlich EUR " +
                         immobilie.IF_MonatlicheEinzahlungen.Text(CMoney::Dashes) + " während der Gesamtlaufzeit.");
    if (immobilie.IF_UeberschuesseEinzahlen)
        saetze.push_back("Eventuelle Überschüsse aus dem Immobilienerwerb wurden in das Depot eingezahlt.");
    if (immobilie.IF_EinmaligeEinzahlung != 0)
        saetze.push_back("Zusätzlich wurde im Erwerbsjahr eine Einzahlung in das Depot in Höhe von EUR " +
                         immobilie.IF_EinmaligeEinzahlung.Text(CMoney::Dashes) + " berücksichtigt.");
    saetze.push_back("Die durchschnittliche jährliche Wertentwicklung wurde mit " +
                     immobilie.IF_Zinssatz.Text(2, true) + " &#x25; " + (immobilie.XRQ() ? "netto " : "") +
                     "angenommen.");
    if (immobilie.IF_Augabeaufschlag != 0)
        saetze.push_back("Ein Ausgabeaufschlag in Höhe von " + immobilie.IF_Augabeaufschlag.Text(2) +
                         " &#x25; wurde bei der Berechnung des Depotwertes verrechnet.");
    return saetze;
}

std::vector<CIFJahr> Jahre(CImmobilie& immobilie) {
    CInvestmentfonds& fonds = immobilie.Investmentfonds;
    std::vector<CIFJahr> jahre;
    // A fund that begins in 2005 and has 12 booking years is read from 2005 to 2016. GetJahr must
    // have an entry for each of them, since its result is dereferenced at once; the caller
    // receives copies.
    for (int i = 0; i < fonds.Buchungsjahre(); ++i) jahre.push_back(*fonds.GetJahr(fonds.Fondsbeginn.Jahr + i));
    return jahre;
}

bool Bespart(const CImmobilie& immobilie) {
    const CInvestmentfonds& fonds = immobilie.Investmentfonds;
    return fonds.SummeEinzahlungen != 0 || fonds.SummeAuszahlungen != 0;
}

std::string Verwendung(CImmobilie& immobilie) {
    const int jahr = immobilie.Investmentfonds.Fondsende.Jahr;
    if (immobilie.Investmentfonds.GetStand(jahr) == 0) return "";
    const CMoney tilgung = immobilie.InvestmentfondsSondertilgungAmEndeDerLaufzeit();
    const CMoney auszahlung = immobilie.InvestmentfondsAuszahlungAmEndeDerLaufzeit();
    // A balance of 50,000 of which 30,000 repay debt and 20,000 are paid out takes this sentence.
    // With a single use, the shorter one below names one amount.
    if (tilgung != 0 && auszahlung != 0)
        return Format("Am Ende des Jahres %d werden vom Depotwert EUR %s zur Tilgung verwendet und EUR %s ausgezahlt.",
                      jahr, tilgung.Text(CMoney::Dashes).c_str(), auszahlung.Text(CMoney::Dashes).c_str());
    const bool auszahlen = tilgung == 0;
    return Format("Am Ende des Jahres %d wird der Depotwert in Höhe von EUR %s %s.", jahr,
                  (auszahlen ? auszahlung : tilgung).Text(CMoney::Dashes).c_str(),
                  auszahlen ? "ausgezahlt" : "zur Tilgung verwendet");
}

}  // namespace fondsverlauf
