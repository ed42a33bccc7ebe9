/*
 * Prints the order for an expert's inspection of a finished flat: the services, the cost and the
 * client's decision, in that order. The body consists of fixed wording and calculates nothing.
 */
#include "estavio/forms/ab_wohnungsabnahme.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Auftrag zur Wohnungsbegehung nach Fertigstellung\ndurch den TÜV bzw. Sachverständigen";
constexpr char leistungenIntro[] = "Folgende Leistungen werden vom Sachverständigen erbracht:";
constexpr const char* leistungen[] = {
    "Begehung des Sondereigentums vor/bei der Übergabe",
    "Erfassen aller evtl. vorhandener Mängel, wenn notwendig mit Bilddokumentation",
    "Erstellen eines Mängelprotokolls",
};
// The price range and its note on tax are plain text, so a change of prices or of the tax rate
// elsewhere does not reach them.
constexpr char kosten[] =
    "Die Kosten für diese Leistungen betragen ca. EUR 150,- bis zu EUR 300,- (inkl. MwSt.) und sind vom Eigentümer zu "
    "tragen.";
constexpr char wunsch[] =
    "Der/die Unterzeichnende/n wünscht/wünschen die Begleitung vor/bei der Übergabe durch den TÜV bzw. eines "
    "Sachverständigen, erteilt/erteilen hiermit den Auftrag und ist/sind damit einverstanden, dass die Kontaktdaten zu "
    "diesem Zweck an den TÜV bzw. den Sachverständigen weitergegeben werden.";

}  // namespace text

}  // namespace

// ---- Layout ----

void CABWohnungsabnahme::Pdf() {
    PrintAuftrag(720, text::titel);
}

void CABWohnungsabnahme::PrintInhalt() {
    PrintLeistungen(text::leistungenIntro, text::leistungen);
    PrintAbsatz(text::kosten, 2);
    PrintEntscheidung(text::wunsch);
}
