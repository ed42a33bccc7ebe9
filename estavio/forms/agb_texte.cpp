#include "estavio/forms/agb_texte.h"

#include "shared/installation.h"

const char* AGBTitel() {
    return "ALLGEMEINE GESCHÄFTS UND LIEFERBEDINGUNGEN";
}

std::vector<AGBAbschnitt> AGBAbschnitte() {
    const std::string sitz = installation::sellerTown;
    const std::string verkaeufer = installation::sellerShortName;
    return {
        {"1. Geltung",
         "Nachstehende Lieferbedingungen gelten ausschließlich für alle Verträge, Lieferungen und sonstigen Leistungen "
         "einschließlich der Beratung, soweit " +
             verkaeufer +
             " nicht schriftlich etwas anderes vereinbart. Geschäftsbedingungen "
             "des Kunden werden nicht anerkannt; auch die Lieferung der Ware bedeutet keine Anerkennung dieser "
             "Bedingungen."},
        {"2. Angebot und Abschluß",
         "Angebote von " + verkaeufer +
             " sind stets freibleibend, sofern sie nicht als verbindlich gekennzeichnet sind. "
             "Vereinbarungen werden erst durch schriftliche Bestätigung verbindlich, es sei denn, sie werden von der "
             "Geschäftsleitung getroffen. Dies gilt auch für Nebenabreden von Verkaufsangestellten und Vertretern. "
             "Kostenvoranschläge und Angebotsunterlagen bleiben Eigentum von " +
             verkaeufer +
             " und dürfen nicht an Dritte "
             "weitergegeben werden."},
        {"3. Lieferfristen und Verzug",
         "Lieferfristen und Termine sind grundsätzlich unverbindlich; verbindlich sind sie nur, wenn dies schriftlich "
         "vereinbart ist. Sie verlängern sich bei Hindernissen, die " +
             verkaeufer +
             " nicht zu vertreten hat, so bei Streik, "
             "behördlichen Maßnahmen, Ausfall des Transports oder der Energieversorgung, Hindernissen bei Lieferanten "
             "und "
             "höherer Gewalt. Teillieferungen sind zulässig. Lieferfristen beginnen mit dem Abschluß des Vertrages. "
             "Gerät "
             "" +
             verkaeufer +
             " in Verzug, so hat der Kunde schriftlich eine Nachfrist zu setzen. Erst nach deren Ablauf kann er vom "
             "Vertrag zurücktreten; der Rücktritt ist innerhalb einer Woche schriftlich zu erklären."},
        {"4. Versand und Gefahrenübergang",
         "Der Versand erfolgt nach bestem Ermessen vom " + verkaeufer +
             " auf Kosten und Gefahr des Kunden. Auf Wunsch des Kunden "
             "wird die Ware auf seine Kosten versichert. Versandweg und Versandmittel bestimmt " +
             verkaeufer +
             ". Verzögert sich der "
             "Versand, so lagert die Ware auf Gefahr des Kunden. Die Gefahr geht mit der Übergabe der Ware an den "
             "Frachtführer oder mit dem Verlassen des Lagers auf den Kunden über. Die Verpackung wird gesondert "
             "berechnet."},
        {"5. Preis und Zahlung",
         "Sofern keine festen Preise vereinbart sind, gelten die Tagespreise zuzüglich Verpackung, Versand und "
         "Mehrwertsteuer. " +
             verkaeufer +
             " kann Vorauszahlung verlangen oder gegen Nachnahme liefern. Im übrigen ist die "
             "Zahlung innerhalb von 10 Tagen ab Rechnungsdatum zu leisten. Bei Dienstleistungsverträgen erfolgt die "
             "Zahlung in Teilbeträgen. Längere Zahlungsziele und Skonti gelten nur, wenn sie schriftlich vereinbart "
             "sind. "
             "Die Forderungen von " +
             verkaeufer +
             " werden sofort fällig, wenn die Zahlungsbedingungen nicht eingehalten werden oder "
             "Zweifel an der Kreditwürdigkeit des Kunden bestehen. Bei verspäteter Zahlung werden Zinsen in Höhe von "
             "2% "
             "über dem Diskontsatz der Deutschen Bundesbank berechnet."},
        {"6. Eigentumsvorbehalt",
         "" + verkaeufer +
             " behält sich das Eigentum an der Ware vor, bis sämtliche Forderungen gegen den Kunden beglichen sind. "
             "Gerät der Kunde in Verzug, so hat er die Ware an " +
             verkaeufer +
             " herauszugeben. Pfändungen der Ware durch Dritte hat "
             "er " +
             verkaeufer + " anzuzeigen. Der Kunde ist berechtigt, die Vorbehaltsware im ordnungsgemäßen Geschäftsgang"},
        {"", "zu veräußern; unter der Voraussetzung, daß die Forderungen aus dem Weiterverkauf auf " + verkaeufer +
                 " übergehen. Der "
                 "Kunde tritt diese Forderungen im voraus an " +
                 verkaeufer +
                 " ab. Übersteigt der Wert der Sicherheiten die gesicherten "
                 "Forderungen um mehr als 20%, so gibt " +
                 verkaeufer +
                 " sie insoweit frei. Der Kunde darf die abgetretenen Forderungen "
                 "einziehen; das Recht von " +
                 verkaeufer +
                 ", sie selbst einzuziehen, bleibt unberührt. Wird die Vorbehaltsware "
                 "verarbeitet oder mit anderen Waren vermischt, so erwirbt " +
                 verkaeufer +
                 " Miteigentum im Verhältnis der "
                 "Rechnungswerte."},
        {"7. Mängelrüge, Gewährleistung, Haftungsgrenze",
         "Der Kunde hat empfangene Ware unverzüglich nach Eintreffen auf Menge und Beschaffenheit zu untersuchen. "
         "Offensichtliche Mängel sind innerhalb einer Woche schriftlich anzuzeigen. Der Aufwand für unberechtigte "
         "Beanstandungen wird dem Kunden berechnet. " +
             verkaeufer +
             " leistet Gewähr zunächst durch Nachbesserung oder "
             "Ersatzlieferung; bleibt dies ohne Erfolg, so kann der Kunde die Rückgängigmachung des Vertrages oder die "
             "Herabsetzung des Preises verlangen. Weitergehende Ansprüche sind ausgeschlossen, soweit sie nicht auf "
             "Vorsatz, grober Fahrlässigkeit oder einer ausdrücklichen Zusicherung beruhen."},
        {"8. Garantie",
         "Für Produkte, für die wir über die gesetzliche Gewährleistung hinaus eine gesonderte Garantiezusage machen, "
         "gelten ergänzend die besonderen Garantiebedingungen."},
        {"9. Haftung",
         "Soweit nicht bereits in Fällen des Vorsatzes oder der groben Fahrlässigkeit zwingend unbeschränkt gehaftet "
         "wird, ist die Haftung auf das beschränkt, was die Betriebshaftpflichtversicherung von " +
             verkaeufer + " deckt. " + verkaeufer +
             " "
             "ist nicht verpflichtet, eine solche Versicherung zu unterhalten. Ansprüche wegen leichter Fahrlässigkeit "
             "und "
             "wegen mittelbarer Schäden (Datenverlust, entgangener Gewinn, Betriebsunterbrechung) sind "
             "ausgeschlossen."},
        {"10. Absatzbindung",
         "Sofern dem Kunden bekannt ist, oder er vermuten muß, daß die Ware einer Absatzbindung des Herstellers oder "
         "des Vertreibers unterliegt, hat er sich über deren Bedingungen zu unterrichten. Er darf nicht zum Schaden "
         "von " +
             verkaeufer + " gegen sie verstoßen."},
        {"11. Aufrechnung, Zurückbehaltung, Übertragung",
         "Gegen Ansprüche von " + verkaeufer +
             " kann der Kunde nur mit unbestrittenen oder mit rechtskräftig festgestellten "
             "Ansprüchen aufrechnen. Ein Zurückbehaltungsrecht steht ihm nur wegen Ansprüchen aus demselben Vertrag "
             "zu. "
             "Der Kunde darf seine Rechte nicht ohne schriftliche Zustimmung von " +
             verkaeufer + " übertragen. " + verkaeufer +
             " darf die "
             "eigenen Rechte übertragen und steht in diesem Fall für die ordnungsgemäße Erfüllung ein."},
        {"12. Erfüllungsort, Gerichtsstand, anzuwendendes Recht",
         "Erfüllungsort und Gerichtsstand ist " + sitz + ". Die übrigen gesetzlichen Gerichtsstände stehen " +
             verkaeufer +
             " weiterhin offen. Es gilt ausschließlich "
             "deutsches Recht."},
        {"13. Verschiedenes",
         "Der Kunde ist damit einverstanden, daß seine personenbezogenen Daten nach Maßgabe des Datenschutzrechts "
         "gespeichert und verarbeitet werden, soweit dies für den Vertrag erforderlich ist. Ist eine Bestimmung "
         "unwirksam, so bleiben die übrigen wirksam. An die Stelle der unwirksamen Bestimmung tritt diejenige "
         "wirksame, die ihrem wirtschaftlichen Zweck am nächsten kommt."},
    };
}

std::string AGBSchlusszeile() {
    return std::string(installation::sellerTown) + ", den 26. Januar 1993";
}
