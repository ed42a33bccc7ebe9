/*
 * Prints a property's sale data as a form for the notary: buyers, object, land register entries,
 * price parts and a closing block. Pdf() starts the page, runs the four section printers from top
 * to bottom above the signature area and then draws the signature lines at fixed heights. The
 * sections are linked by the cursor Y, which each leaves where the next begins, so the order of
 * the calls is the order on paper. AlteKaufvertragsdaten chooses between two closings, one filled
 * in by hand and one worded from the property's data.
 */
#include "estavio/forms/kaufvertragsdaten.h"

#include <vector>

#include "estavio/forms/personenangaben.h"
#include "estavio/property/immobilie.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Kaufvertragsdaten zur Protokollierung am %s ";
constexpr char unterschriftErwerber[] = "Unterschrift(en) Erwerber";
constexpr char unterschriftVermittler[] = "Unterschrift Vermittler";

// The older closing block is filled in by hand.
constexpr const char* alteFragen[] = {"Notariat / Notar / KV-Datum:", "Finanzierungszusage liegt vor von:"};
constexpr char alteUnterschrift[] = "Unterschrift Kunde/ Vermittler";

std::string Anteil(const CErwerber& erwerber) {
    return "(Anteil " + erwerber.Anteil.ShortText() + " %)";
}

std::string Zusage(const CImmobilie& immo) {
    return "Finanzierungszusage wurde erteilt von " + CFormular::WertOderLinie(immo.Finanzierungszusage, 43) + ".";
}

std::string Notartermin(const CImmobilie& immo) {
    // The first break leaves an empty line above the sentence, and the three in the middle leave
    // two empty lines before the notary's office.
    return "\nNotartermin findet statt am " + CFormular::WertOderLinie(immo.Vertragsdatum().Text(DATUM_LANG), 20) +
           ", Notar " + CFormular::WertOderLinie(immo.NotarPerson, 26) + ",\n\n\n" + "Notariat " +
           CFormular::WertOderLinie(immo.Notariat, 34) + ".";
}

// PrintKaufpreis() both lists and sums these parts, so an amount added here also enters the total.
// The labels are owned strings because some of them are results of calls.
std::vector<std::pair<std::string, CMoney>> Preisanteile(const CImmobilie& immo) {
    return {
        {"Grundstück", immo.KpGrund},
        {"Aussenanlagen", immo.KpAussenanlagen},
        {"Altbau", immo.KpAltbau},
        {"Neubau", immo.KpNeubau},
        {"gewerblicher Neubau", immo.KpNeubauGewerbe},
        {"Sanierungskosten", immo.Sanierung},
        {"Sanierungskosten (Denkmalschutz)", immo.Denkmal},
        {"Erhaltungsaufwand", immo.KpErhaltungsaufwand},
        {immo.TextGaragen(), immo.KaufpreisGarage()},
        {immo.TextStellplaetze(), immo.KaufpreisStellplatz()},
        {immo.KuecheBezeichnung, immo.GetKueche()},
        {immo.MoebelBezeichnung, immo.GetMoebel()},
    };
}

}  // namespace text

// ---- Layout ----

// The columns, from the left edge
constexpr float valueColumn = 120;
constexpr float areaColumn = 250;
constexpr float coBuyerColumn = 280;

}  // namespace

void CKaufvertragsdaten::Pdf() {
    // Comes before the first section, as the sections read the property's amounts.
    Immobilie->InvestmentfondsKalkulieren();
    RightX = 490;
    PdfPageHeader();
    // Has to follow PdfPageHeader(), which sets a line height of 14 for the title.
    LineHeight = FontSize + 2;

    // PrintAbschluss() tests the same flag; the two must agree, or the closing text would meet the
    // wrong signature lines.
    const bool alt = Immobilie->AlteKaufvertragsdaten;
    // The old form has one signature line, at 100. The new one has two, at 160 and 92, so its
    // sections must end 60 points higher.
    const float signatureY = alt ? 100 : 160;
    FitAbove(signatureY + RoomToSign, [this] {
        PrintErwerber();
        PrintObjekt();
        PrintKaufpreis();
        PrintAbschluss();
    });
    Y = signatureY;
    PrintUnterschriftslinien({alt ? text::alteUnterschrift : text::unterschriftErwerber, 47});
    if (!alt) {
        Y = 92;
        PrintUnterschriftslinien({text::unterschriftVermittler, 47});
    }
    PdfPageFooter();
}

void CKaufvertragsdaten::PdfPageHeader() {
    LineHeight = 14;
    FontSize = 10;
    BeginPage(755);
    UseFont(FontBold, FontSize + 2);
    // The temporary strings live until the end of the whole statement, so the c_str() pointer
    // stays valid while the title is formatted.
    PrintZeile(Format(text::titel, WertOderLinie(Immobilie->Vertragsdatum().Str(), 10).c_str()), 2);
}

void CKaufvertragsdaten::PrintUeberschrift(std::string_view text) {
    ShowBold(text, LeftX, RightX);
    Underline();
    nl(1.5);
}

void CKaufvertragsdaten::PrintErwerber() {
    static constexpr Personenzeile rows[] = {
        {"Name", angabe::Name, 1.5},
        {"Geburtsname", [](CErwerber& e) { return e.Person.Geburtsname; }, 1},
        {"Geburtsdatum", angabe::Geburtsdatum, 1},
        {"Geburtsort", [](CErwerber& e) { return e.Person.Geburtsort; }, 1.5},
        {"Beruf", [](CErwerber& e) { return e.Person.Beruf; }, 1.5},
        {"Strasse", angabe::Strasse, 1},
        {"PLZ Ort", angabe::Wohnort, 1.5},
        {"Telefon", [](CErwerber& e) { return e.Adresse.GetTelefon(); }, 1},
        {"Telefax", [](CErwerber& e) { return e.Adresse.GetTelefax(); }, 1},
        {"Mobiltelefon", [](CErwerber& e) { return e.Person.GetMobiltelefon(); }, 3},
    };
    // Shares are shown only when there is a second buyer. They are printed before the heading
    // because they stand on its line, and PrintUeberschrift() moves the cursor down.
    if (const CErwerber* zweiter = Immobilie->GetErwerber(1)) {
        ShowBold(text::Anteil(ErwerberOderLeer(*Immobilie, 0)), LeftX + valueColumn, LeftX + coBuyerColumn);
        ShowBold("Miterwerber " + text::Anteil(*zweiter), LeftX + coBuyerColumn, PageWidth - LeftX);
    }
    PrintUeberschrift("Erwerber");
    PrintPersonen(rows, LeftX + valueColumn, LeftX + coBuyerColumn);
}

void CKaufvertragsdaten::PrintObjekt() {
    const CImmobilie& immo = *Immobilie;
    const float valueX = LeftX + valueColumn;
    PrintUeberschrift("Objekt");
    // The gap of 0 keeps the cursor on this line, so that the additional text can follow closely
    // at 0.8 of a line. The nl(1) below then serves both cases.
    PrintAngabe("Bezeichnung", immo.Bezeichnung, valueX, 0);
    if (!immo.Zusatztext.empty()) {
        nl(0.8);
        UseSmallFont();
        PrintAbsatzAb(valueX, immo.Zusatztext, 0);
    }
    nl(1);
    PrintAngabe("Einheit", immo.Einheit, valueX, 1);
    PrintAngabe("Garagen / Stellplätze", immo.TextGaragenStellplaetze(), valueX, 1);
    PrintAngabe("Strasse", immo.Strasse, valueX, 1);
    PrintAngabe("PLZ Ort", PlzOrt(immo.Plz, immo.Ort), valueX, 1.5);
    PrintGrundbuchUndFlaechen();
}

void CKaufvertragsdaten::PrintGrundbuchUndFlaechen() {
    struct Row {
        // The views point into the property, which outlives the rows. The area is an owned string
        // because it is put together from temporaries. The last row sets neither area member, so
        // both stay empty.
        std::string_view label, value, areaLabel;
        std::string area;
    };
    const CImmobilie& immo = *Immobilie;
    const Row rows[] = {
        {"Grundbuch von", immo.Grundbuch, "Wohnfläche", WertOderLinie(immo.Wohnflaeche.Text(), 8) + " m²"},
        {"Blatt", immo.Blatt, "Nutzfläche", WertOderLinie(immo.Nutzflaeche.Text(), 8) + " m²"},
        {"Flur", immo.Flur, "Miteigentumsanteil", immo.Miteigentumsanteil},
        {"Flurstück", immo.Flurstueck},
    };
    constexpr float areaWidth = 70;
    for (const Row& row : rows) {
        ShowBold(row.label, LeftX, LeftX + valueColumn);
        // The land register's entries are copied from the deed, so a long one wraps rather than shrink.
        const float valueRight = row.areaLabel.empty() ? RightX : LeftX + areaColumn - 5;
        // Beside an area the value has 250 - 5 - 120 = 125 points; without one it may run on to
        // RightX. The min() keeps the lower limit for the font size from exceeding the size in
        // use.
        const float depth = ShowWrapped(row.value, LeftX + valueColumn, Y, valueRight - LeftX - valueColumn,
                                        std::min(SmallestReadableSize, FontSize));
        ShowBold(row.areaLabel, LeftX + areaColumn, RightX - areaWidth);
        // The share, as the clerk typed it, wraps too.
        const float areaDepth =
            ShowWrapped(row.area, RightX, Y, areaWidth, std::min(SmallestReadableSize, FontSize), PDF_RIGHT);
        nl(1);
        // The depths are what the wrapped texts need beyond their first line. Both cells start at
        // the same height, so the deeper one decides where the next row begins.
        Y -= std::max(depth, areaDepth);
    }
    nl(1);
}

void CKaufvertragsdaten::PrintKaufpreis() {
    PrintUeberschrift("Kaufpreisermittlung");
    Y += LineHeight;  // Each row moves down to its own line.
    CMoney summe;
    for (const auto& [label, betrag] : text::Preisanteile(*Immobilie)) {
        // Only zero is skipped, so a negative part is still listed and deducted. With 50,000 for
        // the land, 150,000 for the old building and nothing else, two rows and a total of 200,000
        // appear.
        if (betrag == 0) continue;
        summe += betrag;
        nl(1);
        PrintBetrag(label, betrag);
    }
    // The rows move down before they print, so the cursor is still on the last one and the rule is
    // drawn beneath it.
    Underline();
    nl(1.5);
    UseFont(FontBold);
    PrintBetrag("Kaufpreis", summe);
    // Sets the font back, so that the closing block does not start in bold.
    UseFont(FontNormal);
    nl(2);
}

// Leaves the cursor on the line; the caller moves on. The label ends where the 90 points for the
// amount begin, so the two cannot overlap.
void CKaufvertragsdaten::PrintBetrag(std::string_view label, const CMoney& betrag) {
    constexpr float amountWidth = 90;
    ShowBetween(label, LeftX, RightX - amountWidth);
    ShowFitted(BetragOderLinie(betrag, 10), RightX, Y, amountWidth, PDF_RIGHT);
}

void CKaufvertragsdaten::PrintAbschluss() {
    if (Immobilie->AlteKaufvertragsdaten) {
        for (const char* frage : text::alteFragen) {
            PrintZeile(frage, 2);
            ShowLeft(Schreiblinie(75), LeftX);
            nl(2);
        }
    } else {
        // The line to fill in reaches a little past the right edge.
        ShowParagraph(text::Zusage(*Immobilie), LeftX, PageWidth - 2 * LeftX);
        nl(2);
        PrintAbsatz(text::Notartermin(*Immobilie), 0);
    }
}
