// The wording of the letter that opens the partner concept.

#include "estavio/html/html_text.h"
#include "estavio/html/partnerkonzept_texte.h"
#include "estavio/html/partnerkonzept_zahlen.h"
#include "estavio/property/immobilie.h"
#include "shared/installation.h"

namespace partnertexte {

namespace {

/// Only loans that are all repaid at maturity leave the financing free of repayment until the policy pays out.
std::string Finanzierung(const Partnerkonzept& konzept) {
    // `endfaellig` is tested first, so `darlehen` matters only without it. That leaves three
    // results: the long text on repayment from the policy, one sentence about the bank, or nothing
    // when there is no loan.
    if (!konzept.endfaellig)
        return konzept.darlehen ? "Die Finanzierung dieser Sachwertinvestition erfolgt durch unseren Bankpartner.<br>\n"
                                : "";
    // An unknown age leaves this empty, and the sentence closes up around it. With a start in 2040
    // at the age of 65 it reads "im Jahr 2040 (Ihr Lebensalter beträgt dann 65 Jahre) wird …".
    const std::string alter =
        konzept.AlterBekannt() ? Format(" (Ihr Lebensalter beträgt dann %d Jahre)", konzept.alterZuBeginn) : "";
    return Format(
        "Die Finanzierung dieser Sachwertinvestition erfolgt durch unseren Bankpartner, tilgungsfrei für die gesamte "
        "Laufzeit. Nach Abschluss des Rentenaufbaues im Jahr %d%s wird die Finanzierung aus der Ablaufleistung einer "
        "Fondsgebundenen Lebensversicherung zurückgezahlt.<br>\n",
        konzept.erstesJahr, alter.c_str());
}

}  // namespace

// Begins with a small letter, as a German letter does after a salutation that ends in a comma. The
// part on financing fills the last placeholder, so when it is empty the text simply ends after the
// paragraph on the flat. The string it returns is a temporary that lives until Format is done,
// which keeps the pointer from c_str() valid.
std::string Einleitung(const Partnerkonzept& konzept) {
    return Format(
        "wir freuen uns über Ihr Interesse an unserer immobilienfinanzierten Rente mit Sicherheit, einem "
        "fortschrittlichen und mehrfach abgesicherten Produkt namhafter Adressen der Finanzbranche.<br>\n"
        "Die Computeranalyse für Ihre LUMARA ist auf  Basis Ihrer individuellen Angaben und Wünsche erstellt "
        "worden.<br>\n<br>\n"
        "<b>Wesentlicher Baustein für Ihre LUMARA in Höhe von voraussichtlich</b><br>\n"
        "<center><b>EUR %s pro Monat ab %d</b></center><br>\n"
        "ist die Sachwertinvestition in eine gut vermietete Eigentumswohnung und damit die Absicherung Ihrer "
        "Versorgung auch gegen Geldwertschwund und mögliche Kapitalmarktverluste. Sie erwerben diese Wohnung von einer "
        "erfahrenen Gesellschaft, die Ihre Immobilie auch verwaltet.<br>\n<br>\n%s",
        konzept.monatsrente.Str(CMoney::Dashes, true), konzept.erstesJahr, Finanzierung(konzept).c_str());
}

// Joins the sentence on the remaining debt, the assumptions behind the pension, its amount and
// period, and the heading of the forecast that follows. The first year serves twice, as the start
// of the pension and as the year of the sale: with 2040 and 2060 the text names "von 2040 bis
// 2060" and a sale "im Jahr 2040".
std::string IhreRente(const CImmobilie& immobilie, const Partnerkonzept& konzept) {
    // Only a flat that owes nothing more is free of burdens; otherwise the sale first repays the debt.
    const std::string lasten = konzept.HatRestschuld()
                                   ? "Von dem Verkaufserlös wird zuerst die verbleibende Restschuld von EUR " +
                                         konzept.restschuld.Text(CMoney::Dashes) + " zurückgezahlt. "
                                   : "Ihre Wohnung ist numehr lastenfrei. ";
    // Holds the whole centred line, tags included, so an unknown age leaves no empty brackets
    // behind.
    const std::string alter = konzept.AlterBekannt()
                                  ? Format("<center><b>(Ihr Lebensalter von %d bis %d Jahren)</b></center>",
                                           konzept.alterZuBeginn, konzept.alterAmEnde)
                                  : "";
    // The sentence on the debt is put in front and not passed through Format. Inside the format
    // text the percent sign is written as "&#x25;", because a bare one would start a placeholder.
    // The arguments have to keep the order and type of the placeholders.
    return lasten +
           Format(
               "Bei einem angenommenen Verkaufserlös Ihrer Wohnung (Basis: Kaufpreis "
               "zzgl. %s &#x25; p.a. Wertentwicklung) und der Anlage in einen Investmentfonds ergibt sich aus einem "
               "Entnahmeplan bei einer angenommenen Wertentwicklung von %s &#x25; p.a. (mit Kapitalverzehr) eine<br>\n"
               "<center><b>LUMARA in Höhe von EUR %s monatlich</b></center>"
               "<center><b>für den von Ihnen gewünschten Zeitraum von %d bis %d.</b></center>"
               "%s<br>\n"
               "Nachstehend erhalten Sie eine Übersicht zu den wesentlichen Zahlen Ihrer immobilienfinanzierten Rente "
               "mit "
               "Sicherheit:<br>\n<br>\n"
               "<b>Wirtschaftlichkeitsprognose<br>\n(bei Verkauf der Immobilie im Jahr %d)</b><br>\n",
               immobilie.IndexObjektwert.Str(2, true), immobilie.RAPRenteZinssatz.Str(2, true),
               konzept.monatsrente.Str(CMoney::Dashes, true), konzept.erstesJahr, konzept.letztesJahr, alter.c_str(),
               konzept.erstesJahr);
}

// Chooses between two wordings. Above the highest value the text gives only "über 18 %" and no
// range; otherwise it names the mean and lets the text on the range follow.
std::string Rentabilitaet(const Kapitalverzinsung& rendite) {
    // The 18 in this sentence is fixed text, while the limit is decided in UeberHoechstwert(), so
    // the two have to be changed together.
    if (rendite.UeberHoechstwert())
        return "<br>Die Verzinsung des in der Investitions- und Vermietungsphase eingesetzten Barkapitals beträgt mit "
               "Berücksichtigung der Wiederanlage des Verkaufserlöses in einen Entnahmeplan nach Steuern über "
               "<b>18 &#x25;</b>.";
    return Format(
        "Die Verzinsung des in der Investitions- und Vermietungsphase eingesetzten Barkapitals\n<br>\n"
        "beträgt unter Berücksichtigung der Wiederanlage des Verkaufserlöses in einen Entnahmeplan\n<br>\n"
        "nach Steuern <b>%s</b>. %s",
        MittelText(rendite).c_str(), SpanneText(rendite).c_str());
}

std::string Schlusswort(const CImmobilie& immobilie) {
    // Without a Vermittler the whole line is left out, including "Ihr Berater". The name goes in
    // as an argument and not as part of the format text, so a percent sign in it is printed as it
    // stands.
    const std::string berater = immobilie.Vermittler.empty()
                                    ? ""
                                    : "<center><b>Ihr Berater: " + HtmlText(immobilie.Vermittler) + "</b></center>";
    // The link uses two values with different escaping. The target stands in a quoted attribute,
    // where a quotation mark would end the value, so it needs HtmlAttribute; the visible address
    // is element content and goes through HtmlText.
    return Format(
        "<br>\nDie LUMARA bietet Ihnen somit einen optimalen Vermögensaufbau auf Basis <br>\n"
        "einer werthaltigen Sachwertinvestition in Kombination mit einer Fondsgebundenen Lebensversicherung. <br>\n"
        "<br>\n<b>LUMARA - für Sie und für Ihre Angehörigen, für ein sorgenfreies Leben im Alter.</b><br>\n"
        "<br>\n<br>\n%s"
        "<br>\n<br>\n<br>\n<br>\n<br>\n<br>\n<br>\n"
        "<big><b>Wichtige Hinweise</b></big><br>\n"
        "<b>Weitere ausführliche Informationen zur LUMARA, allen Produktteilen und Produktpartnern sowie sonstigen "
        "interessierenden Daten und Fakten erhalten Sie im Internet unter</b><br>\n"
        "<a href=\"%s\"><center><big>%s</big></center></a>.<br>\n<br>\n"
        "<big><b>%s</b></big>",
        berater.c_str(), HtmlAttribute(installation::partnerProductUrl).c_str(),
        HtmlText(installation::partnerProductAddress).c_str(), NurMitAngebotsunterlagen().c_str());
}

// Returns the bare sentence without tags, so the caller decides on the format; Schlusswort sets it
// large and bold as the last line of the letter.
std::string NurMitAngebotsunterlagen() {
    return "Diese Kurzinformation ist nur gültig in Verbindung mit den jeweiligen vollständigen Angebotsunterlagen / "
           "Versicherungsbedingungen der Produktpartner zu den Themenbereichen Immobilie, Tilgungsaussetzung über "
           "Fondsgebundene Lebensversicherung, sowie Finanzierung.";
}

}  // namespace partnertexte
