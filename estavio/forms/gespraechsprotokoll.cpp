/*
 * Prints a three-page record of a financing talk for the buyer in slot ErwerberIndex, largely as
 * fixed wording with boxes and lines to fill in by hand. Pdf sets the geometry and the three x
 * positions that the other methods share, prints the first page and then calls the methods for the
 * second and third, each of which opens and closes its own page. Stored data appears only in the
 * block of buyer and agent at the top of page one, through LinieRechts. The remaining text of each
 * page runs inside FitAbove, so those methods may be executed repeatedly and must only draw.
 */
#include "estavio/forms/gespraechsprotokoll.h"

#include "estavio/forms/beteiligte.h"
#include "shared/installation.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Gesprächsprotokoll/Kundenerklärung/Erklärung des Vermittlers";

// One sentence with choices in it
constexpr char zusammenhang[] = "Im Zusammenhang mit der";
// This and the next text are alternatives on one line; a longer line to fill in here would run
// towards the second box.
constexpr char am[] = "am ___________________";
constexpr char heute[] = "heute";
constexpr char beiDer[] = "bei der _____________________________________________________";
constexpr char beantragt[] = "beantragten/zu beantragenden ...";
constexpr char auszuschreiben[] = "noch auszuschreibenden (anzufragendes Institut noch nicht feststehend) ...";
constexpr char erklaerungen[] = "... Finanzierung gebe ich folgende Erklärungen ab:";

constexpr char berechtigterTitel[] = "1. Feststellung des wirtschaftlichen Berechtigten";
constexpr char berechtigter[] =
    "Zu dieser Angabe ist der Antragsteller nach § 8 Geldwäschegesetz verpflichtet. Die Darlehensaufnahme erfolgt für";
constexpr const char* rechnung[] = {"eigene Rechnung des Antragstellers", "Rechnung von:"};
/// Each with the length of its line to fill in.
constexpr std::pair<const char*, int> dritter[] = {{"Name: ", 70}, {"Geburtsdatum: ", 64}, {"Anschrift: ", 68}};

constexpr char vermoegenTitel[] = "2. Erklärung zu den Vermögensverhältnissen";
constexpr char vermoegen[] =
    "Ich erkläre, dass weder früher noch gegenwärtig ein Antrag auf Abgabe der Eidesstattlichen Versicherung oder auf "
    "Eröffnung eines Konkurs-, Vergleichs- oder Insolvenzverfahrens über mein Vermögen gestellt worden ist.";
constexpr char keineEintragungen[] =
    "Ferner bestätige ich, dass bei der SCHUFA oder anderen Auskunftstellen keine negativen Eintragungen vorhanden "
    "sind.";

constexpr char schufaTitel[] = "3. SCHUFA-Klausel zu grundpfandrechtlich gesicherten Kreditanträgen/Bankauskunft";
// A pattern for Format: PrintSchufaKlausel puts the bureau's address in place of the "%s", so the
// placeholder must survive any rewording.
constexpr char schufaAuskunft[] =
    "Die darlehensgebende Gesellschaft wird vor Herauslage des Kredites bei der SCHUFA Holding AG, %s, eine Auskunft "
    "einholen.\n\n"
    "Die Darlehensgeberin wird der SCHUFA auch Daten über ihre gegen mich bestehenden fälligen Forderungen "
    "übermitteln. Dies ist nach dem Bundesdatenschutzgesetz zulässig, wenn ich die geschuldete Leistung trotz "
    "Fälligkeit nicht erbracht habe, die Übermittlung zur Wahrung berechtigter Interessen erforderlich ist und";
constexpr const char* schufaBedingungen[] = {
    "die Forderung vollstreckbar ist oder ich die Forderung ausdrücklich anerkannt habe oder",
    "ich nach Eintritt der Fälligkeit der Forderung mindestens zweimal schriftlich gemahnt worden bin, frühestens mit "
    "der ersten Mahnung und mindestens vier Wochen im Voraus über die Übermittlung unterrichtet worden bin und die "
    "Forderung nicht bestritten habe oder",
    "das der Forderung zugrunde liegende Vertragsverhältnis aufgrund von Zahlungsrückständen fristlos gekündigt werden "
    "kann und ich über die Übermittlung unterrichtet worden bin.",
};
constexpr char schufaSonstiges[] =
    "Darüber hinaus wird die Darlehensgeberin der SCHUFA auch Daten über sonstiges nichtvertragsgemäßes Verhalten "
    "(z.B. betrügerisches Verhalten) übermitteln. Diese Meldungen erfolgen nur, soweit dies zur Wahrung berechtigter "
    "Interessen erforderlich ist und meine Interessen nicht überwiegen.";
constexpr char schufaScore[] =
    "Bei der Erteilung von Auskünften kann die SCHUFA ihren Vertragspartnern ergänzend einen aus ihrem Datenbestand "
    "errechneten Wahrscheinlichkeitswert zur Beurteilung des Kreditrisikos mitteilen (Score-Verfahren).";
// Also a pattern, filled with the web address; the postal address follows as a paragraph of its
// own.
constexpr char schufaEigenauskunft[] =
    "Ich kann Auskunft bei der SCHUFA über die mich betreffenden gespeicherten Daten erhalten. Weitere Informationen "
    "über das Auskunfts- und Score-Verfahren der SCHUFA sind unter %s abrufbar. Die postalische Adresse der SCHUFA "
    "lautet:";
constexpr char schufaAnschrift[] = "SCHUFA Holding AG, Verbraucherservice, %s";
constexpr char bankauskunft[] =
    "Ich bin ferner damit einverstanden, dass das bisher finanzierende Institut bzw. meine Hausbank Auskunft über die "
    "bisherige Geschäftsverbindung erteilt.";

constexpr char statusTitel[] = "4. Erklärungen des Vermittlers";
constexpr char statusIntro[] = "Als Vermittler habe ich den Status";
constexpr const char* status[] = {
    "Ausschließlichkeitsvermittler gemäß HGB für die_________________________",
    "Makler nach § 34 c GewO",
    "Makler nach § 34 i GewO",
    "Mehrfachagent",
};

constexpr char entgelteTitel[] = "5. Vom Kunden zu zahlende Entgelte:";
constexpr char entgelteIntro[] =
    "Als Vermittler habe ich eine entgeltliche Vereinbarung mit den Antragstellern getroffen";
// Printed as it stands, not through Format, so the percent sign in the first choice is plain text
// and needs no doubling.
constexpr const char* entgelte[] = {
    "Ja, in Höhe von _______________ %/€ für die Vermittlung im Erfolgsfall.",
    "Ja, in Höhe von _______________ € für eine begrenzte Ausschreibung der Anfrage als Festhonorar, unabhängig von "
    "der Vermittlung und vom Ergebnis, einschließlich der gesetzlichen Mehrwertsteuer.",
    "Nein die vereinbarte Antragstellung und Vermittlung ist für den Kunden kostenfrei und ...",
    "anfallende Spesen (Porti, Telefon, Fahrten etc.) werden vom Kunden pauschal erstattet mit/bis € _________________",
    "anfallende Spesen (Porti, Telefon, Fahrtkosten etc.) werden dem Kunden nicht belastet",
};

constexpr char entgelteDritterTitel[] = "6. Entgelte seitens Dritter";
constexpr char entgelteDritter[] =
    "Alle Entgelte Dritter für die Vermittlung der im Gespräch stehenden Immobilienfinanzierung (z.B. "
    "Vermittlungsprovision, Aufwandsentschädigungen, Zuschüsse zu Werbe- und EDV-Kosten)";
constexpr char enthalten[] =
    "sind bereits im effektiven Jahreszins nach PAVo enthalten und werden dem Kunden in keinem Fall zusätzlich "
    "berechnet.";
constexpr char auftrag[] =
    "Hiermit erteilen wir den Auftrag zur Vermittlung eines Immobiliendarlehens gemäß vor genannten Protokolls.";
constexpr char annahme[] =
    "Ich habe den/die Kunden gemäß den Vorgaben der Verbraucherkreditrichtlinie in vollem Umfang informiert. Der "
    "Vermittlungsauftrag wird hiermit angenommen.";

// Place, date and signature are one string, and PrintUnterschriftszeile sets the captions below it
// at fixed positions. Changing the number of underscores shifts the signature line away from its
// caption.
constexpr char unterschriftslinie[] =
    "________________________, den ________________ _________________________________";
constexpr char unterschriftKunde[] = "Unterschrift Kunde";
constexpr char unterschriftVermittler[] = "Stempel Unterschrift Vermittler";

}  // namespace text

// ---- Layout ----

constexpr float pageTop = 750;
// Shared by the rules under the values and the frames of the boxes.
constexpr float ruleWidth = 0.5;

}  // namespace

// Each page is closed with its footer before the next one begins. PageCount states 3, so adding or
// dropping a page here means changing it too.
void CGespraechsprotokoll::Pdf() {
    SetGeometry(60, 10);
    // These follow from LeftX and so come after SetGeometry, and before any printing, since they
    // start out as 0. With a margin of 60, values stand between 260 and 460 and choices at 110.
    WertX = LeftX + 200;
    WertEndeX = WertX + 200;
    EinzugX = LeftX + 50;

    BeginPage(pageTop);
    UseFont(FontBold, FontSize + 2);
    PrintZeile(text::titel, 3);
    // Stays outside FitAbove, so the buyer and agent are looked up once and their block keeps its
    // size. If long names make it deeper, the text below has to fit into what is left.
    PrintBeteiligte();
    FitAbove(AboveFooter, [this] {
        PrintFinanzierung();
        PrintWirtschaftlichBerechtigten();
    });
    PdfPageFooter();
    PdfSeite2();
    PdfSeite3();
}

// The whole page is one FitAbove block, so a longer clause tightens the spacing of every section
// on it alike, and then the font.
void CGespraechsprotokoll::PdfSeite2() {
    BeginNextPage(pageTop);
    FitAbove(AboveFooter, [this] {
        PrintFettenAbsatz(text::vermoegenTitel, 1.5);
        PrintAbsatz(text::vermoegen, 2);
        PrintFettenAbsatz(text::keineEintragungen, 4);
        PrintSchufaKlausel();
        PrintFettenAbsatz(text::statusTitel, 1.5);
        PrintAbsatz(text::statusIntro, 2);
        // A gap of 0 leaves the cursor on the last choice, so no empty line below it counts
        // towards the height to fit.
        PrintAuswahl(text::status, EinzugX, 0);
    });
    PdfPageFooter();
}

// Works like the second page, but has to keep room for two signatures by hand.
void CGespraechsprotokoll::PdfSeite3() {
    BeginNextPage(pageTop);
    FitAbove(AboveFooter, [this] {
        PrintFettenAbsatz(text::entgelteTitel, 1.5);
        PrintAbsatz(text::entgelteIntro, 2);
        PrintAuswahl(text::entgelte, EinzugX, 4);

        PrintFettenAbsatz(text::entgelteDritterTitel, 1.5);
        PrintAbsatz(text::entgelteDritter, 1);
        PrintFettenAbsatz(text::enthalten, 2);
        // The largest reserve on the page: at the tightest spacing the 20 lines become 1 + 19 *
        // 0.5 = 10.5.
        PrintFettenAbsatz(text::auftrag, 20);
        PrintUnterschriftszeile(text::unterschriftKunde, 3);
        // This is the room for the agent's signature and stamp; it can close up from 10 lines to
        // 5.5.
        PrintAbsatz(text::annahme, 10);
        PrintUnterschriftszeile(text::unterschriftVermittler, 0);
    });
    PdfPageFooter();
}

void CGespraechsprotokoll::PrintBeteiligte() {
    // A copy, blank if the slot is empty. The agent is derived from it, so an empty slot still
    // prints all labels and rules, ready to be filled in by hand.
    CErwerber kunde = ErwerberOderLeer(*Immobilie, ErwerberIndex);
    Betreuer betreuer(kunde);

    // The empty value still gets its rule, as the number is to be entered by hand.
    LinieRechts("Darlehensnummer/Vorgangsnummer:", "(soweit bekannt)", "");
    nl(1);
    LinieRechts("Kunden/Antragsteller:", "(nachfolgend Kunde genannt)", kunde.Person.GetAnredeName(), "Vorname",
                "Name");
    PrintKontakt(kunde.Adresse, 2);

    LinieRechts("Vermittler:", "", betreuer.adresse.FirmenName, "Firma");
    nl(1);
    // An empty label makes this row a continuation of the one above, with the agent's name below
    // the firm.
    LinieRechts("", "", betreuer.vermittler.GetName(), "Vorname", "Name");
    PrintKontakt(betreuer.adresse, 3);
}

// Prints four rows for buyer and agent alike. It starts with the empty line that separates it from
// the row above, so callers must not add one; gap applies only after the last row.
void CGespraechsprotokoll::PrintKontakt(CAdresse& adresse, float gap) {
    nl(1);
    LinieRechts("Anschrift:", "", adresse.Strasse, "Straße", "Hausnummer");
    nl(1);
    LinieRechts("", "", PlzOrt(adresse), "Postleitzahl", "Wohnort");
    nl(1);
    LinieRechts("Telefonnummer:", "", adresse.GetTelefon());
    nl(1);
    LinieRechts("Mailadresse:", "", adresse.GetEmail());
    nl(gap);
}

void CGespraechsprotokoll::PrintFinanzierung() {
    // The sentence and its two choices share one line, as nothing moves the cursor before nl(2).
    ShowLeft(text::zusammenhang, LeftX);
    Auswahltext(text::am, WertX, Y);
    // With the usual margin this is 460 - 44 = 416, to the right of the line for the date.
    Auswahltext(text::heute, WertEndeX - 44, Y);
    nl(2);
    Auswahltext(text::beiDer, EinzugX, Y);
    nl(1);
    // Indented by 20 to stand under the text of the choice above rather than under its box,
    // because it continues that choice.
    PrintAbsatzAb(EinzugX + 20, text::beantragt, 2);
    Auswahltext(text::auszuschreiben, EinzugX, Y);
    nl(2);
    PrintZeile(text::erklaerungen, 3);
}

void CGespraechsprotokoll::PrintWirtschaftlichBerechtigten() {
    PrintFettenAbsatz(text::berechtigterTitel, 1.5);
    PrintAbsatz(text::berechtigter, 2);
    // The gap is 0 because each row below moves down two lines before it prints. The cursor thus
    // ends on the last row, with nothing added beneath it.
    PrintAuswahl(text::rechnung, EinzugX, 0);
    for (const auto& [label, length] : text::dritter) {
        nl(2);
        // Label and line are fitted as one string, so if they would pass the right margin both get
        // smaller together.
        ShowBetween(label + Schreiblinie(length), EinzugX, RightX);
    }
}

// Four gaps of two lines or more can be closed up between these paragraphs and others, but the
// clause is long, so its wording largely decides how small page two gets.
void CGespraechsprotokoll::PrintSchufaKlausel() {
    PrintFettenAbsatz(text::schufaTitel, 1.5);
    PrintAbsatz(Format(text::schufaAuskunft, installation::creditBureauAddress), 2);
    // The conditions stand one line apart, and a distance of 1 is exempt from closing up; only the
    // 2 after the last one can shrink.
    PrintPunkte(text::schufaBedingungen, EinzugX, 1, 2);
    PrintAbsatz(text::schufaSonstiges, 3);
    PrintAbsatz(text::schufaScore, 2);
    PrintAbsatz(Format(text::schufaEigenauskunft, installation::creditBureauUrl), 2);
    PrintAbsatz(Format(text::schufaAnschrift, installation::creditBureauPostBox), 2);
    PrintAbsatz(text::bankauskunft, 4);
}

void CGespraechsprotokoll::PrintUnterschriftszeile(std::string_view caption, float gap) {
    // The distance of 1 keeps the captions directly under the line at any spacing.
    PrintZeile(text::unterschriftslinie, 1);
    UseSmallFont();
    // Has to precede PrintZeile, which would move the cursor and switch back to the normal font.
    // The offset of 300 belongs to the signature part of the line above.
    ShowLeft(caption, LeftX + 300);
    PrintZeile("Ort", gap);
}

// Needs WertX and WertEndeX to be set. The label stands level with the first line of the value,
// the rule below its last one. Altogether the cursor moves two lines plus the extra depth of a
// wrapped value, so callers can treat all rows alike.
void CGespraechsprotokoll::LinieRechts(const std::string& label, const std::string& sublabel, const std::string& value,
                                       const std::string& caption, const std::string& captionRight) {
    UseFont(FontNormal);
    // A long name wraps above its rule, which its captions follow below its last line.
    const float depth = ShowWrapped(value, WertX, Y, WertEndeX - WertX, std::min(SmallestReadableSize, FontSize));
    // With a line height of 10 and a depth of 10 the rule lies at Y - 13, the captions at Y - 20,
    // and the cursor ends at Y - 30. An unwrapped value has depth 0.
    Rule(WertX, WertEndeX, Y - depth - 3, ruleWidth);
    PrintZeile(label, 1);
    // PrintZeile has moved one line down from the first line of the value; this adds the wrapped
    // lines, so that the captions clear the rule.
    Y -= depth;

    UseSmallFont();
    ShowLeft(caption, WertX);
    ShowRight(captionRight, WertEndeX);
    // Printed last, since it ends the caption line and restores the normal font.
    PrintZeile(sublabel, 1);
}

// The label column is fixed at 110 and the other three share the rest of the text width equally.
// Columns three and four are shaded together or not at all.
void CGespraechsprotokoll::PdfKastenzeile(float height, bool shadeColumn2, bool shadeColumns3And4) {
    constexpr float labelWidth = 110, aboveCursor = 10;
    const float columnWidth = (TextAreaWidth() - labelWidth) / 3;
    const std::pair<float, bool> columns[] = {{labelWidth, false},
                                              {columnWidth, shadeColumn2},
                                              {columnWidth, shadeColumns3And4},
                                              {columnWidth, shadeColumns3And4}};
    PdfLib->setlinewidth(ruleWidth);
    // Sets the grey for filling the shaded cells; it has to be undone before any text is printed,
    // which would otherwise come out grey.
    SetTextfarbe(220, 219, 222);
    float x = LeftX;
    for (const auto& [width, shaded] : columns) {
        // The frame reaches 10 above the cursor, so that a line of text printed at the cursor
        // beforehand or afterwards lies inside the cell.
        PdfLib->rect(x, Y - height, width, height + aboveCursor);
        shaded ? PdfLib->fill_stroke() : PdfLib->stroke();
        x += width;
    }
    UseBlack();
    // Makes successive rows adjoin: with Y at 500 and a height of 30 the frame spans 470 to 510
    // and the cursor goes to 460, so the next frame starts at 470.
    Y -= height + aboveCursor;
}

// The argument is ignored; position and size depend only on LeftX and the cursor.
void CGespraechsprotokoll::PdfAuswalkaesten(float) {
    constexpr float side = 8;
    PdfLib->setlinewidth(ruleWidth);
    for (int box = 0; box < 4; ++box) {
        // Boxes of 8 alternate with gaps of 8, so they start at 141, 157, 173 and 189 from the
        // left margin.
        const float x = LeftX + 141 + box * 2 * side;
        // The dash fills the gap to the box before, which the first one lacks. It runs at Y, the
        // middle of the boxes, as they reach 4 above and below it.
        if (box > 0) StrokeLine(x - side, Y, x, Y);
        PdfLib->rect(x, Y - side / 2, side, side);
        PdfLib->stroke();
    }
}
