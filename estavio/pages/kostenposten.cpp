/*
 * Builds the items of a cost list, each a text with its amount, from the settings and results of a
 * property, plus a few text fragments and yes/no questions about how the list is laid out. The
 * functions keep no state of their own. Some texts contain HTML entities, so they are markup and
 * would show those entities literally if escaped again.
 */
#include "estavio/pages/kostenposten.h"

#include "estavio/property/immobilie.h"

namespace kostenposten {

// A text set by the user replaces the default of all three grants, and each shows the same rate
// per square metre; only the amount differs. The "./." marks a deduction, but `betrag` is passed
// on with its sign unchanged.
Posten Zuschuss(const CImmobilie& immobilie, const std::string& standardtext, const CMoney& betrag) {
    const std::string& text = immobilie.TextKostenzuschuss.empty() ? standardtext : immobilie.TextKostenzuschuss;
    return {"./. " + text + " " + immobilie.DenkmalzuschussProQm.Text(2) + " EUR/m&sup2;", betrag};
}

Posten Neubauzuschuss(const CImmobilie& immobilie) {
    return Zuschuss(immobilie, "Herstellungskostenzuschuss", immobilie.NeubauZuschuss());
}

Posten UebrigerZuschuss(const CImmobilie& immobilie) {
    Posten posten = Zuschuss(immobilie, "Kostenzuschuss", immobilie.UebrigerZuschuss());
    posten.text += " auf den übrigen Kaufpreis";
    return posten;
}

std::vector<Posten> GaragenUndStellplaetze(const CImmobilie& immobilie) {
    return {{immobilie.TextGaragen(), immobilie.KaufpreisGarage()},
            {immobilie.TextStellplaetze(), immobilie.KaufpreisStellplatz()}};
}

// Without renovation costs the grant is left out too; with them it is listed even if it is 0.
std::vector<Posten> Sanierung(const CImmobilie& immobilie, const std::string& text) {
    if (immobilie.Sanierungskosten() == 0) return {};
    return {{text, immobilie.Sanierungskosten()},
            Zuschuss(immobilie, "Sanierungskostenzuschuss", immobilie.DenkmalZuschuss())};
}

// When the land transfer tax is also charged on the renovation, those costs belong above the fees
// that are worked out from them.
bool SanierungVorGebuehren(const CImmobilie& immobilie) {
    return immobilie.GrunderwerbsteuerAuf == CImmobilie::AufObjektUndSanierung;
}

Posten Grunderwerbsteuer(CImmobilie& immobilie) {
    return {immobilie.GrunderwerbsteuerProzent().ShortText() + " &#x25; Grunderwerbsteuer",
            immobilie.Grunderwerbsteuer()};
}

Posten Makler(CImmobilie& immobilie) {
    return {immobilie.MaklerProzent.Text(2) + " &#x25; " + immobilie.Maklerbezeichnung, immobilie.Maklergebuehr()};
}

// The third switch is negated, unlike the first two: it says that the fee is not financed. The
// maintenance item is added in any case, so the list is never empty.
std::vector<Posten> Mitfinanziertes(CImmobilie& immobilie) {
    std::vector<Posten> posten;
    if (immobilie.BauzeitzinsenFinanzieren) posten.push_back({"Bauzeitzinsen", immobilie.BauzeitZinsen(0)});
    if (immobilie.BereitstFinanzieren)
        posten.push_back({"Bereitstellungszinsen", immobilie.sumBereitstellungsZinsen(0)});
    if (!immobilie.MietgaNichtFinanz)
        posten.push_back({immobilie.MietGarantieText(), immobilie.Mietgarantiegebuehr(0)});
    posten.push_back({"Erhaltungsaufwand", immobilie.NKErhaltungsAufwand(0)});
    return posten;
}

Posten Fondseinlage(const CImmobilie& immobilie) {
    return {"Einzahlung in " + immobilie.IF_Bezeichnung + ".", immobilie.IF_EinmaligeEinzahlung};
}

Posten Bauspareinlage(const CImmobilie& immobilie) {
    return {"Einzahlung in Bausparvertrag", immobilie.sumBSVEigenkapital()};
}

std::string Foerderprogramm() {
    return "Förderprogramm gebundener Mietwohnraum (Eigenkapitalersatz)";
}

// Starts with a comma so that it can be appended directly to another text, and is empty when the
// amount is 0.
std::string Aussenanlagen(const CImmobilie& immobilie, int stellen) {
    return immobilie.KpAussenanlagen != 0 ? ", Aussenanlagen " + immobilie.KpAussenanlagen.Text(stellen) : "";
}

// Both are needed: a discount without any financing requirement does not count.
bool MitDisagio(CImmobilie& immobilie) {
    return immobilie.sumDisagio() != 0 && immobilie.Finanzierungsbedarf() != 0;
}

}  // namespace kostenposten
