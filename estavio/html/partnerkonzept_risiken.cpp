// The wording of the partner concept's risk notes.

#include "estavio/financing/darlehen.h"
#include "estavio/html/partnerkonzept_texte.h"
#include "estavio/html/partnerkonzept_zahlen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

namespace partnertexte {

namespace {

// Needed wherever a heading from Kapitel meets text without breaks of its own. Absatz already
// starts with the same breaks, so putting this before it would double the gap.
constexpr char leerzeile[] = "<br>\n<br>\n";

/// The main loan's rate after the fixed period; only a loan has one.
std::string Anschlusszins(const CImmobilie& immobilie) {
    return immobilie.Darlehen.empty() ? "" : immobilie.Darlehen.front()->GetZinsNfProzent().Text(2, true);
}

// Begins with a space because it is set directly behind the full stop of "abweichen kann." in
// Finanzierungsvorschlag. Without a loan it is empty and the sentence before it simply ends there.
std::string AnschlusszinsSatz(const CImmobilie& immobilie) {
    if (immobilie.Darlehen.empty()) return "";
    return Format(
        " Der Zinssatz nach Festschreibung in Höhe von %s &#x25; ist ein angenommener Zinssatz und dient "
        "lediglich zur Fortführung der Berechnung.",
        Anschlusszins(immobilie).c_str());
}

/// " gemäß" the first buyer's tax table; nothing without a buyer.
std::string Steuertabelle(const CImmobilie& immobilie) {
    // GetErwerber can return null, so the tax data are read only after the check below. They are
    // those of the purchase year.
    const CErwerber* erwerber = immobilie.GetErwerber(0);
    const std::string tabelle =
        erwerber ? erwerber->Steuerdaten.GetEinkommen(immobilie.Kauf.Jahr).GetSteuertabelleHTML() : "";
    // With a table the line reads "Kirchensteuer gemäß ...,"; without one the comma follows
    // "Kirchensteuer" directly. The leading space therefore belongs here and not in the
    // surrounding text.
    return tabelle.empty() ? "" : " gemäß " + tabelle;
}

/// Only loans repaid at maturity are repaid from the policy.
const char* TilgungSatz(const CImmobilie& immobilie) {
    // A single loan with a sum that is repaid in another way suppresses the sentence, and so does
    // having no loan with a sum. Both results are string literals, which stay valid after the
    // return, so the caller can pass the pointer straight to Format.
    if (!TilgungsfreieFinanzierung(immobilie)) return "";
    return "Die <b>Tilgung des Kredites</b> ist aus der Ablaufleistung der Lebensversicherung vorgesehen; reicht diese "
           "nicht aus, bleibt eine Restschuld. ";
}

// The three inserts can each be empty, and each carries the space it needs, so the fixed text
// reads on without gaps. Their order must match the placeholders: rate after the fixed period, tax
// table, repayment.
std::string Finanzierungsvorschlag(const CImmobilie& immobilie) {
    return Kapitel("Hinweise zum Finanzierungsvorschlag") + leerzeile +
           Format(
               "Die Berechnung ist unverbindlich. Sie beruht auf Annahmen, von denen die tatsächliche Entwicklung "
               "abweichen kann.%s<br>\n"
               "Einkommensteuer/ Kirchensteuer%s, Solidaritätszuschlag.<br>\n<br>\n"
               "<b>Die Nebenkosten des Grunderwerbs</b> sind kalkulierte Beträge und können höher ausfallen. %s"
               "Das <b>steuerliche Ergebnis</b> hängt von Ihren persönlichen "
               "Verhältnissen ab und kann von der Berechnung abweichen. Die <b>tatsächlichen Kostensteigerungen</b> "
               "können über den angenommenen liegen.",
               AnschlusszinsSatz(immobilie).c_str(), Steuertabelle(immobilie).c_str(), TilgungSatz(immobilie));
}

// Fixed wording: the 6 percent is written into the text and not read from the property.
std::string Lebensversicherung() {
    return Kapitel("Hinweise zur Fondsgebundenen Lebensversicherung") +
           Absatz("Beiträge",
                  "Die Berechnung setzt voraus, dass die Beiträge wie vorgesehen gezahlt werden. Andernfalls fällt die "
                  "Ablaufleistung geringer aus.") +
           Absatz(
               "Ablaufleistung",
               "Die Ablaufleistung beruht auf einer angenommenen Wertentwicklung von 6 &#x25; p.a. Sie hängt von der "
               "tatsächlichen Wertentwicklung der Fonds ab und kann niedriger ausfallen.");
}

}  // namespace

// Becomes the first table cell of the risk notes, ahead of the page break that XRQRisikohinweise
// writes before RisikenDerAnlage.
std::string RisikenDerFinanzierung(const CImmobilie& immobilie) {
    return Kapitel("Risikohinweise") + leerzeile + Finanzierungsvorschlag(immobilie) + leerzeile + Lebensversicherung();
}

std::string RisikenDerAnlage(const CImmobilie& immobilie) {
    // The rate is formatted once and named twice, so both places show the same figure. The string
    // is a local variable so that it outlives both pointers passed to Format.
    const std::string zins = immobilie.RAPRenteZinssatz.Text(2, true);
    return "<br>\n" + Kapitel("Hinweise zum Entnahmeplan") +
           Absatz("Wertentwicklung",
                  Format("Die Berechnungen basieren auf einer angenommenen Wertentwicklung von %s &#x25; p.a. Ist die "
                         "tatsächliche Wertentwicklung geringer als %s &#x25; p.a., fällt die Rente niedriger aus oder "
                         "das Kapital ist früher aufgezehrt.",
                         zins.c_str(), zins.c_str())) +
           leerzeile + Kapitel("Hinweise zur Immobilien - Investition") +
           Absatz("Allgemeines",
                  "Der Erwerb einer Immobilie ist mit wirtschaftlichen Risiken verbunden. Das tatsächliche Ergebnis "
                  "kann von der Prognose abweichen.");
}

// Takes no Kapitel heading and starts with a single break, as it opens a table of its own. The
// financing paragraph is dropped as a whole without a loan, because Anschlusszins would then be
// empty and leave a percent sign without a number.
std::string RisikenDerImmobilie(const CImmobilie& immobilie) {
    return "<br>\n<b>Standort</b><br>\n"
           "Die Entwicklung des Standorts beeinflusst den Wert und die Vermietbarkeit der Immobilie." +
           Absatz("Wertsteigerung",
                  Format("Die angenommene Wertsteigerung der Immobilie von %s &#x25; p.a. ist eine unverbindliche "
                         "Prognose und kann nicht garantiert werden.",
                         immobilie.IndexObjektwert.Str(2, true))) +
           Absatz(
               "Vermietung",
               "Die Mieteinnahmen können hinter den Annahmen zurückbleiben, etwa durch Leerstand oder Mietausfall.") +
           (immobilie.Darlehen.empty()
                ? ""
                : Absatz("Finanzierung",
                         Format("Nach Ablauf der Zinsbindungsfrist rechnet die Prognose mit einem Anschlusszins von "
                                "%s &#x25;. Ein höherer Zinssatz erhöht den Aufwand.",
                                Anschlusszins(immobilie).c_str()))) +
           Absatz("Steuerliche Wirkung",
                  "Die steuerliche Wirkung kann sich mit dem Steuerrecht und mit Ihren persönlichen Verhältnissen "
                  "ändern.") +
           Absatz("Verwaltung", "Die Kosten der Verwaltung können von den kalkulierten Beträgen abweichen.");
}

std::string RisikenDerInstandhaltung() {
    // The std::string is needed for the joining: a literal and the character array leerzeile
    // cannot be added to each other.
    return std::string(
               "<br>\n<b>Instandhaltung</b><br>\n"
               "Die tatsächlichen Kosten der Instandhaltung können die kalkulierte Rücklage übersteigen.") +
           leerzeile + Kapitel("Wichtiger Hinweis") + "<br>\n" + NurMitAngebotsunterlagen();
}

}  // namespace partnertexte
