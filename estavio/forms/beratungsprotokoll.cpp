#include "estavio/forms/beratungsprotokoll.h"

#include <algorithm>

#include "estavio/forms/beteiligte.h"
#include "estavio/property/immobilie.h"

namespace {

// ---- Wording ----

namespace text {

// Page 1

constexpr char titel[] = "Vermittlungsprotokoll - Immobilienerwerb";
constexpr char alsKapitalanlage[] = " als Kapitalanlage";

constexpr char gespraech[] = "Beratungsgespräch";
constexpr char erstgespraech[] = "Erstgespräch";
constexpr char folgeberatung[] = "Folgeberatung";
constexpr char beginn[] = "Gesprächsbeginn _______________";
constexpr char ende[] = "Gesprächsende _______________";
constexpr char ortTitel[] = "Gesprächsort";
constexpr const char* orte[] = {"Im Büro", "Beim Kunden zu Hause", "per E-Mail", "am Telefon"};
constexpr char partner[] = "Gesprächspartner";
constexpr char weiterePersonen[] = "Außerdem waren folgende Personen anwesend";
constexpr char gespraeche[] = "Geführte Gespräche";
constexpr const char* gespraechsspalten[] = {"Datum", "Dauer"};
constexpr char objekt[] = "Objekt";
constexpr char garagen[] = "Garagen / Stellplätze";
constexpr char kaufpreis[] = "Kaufpreis";

constexpr char fragenTitel[] = "Erklärung des Angebotes";
constexpr const char* fragen[] = {
    "Wurden Sie durch Ihren Vermittler ausdrücklich über die Chancen und Risiken eines Immobilienkaufes informiert?",
    "Benötigen Sie weitere Informationen über das angegebene Produkt?",
};

constexpr char anlageTitel[] =
    "Ich/Wir wurde/n vor dem Erwerb einer Immobilie über folgende Punkte ausführlich informiert";
constexpr char anlage[] =
    "Ich/Wir wurde/n darauf hingewiesen, dass eine Immobilie als langfristige Vermögensanlage zu sehen ist. Ich/Wir "
    "wünsche/n eine langfristige Anlage. Ein vorzeitiger Verkauf kann zu Verlusten führen und wird nicht empfohlen. "
    "Die Spekulationsfrist von zehn Jahren ab dem Datum des Kaufvertrages wurde mit mir/uns besprochen.\n\n"
    "Immobilien schützen weitgehend vor dem Verlust von Kaufkraft. Ihr Wert unterliegt jedoch Schwankungen, sodass ein "
    "Wertzuwachs langfristig zu sehen ist. Bei einem vorzeitigen Verkauf belasten die Erwerbskosten das Ergebnis.";

constexpr char ergebnisTitel[] = "Wirtschaftliches und steuerliches Ergebnis ";
constexpr char ergebnis[] =
    "Ich/Wir wurde/n darauf hingewiesen, dass es sich beim Erwerb der Immobilie quasi um eine unternehmerische "
    "Investition in eine Wohnung/Haus handelt. Der monatliche Aufwand oder Überschuss nach Steuern hängt von "
    "steuerlichen Vorschriften ab, die sich ändern können. Eine steuerliche Beratung wird empfohlen.\n\n"
    "Die in der Musterberechnung angesetzten Werbungskosten und die Bemessungsgrundlage der Abschreibung stehen unter "
    "dem Vorbehalt der Anerkennung durch das Finanzamt.\n\n"
    "Die Ausstellung der Bescheinigung nach § 7 i EStG (nur bei denkmalgeschützten Gebäuden) obliegt der "
    "Denkmalbehörde und kann längere Zeit in Anspruch nehmen. Der Bauträger beantragt die Bescheinigung, sobald alle "
    "Gewerke abgerechnet sind. Bis sie vorliegt, steht die vorläufige Anerkennung der Denkmalabschreibung im Ermessen "
    "des Finanzamtes.\n\n"
    "Bei einem vorzeitigen Wiederverkauf ist das Darlehen unter Umständen nicht durch den Verkaufspreis gedeckt; der "
    "Preis der Immobilie kann auch fallen. Die Darlehenskonditionen werden erst bei Aufnahme des Darlehens festgelegt. "
    "Das Ergebnis hängt zudem von der gewählten Tilgungsvariante ab.\n\n"
    "Nach Ablauf der Zinsbindungsfrist können sich die monatlichen Aufwendungen ändern.";

std::string Flaeche(const CImmobilie& immo) {
    return (immo.Zimmer == 0 ? "" : immo.Zimmer.ShortText() + " Zimmer, ") + immo.Wohnflaeche.ShortText() + "m²";
}

// Page 2

constexpr char vorbehaltTitel[] = "Angabenvorbehalt";
constexpr char vorbehalt[] =
    "Ich/Wir weiss/wissen, dass alle Angaben in der Musterberechnung mit größter Sorgfalt zusammengestellt wurden und "
    "auf der geltenden Rechtslage beruhen. Auslassungen, Irrtümer sowie künftige wirtschaftliche oder rechtliche "
    "Änderungen können zu Abweichungen führen, ohne dass der Kauf davon berührt wird. Für das Erreichen meiner/unserer "
    "wirtschaftlichen und steuerlichen Ziele wird keine Gewähr übernommen. Mündliche Nebenabreden mit dem Vermittler "
    "sind für niemanden bindend.\n\n"
    "Ich/Wir bestätige/n, dass mir/uns das Exposé, die Verträge und die Risikohinweise ausgehändigt wurden. Der "
    "Zustand der Immobilie und die Baubeschreibung sind mir/uns bekannt. Meine/Unsere Angaben in der Selbstauskunft "
    "sind Grundlage der Finanzierung und treffen zu.";

constexpr char unterlagenTitel[] = "Übergebene Unterlagen";
constexpr char unterlagenIntro[] = "Nachfolgende Unterlagen habe ich erhalten";
constexpr const char* unterlagen[] = {
    "Teilungserklärung mit Baubeschreibung erhalten am _____________________________",
    "Exposé erhalten am _____________________________",
    "________________________________________________________ erhalten am _____________________________",
    "Besichtigung der Wohnung am  _____________________________",
    "Besichtigung der Wohnung wurde vom Erwerber nicht gewünscht",
};

constexpr char risikenTitel[] = "Folgende Risiken waren Gesprächsinhalt und der Kunde nimmt diese in Kauf";
constexpr const char* risiken[] = {
    "Minderung oder Ausfall von Mieteinnahmen - Mietschutzpolice",
    "Eventuell starke Schwankungen hinsichtlich der Immobilienbewertung",
    "Abschreibungsschwankungen bei geänderter Steuergesetzgebung",
    "Verlust von Steuerersparnissen bei geänderten Gegebenheiten (z.B. Arbeitslosigkeit)",
    "Chancen und Risiken beim Wiederverkauf",
};

constexpr char hinweiseTitel[] =
    "Darüberhinaus wurde der Kunde in verständlicher Form vom Vermittler auf folgende Punkte hingewiesen";
constexpr const char* hinweise[] = {
    "Gebühren, Kosten (z.B. Agio, ggf. laufende Kosten)",
    "Prospektangaben (Chancen, Risiken, steuerliche Hinweise und Auswirkungen, Bedingungen)",
    "Art und Zustand der Immobilie",
    "Instandhaltungsrücklagen für spätere Renovierungen",
    "Tilgungsmöglichkeiten innerhalb von Zinsbindungsfristen (Sondertilgungen)",
};

struct Erfahrung {
    const char* ersteZeile;  ///< Beside the check box.
    const char* fortsetzung;
};
constexpr Erfahrung erfahren = {
    "Sie haben bereits in der Vergangenheit die erforderlichen Kenntnisse und Erfahrungen mit der Immobilie als "
    "Kapitalanlage erworben.",
    "Die Kapitalanlage ist somit nach dem Begriff des Gesetzgebers angemessen. Der Vermittler wird Sie dennoch im "
    "erforderlichen Umfang über die Chancen, Eigenschaften und Risiken informieren.",
};
constexpr Erfahrung unerfahren = {
    "Sie haben bislang noch keine Erfahrungen und Kenntnisse mit der Kapitalanlage in Immobilien. Wir weisen Sie "
    "darauf hin, dass Sie daher ",
    "bislang noch nicht über Erfahrungen und Kenntnisse verfügen, um Risiken allein aufgrund Ihrer praktischen "
    "Erfahrungen  und Kenntnisse beurteilen zu können. Der Vermittler wird Sie im erforderlichen Umfang über die "
    "Eigenschaften und Risiken informieren.\n"
    "Sie wünschen dennoch eine Kapitalanlage in Immobilien.",
};

constexpr char bestaetigung[] =
    "Die Parteien bestätigen mit ihren Unterschriften den Gesamtinhalt sowie die getroffenen Aussagen innerhalb diese "
    "Protokolls\n"
    "und zusätzlich den Umstand, je ein unterschriebenes Exemplar des Protokolls erhalten zu haben.";
constexpr const char* unterschriftenKunden[] = {"Ort, Datum", "Unterschrift", "Unterschrift"};
constexpr const char* unterschriftenVermittler[] = {"Ort, Datum", "Name Vermittler", "Unterschrift Vermittler"};

}  // namespace text

// ---- Layout ----

constexpr float secondColumnX = 240;
constexpr float boxInset = 2.75;
constexpr float boxHeight = 24;

}  // namespace

void CBeratungsprotokoll::Pdf() {
    SetGeometry(33, 8);
    BeginPage(798);
    UseFont(FontBold, FontSize + 4);
    PrintAbsatzAb(LeftX - 3, std::string(text::titel) + (Immobilie->Selbstnutzer() ? "" : text::alsKapitalanlage), 3);

    PrintGespraech();
    PrintGespraechspartner();
    PrintAbschnitt(text::gespraeche, 2.5);
    Tabellenzeile2();
    nl(9);
    FitAbove(AboveFooter, [this] {
        PrintObjekt();
        PrintAufklaerung();
    });
    PdfPageFooter();
    PdfSeite2();
}

void CBeratungsprotokoll::PdfSeite2() {
    BeginNextPage(738);
    FitAbove(AboveFooter, [this] {
        PrintAbschnitt(text::vorbehaltTitel, 2);
        PrintAbsatz(text::vorbehalt, 3);
        PrintUnterlagen();
        PrintUnterschriftszeile(text::unterschriftenKunden, 3);

        PrintAbschnitt(text::risikenTitel, 2);
        PrintChoices(text::risiken, 1.5, 3);
        PrintAbschnitt(text::hinweiseTitel, 2);
        PrintChoices(text::hinweise, 1.5, 1.5);
        PrintErfahrung();

        PrintAbsatz(text::bestaetigung, 7);
        PrintUnterschriftszeile(text::unterschriftenKunden, 6);
        PrintUnterschriftszeile(text::unterschriftenVermittler, 0);
    });
    PdfPageFooter();
}

void CBeratungsprotokoll::PrintGespraech() {
    if (!Immobilie->Folgeberatungen) {
        PrintAbschnitt(text::gespraech, 2.5);
        ShowChoice(text::erstgespraech, LeftX);
        ShowChoice(text::folgeberatung, 120);
        ShowLeft(text::beginn, secondColumnX);
        ShowLeft(text::ende, 392);
        nl(3);
    }
    PrintAbschnitt(text::ortTitel, 2.5);
    const float placeX[] = {LeftX, 90, 205, 275};
    for (std::size_t i = 0; i < std::size(placeX); ++i) ShowChoice(text::orte[i], placeX[i]);
    ShowChoice(Schreiblinie(44), 353);
    nl(3);
}

void CBeratungsprotokoll::PrintGespraechspartner() {
    PrintAbschnitt(text::partner, 2.5);
    const float lowest = PrintAnschriften({LeftX, 150}, {secondColumnX, 150}, Y - 6 * LineHeight);
    nl(7);
    // Addresses too long for their six lines push what follows down.
    Y = std::min(Y, lowest - LineHeight);
    ShowLeft(Schreiblinie(63), secondColumnX);
    PrintZeile(text::weiterePersonen, 3);
}

void CBeratungsprotokoll::PrintObjekt() {
    constexpr float parkingX = 340, priceX = 450;
    const CImmobilie& immo = *Immobilie;
    PrintAbschnitt(text::objekt, 0);
    ShowBold(immo.WohnflaecheTxt(), secondColumnX, parkingX);
    ShowBold(text::garagen, parkingX, priceX);
    ShowBold(text::kaufpreis, priceX, RightX);
    nl(2.5);

    ShowBetween(text::Flaeche(immo), secondColumnX, parkingX - 5);
    ShowBetween(immo.TextGaragenStellplaetze(), parkingX, priceX - 5);
    ShowBetween("EUR " + BetragOderLinie(immo.Kaufpreis(), 10), priceX, RightX);
    ShowParagraph(immo.BezeichnungEinheit(), LeftX, secondColumnX - LeftX - 5);

    const auto printUnlessEmpty = [this](float gap, const std::string& line) {
        if (!line.empty()) nl(gap);
        PrintAbsatz(line, 0);
    };
    // The customer reads what he buys.
    UseReadableSmallFont();
    printUnlessEmpty(1, immo.Zusatztext);
    printUnlessEmpty(1, immo.Strasse);
    printUnlessEmpty(2, PlzOrt(immo.Plz, immo.Ort));
    nl(3);
}

void CBeratungsprotokoll::PrintAufklaerung() {
    PrintAbschnitt(text::fragenTitel, 3);
    for (const char* frage : text::fragen) {
        ShowChoice("Ja", 460);
        ShowChoice("Nein", 490);
        ShowBetween(frage, LeftX, 455);
        nl(3);
    }
    PrintAbschnitt(text::anlageTitel, 2);
    PrintAbsatz(text::anlage, 3);
    PrintAbschnitt(text::ergebnisTitel, 2);
    PrintAbsatz(text::ergebnis, 0);
}

void CBeratungsprotokoll::PrintUnterlagen() {
    PrintAbschnitt(text::unterlagenTitel, 2);
    PrintZeile(text::unterlagenIntro, 2);
    PrintChoices(text::unterlagen, 2.5, 6.5);
}

void CBeratungsprotokoll::PrintErfahrung() {
    const auto print = [this](const text::Erfahrung& erfahrung, float gap) {
        ShowChoice(erfahrung.ersteZeile, LeftX);
        nl(1);
        ShowParagraph(erfahrung.fortsetzung, LeftX + 12, TextAreaWidth());
        nl(gap);
    };
    print(text::erfahren, 1.5);
    print(text::unerfahren, 2);
}

void CBeratungsprotokoll::PrintAbschnitt(std::string_view titel, float gap) {
    PDFBlueTitleLine();
    ShowBold(titel, LeftX, RightX);
    nl(gap);
}

void CBeratungsprotokoll::PrintChoices(std::span<const char* const> texts, float between, float gap) {
    for (const char* const& text : texts) {
        ShowChoice(text, LeftX);
        nl(&text == &texts.back() ? gap : between);
    }
}

void CBeratungsprotokoll::PrintUnterschriftszeile(std::span<const char* const, 3> captions, float gap) {
    const float columnX[] = {LeftX, 200, 380};
    for (float x : columnX) ShowLeft(Schreiblinie(33), x);
    nl(1);
    for (std::size_t i = 0; i < captions.size(); ++i) ShowLeft(captions[i], columnX[i]);
    nl(gap);
}

void CBeratungsprotokoll::PDFBlueTitleLine(bool) {
    constexpr int butt = 0, round = 1;
    const float bottom = Y - 3.5f, top = Y + 9.5f;
    PdfLib->setlinecap(round);
    PdfLib->setlinewidth(0.5);
    UseColor(230, 229, 255);
    FillBox(LeftX - boxInset, bottom, TextAreaWidth() + boxInset, 12.75);

    Linienfarbe(0, 0, 153);
    PdfLib->moveto(LeftX - 3, bottom);
    PdfLib->lineto(LeftX - 3, top);
    PdfLib->lineto(RightX, top);
    PdfLib->stroke();

    PdfLib->setlinewidth(1);
    PdfLib->setlinecap(butt);
    UseBlack();
}

void CBeratungsprotokoll::TraceBox(float x, float y, float width) {
    PdfLib->rect(x - boxInset, y - 8, width, boxHeight);
}

void CBeratungsprotokoll::Tabellenzeile(const std::string& text) {
    PdfLib->setlinewidth(0.5);
    SetTextfarbe(255, 255, 255);
    float x = LeftX;
    for (float width : {90, 90, 55}) {
        TraceBox(x, Y, width);
        x += width;
    }
    PdfLib->fill_stroke();
    UseBlack();
    PrintZeile(text, 3);
}

void CBeratungsprotokoll::Tabellenzeile2() {
    constexpr float groupWidth = 186, boxWidth = 80;
    const float firstRowY = Y - 2.5f * LineHeight;
    PdfLib->setlinewidth(0.5);
    for (int group = 0; group < 3; ++group) {
        float x = LeftX + group * groupWidth;
        for (const char* titel : text::gespraechsspalten) {
            ShowBold(titel, x, x + boxWidth);
            for (float y : {firstRowY, firstRowY - boxHeight}) TraceBox(x, y, boxWidth);
            PdfLib->stroke();
            x += boxWidth;
        }
    }
}
