/*
 * Fills a two-page order: the first page lists the flat's prices and the costs to be financed, the
 * second carries the cancellation notice. Preise and Kosten turn the property into rows of label,
 * detail and amount, which PrintPosten sets one below the other. Blocks of text are handed to
 * FitAbove with the height they must stay above, because the signature lines have a fixed place.
 * Pdf prints the first page and calls Widerrufsbelehrung for the second, and both finish through
 * PrintSeitenende.
 */
#include "estavio/forms/vermittlungsauftrag.h"

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/forms/beteiligte.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"

namespace {

// ---- Wording ----

/// The agent whom the buyers commission, as the order names him.
const std::string& Beauftragter(const CImmobilie& immo) {
    // Refers into the property, so the result lives no longer than it does. It can be empty, when
    // neither the address nor the name is given.
    return immo.Vermittleranschrift.empty() ? immo.Vermittler : immo.Vermittleranschrift;
}

namespace text {

constexpr char titel[] =
    "Vermittlungs- und Reservierungsauftrag\nzum Erwerb einer Eigentumswohnung und\n"
    "der Inanspruchnahme von Dienstleistungen";

// The index counts from 0, so GetErwerber(1) asks for a second buyer; subject and verb switch to
// the plural together.
std::string Auftrag(const CImmobilie& immo) {
    return Format(
        "%s hiermit %s verbindlich, folgende Eigentumswohnung, den nächstmöglichen notariellen Beurkundungstermin, die "
        "Notarunterlagen und die Finanzierungs- bzw. KfW-Unterlagen für die Beurkundung und die Finanzierung "
        "vorzubereiten:",
        immo.GetErwerber(1) ? "Die Erwerber beauftragen" : "Der Erwerber beauftragt", Beauftragter(immo).c_str());
}

constexpr char kostenIntro[] =
    "In die Gesamtfinanzierung sollen folgende Werbungs-, Neben-, Finanzierungskosten mit eingerechnet werden:";
constexpr char bestaetigung[] =
    "Es bestand ausreichend Zeit, die umfassenden Gesamtunterlagen (Objekt, Finanzierung, Musterberechnung, "
    "Teilungserklärung, notarieller Kaufvertrag usw.) zu lesen und zu prüfen und den Vermittler zu beauftragen. Auf "
    "die allgemeinen Hinweise der Musterberechnung wird ausdrücklich hingewiesen.";

// A missing notary or office drops out together with its comma, while the date keeps its place
// through WertOderLinie.
std::string Notartermin(const CImmobilie& immo) {
    return "Notartermin findet statt am " + CFormular::WertOderLinie(immo.Vertragsdatum().Text(DATUM_LANG), 20) +
           (immo.NotarPerson.empty() ? "" : ", Notar " + immo.NotarPerson) +
           (immo.Notariat.empty() ? "" : ", Notariat " + immo.Notariat) + ".";
}

constexpr char unterschrift[] = "Unterschrift(en) Erwerber";
constexpr char zusage[] = "Finanzierungszusage wurde erteilt von %s.";

constexpr char belehrungTitel[] = "Widerrufsbelehrung für Verbraucher";
constexpr char widerrufsrechtTitel[] = "Widerrufsrecht";
// Goes through Format, unlike the texts that are printed as they stand: it has to keep exactly one
// %s, and a literal percent sign would have to be doubled.
constexpr char widerrufsrecht[] =
    "Sie haben das Recht, diesen Vertrag binnen vierzehn Tagen ohne Angabe von Gründen zu widerrufen. Die "
    "Widerrufsfrist beträgt vierzehn Tage ab dem Tag des Vertragsabschlusses.\n\n"
    "Der Widerruf ist gegenüber dem Vermittler [%s] durch eine eindeutige Mitteilung (z.B. Brief, Telefax oder E-Mail) "
    "zu erklären.\n\n"
    "Zur Wahrung der Frist genügt es, dass Sie die Mitteilung vor Ablauf der Frist absenden.";
/// Where the order names no agent at all, the recipient is written in by hand.
constexpr char empfaengerEintragen[] = "_____________________________________________";

constexpr char erklaerungenTitel[] = "Zusätzliche Erklärungen";
constexpr char verlangen[] =
    "Ich / wir verlange(n) ausdrücklich, dass Sie vor Ende der Widerrufsfrist mit der Ausführung der beauftragten "
    "Dienstleistung beginnen (§ 357 Abs. 8 BGB).";
constexpr char zustimmung[] =
    "Ich / wir stimme(n) ausdrücklich zu, dass Sie vor Ende der Widerrufsfrist mit der Ausführung der beauftragten "
    "Dienstleistung beginnen. Mir / uns ist bekannt, dass ich / wir das Widerrufsrecht mit der vollständigen Erfüllung "
    "des Vertrages verliere(n) (§ 356 Abs. 4 BGB).";

constexpr char folgenTitel[] = "Folgen des Widerrufs";
constexpr char folgen[] =
    "Wenn Sie diesen Vertrag widerrufen, haben wir Ihnen alle Zahlungen, die Sie an uns geleistet haben, binnen "
    "vierzehn Tagen zu erstatten. Die Erstattung erfolgt mit demselben Zahlungsmittel, mit dem Sie gezahlt haben; "
    "Entgelte werden Ihnen dafür nicht berechnet.\n\n"
    "Haben wir auf Ihr Verlangen vor Ende der Widerrufsfrist mit der Dienstleistung begonnen, so schulden Sie uns den "
    "Anteil der Vergütung, der den bereits erbrachten Leistungen entspricht.\n\n"
    "Der Widerruf erfasst nur die Vermittlungsleistungen und deren Vergütung. Ein notariell beurkundeter Kaufvertrag "
    "und unterzeichnete Darlehensverträge bleiben davon unberührt.";

}  // namespace text

// ---- Figures ----

struct Posten {
    std::string label;
    std::string detail;
    CMoney betrag;
};

std::string Prozent(const CMoney& satz) {
    return satz.Text(2) + " %";
}

std::vector<Posten> OhneNullen(std::vector<Posten> posten) {
    std::erase_if(posten, [](const Posten& p) { return p.betrag == 0; });
    return posten;
}

std::vector<Posten> Preise(const CImmobilie& immo) {
    std::vector<Posten> preise = OhneNullen({
        {"Garagen / Stellplätze", immo.TextGaragenStellplaetze(), immo.KaufpreisGarage() + immo.KaufpreisStellplatz()},
        {immo.KuecheBezeichnung, "", immo.GetKueche()},
        {immo.MoebelBezeichnung, "", immo.GetMoebel()},
    });
    // Put in front after the filter has run, so the flat is the first row and appears even at a
    // price of 0. Renovation is part of its amount: 180000 for the flat and 20000 for the
    // renovation give one row of 200000.
    preise.insert(preise.begin(), {"Wohnung", immo.Einheit, immo.KaufpreisNurObjekt() + immo.Sanierungskosten()});
    return preise;
}

std::vector<Posten> Kosten(CImmobilie& immo) {
    // Interest that is not to be financed is entered as 0, so OhneNullen removes its row as if
    // there were none.
    std::vector<Posten> kosten = OhneNullen({
        {"Notar und Grundbuch", "ca. " + Prozent(immo.NotarProzent), immo.Notargebuehr()},
        {"Grunderwerbsteuer", Prozent(immo.GrunderwerbsteuerProzent()), immo.Grunderwerbsteuer()},
        {immo.MietGarantieText(), "", immo.Mietgarantiegebuehr(0)},
        {immo.Maklerbezeichnung, Prozent(immo.MaklerProzent), immo.Maklergebuehr()},
        {"Bauzeitzinsen", "", immo.BauzeitzinsenFinanzieren ? immo.BauzeitZinsen(0) : 0},
        {"Bereitstellungszinsen", "", immo.BereitstFinanzieren ? immo.sumBereitstellungsZinsen(0) : 0},
        {"Erhaltungsaufwand", "", immo.NKErhaltungsAufwand(0)},
        {immo.BankGebBez(), "", immo.sumBearbeitung()},
    });
    // Added behind the filter, so an entry with an amount of 0 keeps its row.
    for (const CWerbungskosten* posten : immo.Werbkosten.Leading())
        kosten.push_back({posten->Bezeichnung, "", posten->Betrag});

    int nummer = 0;
    for (const auto& darlehen : immo.Darlehen) {
        // Counts before the test for a discount, so the number is the loan's place among all
        // loans: if only the third has one and names no bank, the row reads "Disagio Darlehen 3".
        ++nummer;
        if (darlehen->GetDisagiobetrag() == 0) continue;
        const std::string& bank = darlehen->Kreditinstitut;
        kosten.push_back({bank.empty() ? Format("Disagio Darlehen %d", nummer) : "Disagio " + bank,
                          Prozent(darlehen->GetDisagioProzent()), darlehen->GetDisagiobetrag()});
    }
    return kosten;
}

// ---- Layout ----

// Where the blocks of the first page begin, whatever those above them took
constexpr float orderY = 626;
// Heights fall towards the foot of the page, which leaves the order 626 - 470 = 156 units before
// the costs begin.
constexpr float costsY = 470;
constexpr float signatureY = 124;

constexpr float detailColumn = 185;  ///< From the left edge.

}  // namespace

void CVermittlungsauftrag::Pdf() {
    CImmobilie& immo = *Immobilie;
    const std::vector<Posten> preise = Preise(immo), kosten = Kosten(immo);
    SetGeometry(60, 12);
    BeginPage(790);
    PrintTitel(text::titel);
    // Addresses too long for their room push the order down.
    Y = std::min(orderY, PrintErwerber() - 1.5f * LineHeight);
    FitAbove(costsY, [&] {
        PrintAbsatz(text::Auftrag(immo), 2);
        PrintAngabe("Objekt:", Objektzeile(immo), LeftX + detailColumn, 2);
        for (const auto& [label, detail, betrag] : preise) PrintPosten(label, detail, betrag);
    });

    Y = costsY;
    FitAbove(signatureY + RoomToSign, [&] {
        PrintAbsatz(text::kostenIntro, 2);
        for (const auto& [label, detail, betrag] : kosten) PrintPosten(label, detail, betrag);
        PrintAbsatz(text::bestaetigung, 2);
        PrintAbsatz(text::Notartermin(immo), 0);
    });
    PrintSeitenende();
    Widerrufsbelehrung();
}

void CVermittlungsauftrag::Widerrufsbelehrung() {
    // The first buyer's agent with his address; else the agent whom the first page names.
    std::string vermittler = Betreuer(ErwerberOderLeer(*Immobilie, 0)).adresse.AdresszeileTelFaxEmail();
    if (vermittler.empty()) vermittler = Beauftragter(*Immobilie);
    // Both sources can be empty, and the brackets in the notice must still hold something.
    if (vermittler.empty()) vermittler = text::empfaengerEintragen;
    SetGeometry(60, 12);
    BeginNextPage(760);
    PrintTitel(text::belehrungTitel);
    FitAbove(signatureY + RoomToSign, [&] {
        PrintFettenAbsatz(text::widerrufsrechtTitel, 2);
        PrintAbsatz(Format(text::widerrufsrecht, vermittler.c_str()), 3);
        PrintFettenAbsatz(text::erklaerungenTitel, 2);
        PrintErklaerung(text::verlangen, 2);
        PrintErklaerung(text::zustimmung, 3);
        PrintFettenAbsatz(text::folgenTitel, 2);
        PrintAbsatz(text::folgen, 0);
    });
    PrintSeitenende();
}

float CVermittlungsauftrag::PrintErwerber() {
    const float firstX = LeftX + LabelWidth, secondX = LeftX + 300;
    ShowBold("Erwerber:", LeftX, firstX);
    // The last argument lies as far above orderY as Pdf later goes down from the returned
    // baseline: at a line height of 12, an address ending at 644 puts the order exactly at 626.
    // The first address stops 5 units short of the second.
    return PrintAnschriften({firstX, secondX - firstX - 5}, {secondX, RightX - secondX}, orderY + 1.5f * LineHeight);
}

void CVermittlungsauftrag::PrintPosten(std::string_view label, std::string_view detail, const CMoney& betrag) {
    const float detailX = LeftX + detailColumn, unitX = RightX - 110;
    // Without a detail the label may run up to the currency; with one it ends 180 units from the
    // left edge, 5 before the detail begins.
    ShowBold(std::string(label) + ":", LeftX, (detail.empty() ? unitX : detailX) - 5);
    ShowBetween(detail, detailX, unitX - 5);
    ShowLeft("EUR", unitX);
    // The amount has 80 of the 110 units to the right of unitX, which leaves 30 for the currency.
    ShowFitted(BetragOderLinie(betrag, 10), RightX, Y, 80, PDF_RIGHT);
    nl(2);
}

void CVermittlungsauftrag::PrintErklaerung(std::string_view text, float gap) {
    Checkbox(LeftX, Y);
    PrintAbsatzAb(LeftX + 30, text, gap);
}

void CVermittlungsauftrag::PrintSeitenende() {
    // Jumps to the fixed height instead of going on from the text, which is why the callers keep
    // their text above it.
    Y = signatureY;
    PrintUnterschriftslinien({text::unterschrift, 47});
    nl(2);
    const std::string& zusage = Immobilie->Finanzierungszusage;
    // The sentence on the loan approval appears only if one is stored, and since both pages end
    // here, on both of them.
    if (!zusage.empty()) FitAbove(AboveFooter, [&] { PrintAbsatz(Format(text::zusage, zusage.c_str()), 0); });
    PdfPageFooter();
}
