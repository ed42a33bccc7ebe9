// The wording of the partner concept's explanations of the costs and of the forecast.

#include "estavio/financing/darlehen.h"
#include "estavio/html/partnerkonzept_texte.h"
#include "estavio/property/immobilie.h"

namespace partnertexte {

namespace {

// Describes the first loan in the list and no other. front() needs an element, so the empty check
// has to come first. Without a loan the cost explanations start directly with the heading "Grund
// und Boden".
std::string Anschlusszins(const CImmobilie& immobilie) {
    if (immobilie.Darlehen.empty()) return {};
    return "Angenommener Zinssatz nach Ablauf der Zinsbindungsfrist: nominal " +
           immobilie.Darlehen.front()->GetZinsNfProzent().Text() + " &#x25;<br>\n";
}

/// Names the interest before completion that the buyers pay themselves.
std::string EnthalteneZinsen(CImmobilie& immobilie) {
    // Each kind of interest is named on two conditions: it is not financed, and its sum is not 0.
    // Interest that is financed must not appear in the sentence, since the sentence says the
    // buyers' loan interest contains it.
    const bool bauzeit = !immobilie.BauzeitzinsenFinanzieren && immobilie.BauzeitZinsen(0) != 0;
    const bool bereitstellung = !immobilie.BereitstFinanzieren && immobilie.sumBereitstellungsZinsen(0) != 0;
    if (!bauzeit && !bereitstellung) return {};
    // Each word carries its own trailing space, so every combination reads cleanly: both give
    // "kalkulierten Bauzeitzinsen und Bereitstellungszinsen sind", one alone gives "kalkulierten
    // Bauzeitzinsen sind". Both false never gets here.
    return Format("<br>\nDie kalkulierten %s%s%ssind in der Position Dalehenszinsen enthalten.",
                  bauzeit ? "Bauzeitzinsen " : "", bauzeit && bereitstellung ? "und " : "",
                  bereitstellung ? "Bereitstellungszinsen " : "");
}

// Prognose appends this to the sentence about the loan interest, which is why it opens with a line
// break. Without a loan it adds nothing and that sentence stands alone.
std::string Konditionen(CImmobilie& immobilie) {
    if (immobilie.Darlehen.empty()) return {};
    const CDarlehen& darlehen = *immobilie.Darlehen.front();
    // The arguments must keep the order of the placeholders. The last one follows the effective
    // rate directly: EnthalteneZinsen brings its own line break, or is empty and leaves the rate
    // at the end.
    return Format(
        "<br>\nNominalzins %s &#x25;<br>\nAuszahlung %s &#x25;<br>\nZinsbindungsdauer %d Jahre<br>\n"
        "Anfänglicher effektiver Zinssatz (gemäß PangV) %s &#x25;%s",
        darlehen.GetNominalZinssatz().Str(2), darlehen.Auszahlung().Short(), darlehen.GetFestschreibung(),
        darlehen.EffektivzinsText().c_str(), EnthalteneZinsen(immobilie).c_str());
}

// Fixed wording without figures from the property. Every Absatz begins with its own blank line, so
// the paragraphs can be joined with a plain +.
std::string LaufendeKosten() {
    return Absatz("Hausverwaltung (WEG)",
                  "Die Kosten der Hausverwaltung beruhen auf einem abgeschlossenen Vertrag oder einem verbindlichen "
                  "Angebot.") +
           Absatz("Sondereigentumsverwaltung (SE)",
                  "Die Sondereigentumsverwaltung umfasst die Verwaltung der einzelnen Wohnung, im Unterschied zur "
                  "Verwaltung des gemeinschaftlichen Eigentums.") +
           Absatz("Instandhaltung",
                  "Der Ansatz für die Instandhaltung richtet sich nach den Sätzen der II. Berechnungsverordnung.");
}

// The headings take up the row labels of the partner concept's forecast table, such as "Saldo
// Einnahmen / Ausgaben" and "Liquidität vor Kosten FLV / nach Steuern". A renamed row needs the
// same change here, or readers no longer find its explanation.
std::string Ergebnis() {
    return Absatz("Saldo Einnahmen / Ausgaben",
                  "Es wird angenommen, dass sich Einnahmen und Ausgaben gleichmäßig über das jeweilige Kalenderjahr "
                  "verteilen.") +
           Absatz("Steuerliches Ergebnis / V. u. V. / Steuererstattung",
                  "Das steuerliche Ergebnis aus Vermietung und Verpachtung ist der Saldo nach Abzug der Abschreibungen "
                  "und der Werbungskosten. Die Steuererstattung ist mit dem angenommenen persönlichen Steuersatz "
                  "berechnet.") +
           Absatz("Liquidität vor Kosten FLV / nach Steuern",
                  "Diese Position zeigt den Saldo der Einnahmen und Ausgaben nach der Steuererstattung oder "
                  "-belastung. Der Beitrag zur Lebensversicherung ist darin noch nicht enthalten.") +
           Absatz("Kosten Fondsgebundene Lebensversicherung (FLV)",
                  "Der Beitrag zur FLV dient der Rückzahlung des Darlehens am Ende der Ansparphase der LUMARA. Er "
                  "schließt eine Risikolebensversicherung ein.");
}

// The 5 percent is part of the text and matches the IF_Zinssatz of 5.0 that
// XRQSetInvestmentfondsModell sets, so the two must change together.
std::string Fondsmodell() {
    return Absatz("Einzahlung in Investmentfonds",
                  "Die Liquidität wird nicht ausgezahlt, sondern bis zum Ende der Zinsbindungsfrist bei einer "
                  "angenommenen Nettorendite von 5&#x25; in einem Investmentfonds angelegt. Das Guthaben wird "
                  "anschließend für eine Sondertilgung der Darlehen verwendet.");
}

}  // namespace

// Title and text go in as markup, unescaped: callers pass titles with a <br> in them, and plain
// text from elsewhere has to be escaped beforehand. The breaks stand in front and none follow, so
// whatever comes next must bring its own.
std::string Absatz(const std::string& titel, const std::string& text) {
    return "<br>\n<br>\n<b>" + titel + "</b><br>\n" + text;
}

// Adds no break on either side. A following Absatz supplies its own; before other text the caller
// has to put one.
std::string Kapitel(const std::string& titel) {
    return "<big><b>" + titel + "</b></big>";
}

// The first heading is written out by hand because Absatz would put two breaks before it instead
// of one. In the texts that go through Format, the percent sign is written as &#x25;, since a bare
// one would be read as the start of a placeholder.
std::string KostenUndDarlehensbedarf(CImmobilie& immobilie) {
    return Anschlusszins(immobilie) +
           "<br>\n<b>Grund und Boden</b><br>\n"
           "Der Wert des Grund und Bodens ist aus der amtlichen Bodenrichtwertkarte abgeleitet." +
           Absatz("Gebäude",
                  "Der Gebäudeanteil ist die Differenz zwischen dem Kaufpreis der Wohnung und dem Wert des Grund und "
                  "Bodens.") +
           Absatz("Kaufpreis Wohnung", "Der Kaufpreis der Wohnung ist ein Festpreis.") +
           Absatz("Kaufpreis Garage / Stellplatz", "Der Kaufpreis für Garage oder Stellplatz ist ein Festpreis.") +
           Absatz("Grunderwerbsteuer",
                  Format("Die Grunderwerbsteuer beträgt %s &#x25; der Kaufpreise von Wohnung und Garage / Stellplatz.",
                         immobilie.GrunderwerbsteuerProzent().Short())) +
           Absatz("Notar- und Gerichtskosten",
                  Format("Die Notar- und Gerichtskosten sind mit %s &#x25; des Kaufpreises pauschal kalkuliert und vom "
                         "Käufer direkt zu zahlen. Sie umfassen die Beurkundung und die Eintragungen im Grundbuch.",
                         immobilie.NotarProzent.Str(2))) +
           Absatz("Fremdkapital",
                  "Das Fremdkapital dient der Finanzierung des Kaufpreises sowie der Nebenkosten des Erwerbs (u.a. "
                  "Notar- und Gerichtskosten, Grunderwerbsteuer).");
}

// The property is not const because Konditionen asks it for interest sums through a non-const
// reference. The paragraph on the investment fund appears only while XRQFondsmodell is set, so the
// text agrees with the model chosen for the property.
std::string Prognose(CImmobilie& immobilie) {
    return Kapitel("Erläuterungen zur Prognoseberechnung") +
           "<br>\n<br>\nDie Prognoseberechnung ist eine Vorausschau. Das tatsächliche Ergebnis hängt von der "
           "wirtschaftlichen Entwicklung ab." +
           Absatz("Einnahmen<br>\nNetto-Kaltmiete",
                  "Ausgewiesen ist die Nettomiete ohne die Nebenkosten, die auf den Mieter umgelegt werden.") +
           Absatz("Ausgaben<br>\nDarlehenszinsen",
                  "Den Darlehenszinsen liegen unverbindliche Angebote deutscher Kreditinstitute zugrunde." +
                      Konditionen(immobilie)) +
           LaufendeKosten() + Ergebnis() + (immobilie.XRQFondsmodell ? Fondsmodell() : "") +
           Absatz("Liquidität nach Kosten FLV / Steuern",
                  "Diese Position zeigt den Aufwand, der sich daraus im Jahr und im Monat ergibt.");
}

}  // namespace partnertexte
