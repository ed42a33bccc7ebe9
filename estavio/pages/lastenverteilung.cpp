/*
 * Explains in a pie chart and in German paragraphs how the property has been paid for when the
 * forecast ends. All amounts come from one balance that is set up with the object, and the chart
 * and the paragraphs share the tests for a payout, a tax burden and a profit, so that both use the
 * same terms. Sentences that others may follow end with a space, which lets the methods join them
 * or leave one out without further care. The chosen form changes only a few places, such as the
 * tax sector and the list of special repayments.
 */
#include "estavio/pages/lastenverteilung.h"

#include <fmt/format.h>

#include <cmath>

#include "estavio/pages/annahmen.h"
#include "estavio/property/immobilie.h"

namespace {

/// Amounts up to this are not worth a sentence.
constexpr double bagatelle = 0.9;

std::string Euro(const CMoney& betrag) {
    return "EUR " + betrag.Text(CMoney::Dashes);
}

// Takes the sign off for chart and text, where the label or the sentence tells the direction.
CMoney Betrag(const CMoney& wert) {
    return std::abs(wert.Value());
}

// From -0.9 to 0.9 the text is empty. Negative equity means that the loans exceed the total cost:
// -5,000 is told as an excess of 5,000.
std::string EigenkapitalSatz(const CMoney& eigenkapital) {
    if (eigenkapital > bagatelle)
        return fmt::format("Das in der Investitionsphase eingesetzte Eigenkapital beträgt {}. ", Euro(eigenkapital));
    if (eigenkapital < -bagatelle)
        return fmt::format("Die Fremdmittel übersteigen den Gesamtaufwand der Investitionsphase um {}.  ",
                           Euro(-eigenkapital));
    return {};
}

// The sign runs against what the reader sees: a negative outlay is a surplus, so -3,000 is told as
// a surplus of 3,000 and 3,000 as a shortfall.
std::string BewirtschaftungSatz(const CMoney& aufwand) {
    if (aufwand < -bagatelle)
        return fmt::format(
            "Aus der Bewirtschaftung der Immobilie ergeben sich nach Steuern Überschüsse von ca. {}, die dem Erwerber "
            "in den jeweiligen Jahren anteilig zur Verfügung stehen. ",
            Euro(-aufwand));
    if (aufwand > bagatelle)
        return fmt::format(
            "Aus der Bewirtschaftung der Immobilie ergeben sich laufende Unterdeckungen nach Steuern von insgesamt {}, "
            "die vom Erwerber getragen werden. ",
            Euro(aufwand));
    return {};
}

}  // namespace

const char* const Lastenverteilung::Ueberschrift = "Erläuterungen zur Grafik";

// A negative own investment means that the buyer has received more than he paid. -0.5 is still
// treated as nothing, -1 counts as a payout.
bool Lastenverteilung::MitAuszahlung() const {
    return bilanz_.EigeneInvestition() < -bagatelle;
}

// Tested against 0 and not against the small limit, in line with the tests for a tax saving in the
// chart and the list of paragraphs.
bool Lastenverteilung::MitSteuerlast() const {
    return bilanz_.steuerersparnis < 0;
}

bool Lastenverteilung::MitGewinn() const {
    return bilanz_.Gewinn() > bagatelle;
}

CTortenDiagramm Lastenverteilung::Torte() const {
    // Each row holds its condition, value, label and colour, and the rows are added in this order.
    // The first two conditions exclude each other, so the own investment always has one sector,
    // under one of two names.
    const struct {
        bool gezeigt;
        CMoney wert;
        const char* beschriftung;
        int farbe;
    } sektoren[] = {
        {MitAuszahlung(), bilanz_.EigeneInvestition(), "Ausgezahlte Überschüsse", 0xFFD700},
        {!MitAuszahlung(), bilanz_.EigeneInvestition(), "Eigene Investition\nnach Steuern", 0xFF0000},
        {bilanz_.steuerersparnis > 0, bilanz_.steuerersparnis, "Steuerersparnis", 0x00FF00},
        // The HTML chart shows no sector for a rise of the tax.
        {form_ == Pdf && MitSteuerlast(), bilanz_.steuerersparnis, "Zusätzliche Steuerlast", 0x00FF00},
        {bilanz_.eigennutzung > 0, bilanz_.eigennutzung, "Geldwerter Vorteil", 0x006600},
        {bilanz_.restschuld > 0, bilanz_.restschuld, "Restschuld\nDarlehen", 0x6666FF},
        {MitGewinn(), bilanz_.Gewinn(), "Gewinn", 0xF0F000},
    };
    CTortenDiagramm torte;
    // A sector needs a positive size, so the sign is dropped: a tax burden of -4,000 becomes a
    // sector of 4,000.
    for (const auto& [gezeigt, wert, beschriftung, farbe] : sektoren)
        if (gezeigt) torte.AddWert({Betrag(wert).Value(), beschriftung, farbe}, 1);
    return torte;
}

std::string Lastenverteilung::Einleitung() const {
    return fmt::format(
        "Die dargestellte Grafik basiert auf einer Hochrechnung für das Jahr {} auf Grundlage ausführlicher und "
        "sorgfältiger Recherchen. Das tatsächliche Ergebnis ist von der realen wirtschaftlichen Entwicklung abhängig.",
        bilanz_.bis);
}

// The order follows the sectors of the chart, with the profit last because its text builds on the
// amounts named before.
std::vector<Lastenverteilung::Absatz> Lastenverteilung::Absaetze() const {
    std::vector<Absatz> absaetze;
    // Investition returns its title even if it has no sentence, so the text decides whether the
    // paragraph is used.
    if (Absatz investition = Investition(); !investition.text.empty()) absaetze.push_back(std::move(investition));
    if (bilanz_.eigennutzung != 0) absaetze.push_back(Eigennutzung());
    if (bilanz_.steuerersparnis != 0) absaetze.push_back(Steuer());
    if (bilanz_.restschuld != 0) absaetze.push_back(Restschuld());
    if (MitGewinn()) absaetze.push_back(Gewinn());
    return absaetze;
}

// The sentences on equity and running result come first and are kept even if the investment itself
// is too small to be named, because they are judged by their own amounts.
Lastenverteilung::Absatz Lastenverteilung::Investition() const {
    const std::string herkunft = EigenkapitalSatz(bilanz_.eigenkapital) + BewirtschaftungSatz(bilanz_.aufwand);
    const std::string summe = Euro(Betrag(bilanz_.EigeneInvestition()));
    // An investment of nothing is not named as an amount.
    if (Betrag(bilanz_.EigeneInvestition()) <= bagatelle) return {"Eigene Investition nach Steuern", herkunft};
    // Amounts up to 0.9 have been dealt with above, so only the direction is left to decide.
    if (MitAuszahlung())
        return {"Ausgezahlte Überschüsse",
                herkunft + fmt::format("Insgesamt fließen Überschüsse in Höhe von {} an den Erwerber.", summe)};
    return {"Eigene Investition nach Steuern",
            herkunft + fmt::format("Die Höhe der eigenen Investition nach Steuern beträgt {}.", summe)};
}

// The span starts with the year of moving in and not with the first year of the balance, since
// there is no own use before.
Lastenverteilung::Absatz Lastenverteilung::Eigennutzung() const {
    return {"Geldwerter Vorteil",
            fmt::format("Die eigene Nutzung der Immobilie in den Jahren {} bis {} stellt einen Geldwerten Vorteil in "
                        "Höhe {} für den Erwerber dar. Angesetzt wurde hierbei die Nettomiete, die er für diese "
                        "Immobilie zahlen würde (siehe Berechnungsgrundlagen).",
                        immobilie_.DatumFuer(CImmobilie::AbBezug).Jahr, bilanz_.bis, Euro(bilanz_.eigennutzung))};
}

Lastenverteilung::Absatz Lastenverteilung::Steuer() const {
    // One flag chooses verb, noun and title, so that they cannot contradict each other.
    const bool last = MitSteuerlast();
    std::string text = fmt::format(
        "Durch den Erwerb der Immobilie {} sich die Steuerlast des Erwerbers in den Jahren {} bis {} um ca. {}. ",
        last ? "erhöht" : "reduziert", bilanz_.von, bilanz_.bis,
        Euro(last ? Betrag(bilanz_.steuerersparnis) : bilanz_.steuerersparnis));
    // The sign picks the counterpart: an investment of 8,000 is named as own investment, -2,000 as
    // paid-out surpluses. At exactly 0 there is nothing to set the tax off against, and the
    // sentence is left out.
    if (const CMoney investition = bilanz_.EigeneInvestition(); investition != 0)
        text += fmt::format("Die {} ist mit {} verrechnet.",
                            last ? "zusätzliche Steuerlast" : "ausgewiesene Steuerersparnis",
                            investition > 0 ? "der eigenen Investition nach Steuern" : "den ausgezahlten Überschüssen");
    return {last ? "Zusätzliche Steuerlast" : "Steuerersparnis", text};
}

// The special repayments go into the lead-in of the paragraph, which stays empty in the HTML form.
Lastenverteilung::Absatz Lastenverteilung::Restschuld() const {
    return {"Restschuld Darlehen",
            fmt::format("Zum Ende des Jahres {} beträgt die Restschuld Darlehen {}.", bilanz_.bis,
                        Euro(bilanz_.restschuld)),
            form_ == Pdf ? immobilie_.ListSondertilgungen() : ""};
}

Lastenverteilung::Absatz Lastenverteilung::Gewinn() const {
    // Only the PDF form words an index of 0 as a missing development of the value; the HTML form
    // names the assumed one even then.
    const std::string annahme = form_ == Pdf && immobilie_.IndexObjektwert == 0
                                    ? "Ohne " + FehlendeWertentwicklung(immobilie_)
                                    : "Bei " + AngenommeneWertentwicklung(immobilie_, form_ == Html);
    // Without a price there is no value to name.
    std::string text = bilanz_.objektwert == 0
                           ? ""
                           : fmt::format("{} beträgt der Wert Immobile zum Ende des Jahres {} ca. {}. ", annahme,
                                         bilanz_.bis, Euro(bilanz_.objektwert));
    if (bilanz_.eigennutzung > bagatelle)
        text += fmt::format("Hinzu kommt der Geldwerte Vorteil durch eigene Nutzung der Immobilie in Höhe von {}. ",
                            Euro(bilanz_.eigennutzung));
    // Stands between the value and the profit, so that the text follows the calculation from what
    // counts for the buyer to what is set against it.
    text += Gegenposten();
    text += fmt::format("Es errechnet sich ein Gewinn in Höhe von {}.", Euro(bilanz_.Gewinn()));
    return {"Gewinn", text};
}

/// The sentences that lead from the value of the object to the profit.
std::string Lastenverteilung::Gegenposten() const {
    const CMoney investition = bilanz_.EigeneInvestition();
    const bool mitRestschuld = bilanz_.restschuld > bagatelle;
    const std::string restschuld = "die Restschuld Darlehen in Höhe von " + Euro(bilanz_.restschuld);
    // Investment and remaining debt share one sentence, and the verb turns plural with the second
    // subject. With 20,000 and 80,000 both are named here; without a debt worth naming the
    // investment stands alone.
    if (investition > bagatelle)
        return fmt::format("Die eigene Investition nach Steuern in Höhe von {} {} dem gegenüber. ", Euro(investition),
                           mitRestschuld ? "und " + restschuld + " stehen" : "steht");

    // Reached with an investment of at most 0.9. A payout of -2,000 is negated and added as 2,000,
    // and the debt gets a sentence of its own. If neither counts, the text is empty and Gewinn
    // goes straight on to the profit.
    std::string text;
    if (MitAuszahlung())
        text = fmt::format("Hinzuzurechnen sind ausgezahlte Überschüsse in Höhe von {}. ", Euro(-investition));
    if (mitRestschuld) text += fmt::format("Dem gegenüberund steht {}. ", restschuld);
    return text;
}
