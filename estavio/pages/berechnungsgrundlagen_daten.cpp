/*
 * Builds the tables of the buyers and of the object as lists of strips, each with a height and a
 * function that prints it later. Printing, measuring and splitting all start from the same strip
 * list, so the heights agree with what is drawn. When a strip is printed, the cursor is on its
 * last baseline, and strips of several lines count upwards from there. The print functions refer
 * to the page and some to the buyers' data, which must therefore outlive the strips.
 */
#include "estavio/pages/berechnungsgrundlagen_daten.h"

#include <algorithm>
#include <array>
#include <utility>

#include "estavio/pages/annahmen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/pdf_block.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

// The columns, from the left edge of the text.
constexpr float adresseX = 75;
constexpr float adresseWidth = 160;
constexpr float merkmalX = 240;
constexpr float merkmalWertX = 350;
constexpr float objektWertX = 220;

/// The years around the purchase whose incomes are listed.
constexpr double jahreVorKauf = 6;
constexpr double jahreNachKauf = 30;

// `KeepWithNext` ties the strip to the one after it, so a group holds together until `AddGap`.
void Add(PDFStrips& strips, float height, std::function<void()> print) {
    strips.push_back({.Height = height, .Print = std::move(print), .KeepWithNext = true});
}

/// Ends what is kept together on a sheet.
void AddGap(PDFStrips& strips, const CPDF& page) {
    // Prints nothing and does not set `KeepWithNext`, so a sheet may end here.
    strips.push_back({.Height = page.LineHeight});
}

void AddTitle(PDFStrips& strips, PDFBlock* block, const char* title) {
    PDFRow row;
    row.Type = PDFROW_TITLE_LINE;
    row.Text = title;
    row.Block = block;
    // The height is asked for only after type, text and block are set. The function keeps its own
    // copy of the row.
    Add(strips, row.Height(), [row] {
        // A row moves the cursor down itself.
        row.Block->Page->Y += row.Height();
        row.Print();
    });
}

/// How far the last line of a wrapped text in the normal font lies below its first.
float Overhang(CPDF& page, const std::string& text, float width, float fontSize) {
    // The font has to be set before measuring, and it stays set afterwards. With size 10 a boxed
    // height of 34 gives 24, and a single line of height 10 gives 0.
    page.UseFont(page.FontNormal, fontSize);
    return std::max(page.GetHeightWhenShowBoxed(text, 0, 0, width, "left") - fontSize, 0.0f);
}

void AddSatz(PDFStrips& strips, CPDF& page, const std::string& satz, float height, float fontSize) {
    // The sentence is copied, as the caller's string may be gone when the strip is printed.
    Add(strips, height, [&page, satz, fontSize] {
        page.UseFont(page.FontNormal, fontSize);
        page.ShowFitted(satz, page.LeftX, page.Y, page.RightX - page.LeftX);
    });
}

// ---- The buyers ----

void PrintMerkmale(CPDF& page, const CErwerber& erwerber, float y) {
    const CDatum& geboren = erwerber.Person.Geburtsdatum;
    const CMoney& kinder = erwerber.Steuerdaten.Kinder;
    const std::pair<const char*, std::string> merkmale[] = {
        {"Geburtsdatum", geboren.Long() > 0 ? geboren.Text() : ""},
        {"Familienstand", erwerber.GetFamilienstand(0, 0)},
        {"Güterstand", erwerber.GetGueterstand()},
        {"unterhaltspfl. Kinder", kinder > 0 ? kinder.ShortText() : ""},
    };
    for (const auto& [name, wert] : merkmale) {
        // A missing entry takes no line; the next one moves up.
        if (wert.empty()) continue;
        page.UseFont(page.FontBold);
        page.ShowLine(name, page.LeftX + merkmalX, y, PDF_LEFT);
        page.UseFont(page.FontNormal);
        page.ShowLine(wert, page.LeftX + merkmalWertX, y, PDF_LEFT);
        // Closer than the normal lines, but never less than the font size: with size 10, a line
        // height of 16 gives 12.8, and one of 11.5 gives 10 instead of 9.2.
        y -= std::max(0.8f * page.LineHeight, page.FontSize);
    }
}

/// Four lines, or more where the address needs them.
void AddPersonalien(PDFStrips& strips, CPDF& page, const CErwerber& erwerber) {
    const std::string adresse = PdfErwerberText(erwerber.GetAdresse());
    // The distance from the first baseline to the last. At a line height of 16 it is 48 for the
    // four lines; an address that hangs down by 60 makes it 64.
    const float below = std::max(3 * page.LineHeight, Overhang(page, adresse, adresseWidth, page.FontSize) + 4);
    Add(strips, page.LineHeight + below, [&page, &erwerber, adresse, below] {
        const float y = page.Y + below;
        page.UseFont(page.FontBold);
        page.ShowLine("Erwerber", page.LeftX, y, PDF_LEFT);
        page.UseFont(page.FontNormal);
        page.ShowBoxed(adresse, page.LeftX + adresseX, y, adresseWidth, "left", "");
        PrintMerkmale(page, erwerber, y);
    });
}

void PrintEinkommenszeile(CPDF& page, int font, const std::array<std::string, 4>& zeile) {
    constexpr float columns[] = {0, adresseX, merkmalX, merkmalWertX};
    page.UseFont(font);
    for (std::size_t i = 0; i < zeile.size(); ++i) page.ShowLeft(zeile[i], page.LeftX + columns[i]);
}

std::string KirchensteuerText(const CEinkommen& zeile) {
    const std::string satz = zeile.GetKichensteuersatzHTML();
    // Only the exact word "Keine" is put in lower case, to suit a table cell.
    return satz == "Keine" ? "keine" : PdfText(Replaced(satz, "&nbsp;", ""));
}

void AddEinkommen(PDFStrips& strips, CEstavioPDF& page, const CSteuerdaten& daten) {
    const int kaufjahr = page.Immobilie->Kauf.Jahr;
    // For a purchase in 2024 the bounds are 2018 and 2054.
    const auto jahre = Jahre(ToInt(kaufjahr - jahreVorKauf), ToInt(kaufjahr + jahreNachKauf));
    Add(strips, page.LineHeight, [&page] {
        PrintEinkommenszeile(page, page.FontBold, {"ab Jahr", "zu verst. Einkommen", "Besteuerung", "Kirchensteuer"});
        page.Rule(page.LeftX, page.RightX, page.Y - 3, page.SchmaleTitellinien ? 0.5 : 1);
    });
    // A copy of the heading strip just added, taken before further strips follow. All income lines
    // share it.
    const auto kopf = std::make_shared<const PDFStrip>(strips.back());

    for (int jahr : jahre) {
        // Only years for which an income was entered get a line.
        if (!daten.IstEingegebenesEinkommensjahr(jahr)) continue;
        Add(strips, page.LineHeight, [&page, &daten, jahr] {
            const CEinkommen zeile = daten.GetEinkommen(jahr);
            PrintEinkommenszeile(page, page.FontNormal,
                                 {std::to_string(jahr), zeile.Einkommen.Text(CMoney::DashesWithZero) + " EUR",
                                  zeile.GetSteuertabelleHTML(), KirchensteuerText(zeile)});
        });
        strips.back().Heading = kopf;
    }

    // The first sentence keeps a full line's distance from the table; `exchange` then lowers the
    // step for the rest. With a line height of 16 and size 10 the heights are 16, 9, 9, in a font
    // of size 8.
    float step = page.LineHeight;
    for (int jahr : jahre)
        if (const std::string satz = daten.EinkommenssteigerungSatz(jahr); !satz.empty())
            AddSatz(strips, page, PdfText(satz), std::exchange(step, page.FontSize - 1), page.FontSize - 2);
}

void AddDurchschnittssatz(PDFStrips& strips, CPDF& page, CErwerber& erwerber) {
    for (const std::string& satz :
         {"Konkrete Angaben zum Einkommen von " + erwerber.Person.GetName() + " liegen nicht vor.",
          "Es wird von einem Durchschnittssteuersatz in Höhe von " + erwerber.Steuerdaten.Steuerprogression.Text(2) +
              " % ausgegangen."})
        AddSatz(strips, page, satz, page.LineHeight, page.FontSize);
}

// ---- The object ----

/// A label and its value, `gap` below the line before. A long value wraps.
void AddAngabe(PDFStrips& strips, CPDF& page, const std::string& name, const std::string& wert, float gap,
               float smaller = 0) {
    const float fontSize = page.FontSize - smaller;
    const float width = page.RightX - page.LeftX - objektWertX;
    const float below = Overhang(page, wert, width, fontSize);
    // With a gap of 16 and a value whose last line lies 24 below its first, the strip is 40 high.
    // Label and first line stand at `Y` + 24, the last line at `Y`. The capture copies the
    // strings, since callers pass temporaries.
    Add(strips, gap + below, [=, &page] {
        page.UseFont(page.FontBold);
        // Ends 5 before the value's column, so a long label cannot run into it.
        page.ShowFitted(name, page.LeftX, page.Y + below, objektWertX - 5);
        page.UseFont(page.FontNormal, fontSize);
        page.ShowBoxed(wert, page.LeftX + objektWertX, page.Y + below, width, "left", "");
    });
}

void AddLage(PDFStrips& strips, CPDF& page, const CImmobilie& immo) {
    if (const std::string objekt = immo.BezeichnungEinheit(); !objekt.empty())
        AddAngabe(strips, page, "Objekt", objekt, page.LineHeight);
    // The empty label puts this text under the object's name in the value column. Parts that are
    // missing take no space.
    if (!immo.Zusatztext.empty()) AddAngabe(strips, page, "", immo.Zusatztext, page.FontSize - 1, 2);
    if (!immo.Strasse.empty()) AddAngabe(strips, page, "", immo.Strasse, page.FontSize);
    // Trimmed, because with neither postcode nor town the blank between them would remain and
    // print an empty line.
    if (const std::string ort = Trimmed(immo.Plz + " " + immo.Ort); !ort.empty())
        AddAngabe(strips, page, "", ort, 2 * page.FontSize);
}

void AddFlaechen(PDFStrips& strips, CPDF& page, const CImmobilie& immo) {
    const std::string zimmer = immo.Zimmer != 0 ? immo.Zimmer.ShortText() + " Zimmer, " : "";
    // An area that was never given is not printed as an empty one.
    if (immo.Wohnflaeche != 0)
        AddAngabe(strips, page, zimmer + immo.WohnflaecheTxt(), PdfText(WohnflaecheMitEigennutzung(immo)),
                  1.5f * page.LineHeight);
    if (immo.Grundflaeche != 0)
        AddAngabe(strips, page, "Grundfläche", immo.Grundflaeche.Text(2) + " m²", page.LineHeight);
}

std::string OderStandard(const std::string& caption, const char* standard) {
    return caption.empty() ? standard : caption;
}

void AddTermine(PDFStrips& strips, CPDF& page, const CImmobilie& immo) {
    const auto add = [&](const std::string& name, const CDatum& tag) {
        AddAngabe(strips, page, name, tag.Text(), page.LineHeight);
    };
    const CDatum ersteRate = immo.GetBeginnKaufpreisratenzahlung();
    // If payment begins on the day of purchase, the notary's date is labelled "Kauf" and no
    // separate purchase line follows. Otherwise both dates appear, as "Notartermin" and "Kauf".
    const bool abKauf = ersteRate == immo.Kauf;
    if (immo.Notar.IsValid()) add(abKauf ? "Kauf" : "Notartermin", immo.Notar);
    if (!abKauf) add("Kauf", immo.Kauf);
    add("Beginn der Kaufpreis(raten)zahlung", ersteRate);
    if (immo.FertigstellungZeigen())
        add(OderStandard(immo.FertigstellungsBezeichnung, "Fertigstellung"),
            immo.DatumFuer(CImmobilie::AbFertigstellung));
    // For owners who live there themselves it is "Bezug", even if another caption was given.
    add(immo.Selbstnutzer() ? "Bezug" : OderStandard(immo.BezugsBezeichnung, "Bezug / Vermietung"),
        immo.DatumFuer(CImmobilie::AbBezug));
}

}  // namespace

PDFStrips BerechnungsgrundlagenErwerberStrips(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    PDFStrips strips;
    AddTitle(strips, block, "Persönliche Angaben");
    for (CErwerber* erwerber : page.Immobilie->Erwerber.Leading()) {
        AddPersonalien(strips, page, *erwerber);
        // A buyer has either the two sentences on the average rate or the table of incomes, never
        // both.
        if (erwerber->Steuerdaten.HatDurchschnittssatz())
            AddDurchschnittssatz(strips, page, *erwerber);
        else
            AddEinkommen(strips, page, erwerber->Steuerdaten);
        // The gap after each buyer is where a sheet may end; the title stays with the first buyer.
        AddGap(strips, page);
    }
    return strips;
}

void BerechnungsgrundlagenErwerberPrint(PDFBlock* block) {
    PrintStrips(*block->Page, BerechnungsgrundlagenErwerberStrips(block));
}

float BerechnungsgrundlagenErwerberHeight(PDFBlock* block) {
    // Builds the strips anew just to add up their heights; nothing is printed.
    return StripsHeight(BerechnungsgrundlagenErwerberStrips(block));
}

PDFStrips BerechnungsgrundlagenImmobilienStrips(PDFBlock* block) {
    CEstavioPDF& page = *block->Page;
    PDFStrips strips;
    AddTitle(strips, block, "Immobiliendaten");
    AddLage(strips, page, *page.Immobilie);
    AddFlaechen(strips, page, *page.Immobilie);
    AddTermine(strips, page, *page.Immobilie);
    // Ends the group: everything from the title to the last date is tied together.
    AddGap(strips, page);
    return strips;
}

void BerechnungsgrundlagenImmobilienPrint(PDFBlock* block) {
    PrintStrips(*block->Page, BerechnungsgrundlagenImmobilienStrips(block));
}

float BerechnungsgrundlagenImmobilienHeight(PDFBlock* block) {
    return StripsHeight(BerechnungsgrundlagenImmobilienStrips(block));
}
