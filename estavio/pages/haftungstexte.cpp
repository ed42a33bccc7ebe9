/*
 * Builds the disclaimer's paragraphs from the switches of a property and keeps them as separate
 * lines, so that each output can choose its own separators. The constructor fills in what applies,
 * and `Absatz::Text` joins the lines. The intermediary's line depends on the settings as well and
 * is therefore made separately.
 */
#include "estavio/pages/haftungstexte.h"

#include "estavio/financing/darlehen.h"
#include "estavio/property/immobilie.h"
#include "shared/global.h"

Haftungstexte::Haftungstexte(const CImmobilie& immobilie) {
    if (!immobilie.HaftungsausschlussUnterdruecken) {
        konditionen.zeilen = {"Die zugrundegelegten Darlehenskonditionen sind freibleibend."};
        grundstuecksanteil.zeilen = {
            "Der angegebene Grundstücksanteil basiert auf Erfahrungswerten. Für eine Anerkennung",
            "durch die Finanzverwaltung / Gerichtsbarkeit wird keine Haftung übernommen."};
        vorbehalte.emplace_back().zeilen = {
            "Diese Finanzierungsberechnungen sind nicht verbindlich. Sie sind als Vorschlag zu qualifizieren,",
            "wurden gleichwohl mit größter Sorgfalt erstellt. Die Berechnungen / steuerlichen Berechnungen",
            "basieren auf Ihren Angaben mit den zur Zeit gültigen Steuergesetzen; eine eventuelle Änderung,",
            "in der Zukunft, ist in der Finanzierungsberechnung nicht berücksichtigt. Eine Haftung für die",
            "Richtigkeit der dargestellten Berechnungen wird ausgeschlossen."};
    }
    if (immobilie.SchaetzBearbeitungskosten)
        bankgebuehren.zeilen = {"Von Bank zu Bank unterschiedlich, können auch noch Schätz- und Bearbeitungsgebühren",
                                "(ca. 1 &#x25;) berechnet werden."};
    if (immobilie.EigenkapitalSicherheiten)
        vorbehalte.emplace_back().zeilen = {
            "Die zugrunde gelegte Berechnung erfordert Eigenkapital oder Zusatzsicherheiten. Weitere",
            "Einzelheiten sollten wir in einem persönlichen Gespräch klären."};
    // The rate is read from the first loan alone, so a property without loans has to be ruled out
    // before `front()`.
    if (immobilie.ZinssatzNachFestschreibung && !immobilie.Darlehen.empty())
        vorbehalte.emplace_back().zeilen = {
            "Der Zinssatz nach Festschreibung in Höhe von " + immobilie.Darlehen.front()->GetZinsNfProzent().Text(2) +
                " &#x25; ist ein angenommener Zinssatz und",
            "dient lediglich zur Fortführung der Berechnung. Er ist demnach ohne Gewähr."};
}

std::string Haftungstexte::Absatz::Text(std::string_view davor, std::string_view umbruch,
                                        std::string_view danach) const {
    std::string text;
    // `davor` goes in front of the first line and `umbruch` in front of each later one. The lines
    // "A" and "B" with "", " " and "\n" give "A B\n".
    for (const std::string& zeile : zeilen) text.append(text.empty() ? davor : umbruch).append(zeile);
    // Without lines `danach` is dropped too, so callers can append a paragraph that is switched
    // off without leaving a gap.
    return text.empty() ? text : text.append(danach);
}

std::string Vermittlerzeile(const CImmobilie& immobilie, bool standard) {
    CGlobal settings;
    // A name of nothing but blanks counts as none. Otherwise a setting of 0 suppresses the line,
    // and `standard` is passed as the default.
    if (Trimmed(immobilie.Vermittler).empty() ||
        !settings.GetZahl("ESTAVIO Vermittler im Haftungsausschluss", standard))
        return "";
    return settings.GetText("ESTAVIO Vermittler-Bezeichnung", "Ihr Finanzierungsberater") + " " + immobilie.Vermittler;
}
