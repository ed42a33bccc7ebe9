/*
 * Lays out the asset-growth analysis of a property as one PDF page. Pdf settles the threshold for
 * the yield, computes both yields once and shares them between the blocks for the balance, the
 * yield analysis and the footnotes, which go to the top, centre and bottom. Barwertanalyse writes
 * the footnote marks into its sentences while Fussnoten numbers the notes on its own, so their
 * conditions have to be changed together. The other methods rely on the check for a property at
 * the start of Pdf.
 */
#include "estavio/pages/vermoegenszuwachs.h"

#include "estavio/pages/vermoegensrechnung.h"
#include "estavio/pdf/pdf_block.h"
#include "estavio/property/immobilie.h"
#include "shared/global.h"

namespace {

constexpr const char* einzug = "    ";

Vermoegensrechnung::Form GewaehlteForm() {
    const bool einfach = CGlobal().GetZahl("ESTAVIO Vermoegenszuwachsbetrachtung einfach") != 0;
    return einfach ? Vermoegensrechnung::PdfEinfach : Vermoegensrechnung::Pdf;
}

/// A text in a font that is `groesser` points above the page's.
void AddText(PDFBlock& block, const std::string& text, float groesser) {
    block.AddRow(text, false, block.Page->FontSize + groesser, "left");
}

void AddFussnote(PDFBlock& block, int nummer, const std::string& text) {
    // A negative row takes space back, here half a row between two notes. The first has none above
    // it.
    if (nummer > 1) block.AddBlankRow(-0.5);
    AddText(block, Format("%d)", nummer), -4);
    // Back to the line of the number, which then stands a little higher than the text.
    block.AddBlankRow(-0.9);
    AddText(block, einzug + text, -2);
}

}  // namespace

struct CVermoegenszuwachs::Renditen {
    Kapitalverzinsung ohneKosten;
    Kapitalverzinsung mitKosten;  ///< Counting the "vertraute Kosten" as paid anyway.

    // Comparing doubles exactly works here: without familiar costs both searches get the same
    // payments and so yield the same rates.
    bool Verschieden() const { return mitKosten.Mittel() != ohneKosten.Mittel(); }
    /// The second rate is worth a mention from `schwelle` on, unless the first is already too high to be named.
    bool ZweiteAb(double schwelle) const {
        // With a threshold of 4, rates of 3.2 and 4.5 bring in the second; with 19 as the first
        // rate it is left out.
        return mitKosten.Mittel() >= schwelle && Verschieden() && !ohneKosten.UeberHoechstwert();
    }
};

void CVermoegenszuwachs::Pdf() {
    if (!Immobilie) return;
    // Written back to the property because Barwertanalyse and Fussnoten read the threshold there.
    // It has to be above 0, since a yield that could not be found has a mean of 0 and would
    // otherwise be printed.
    if (!(Immobilie->BarwertAb > 0)) Immobilie->BarwertAb = Vermoegensrechnung::UeblicheSchwelle;
    const Vermoegensrechnung rechnung(*Immobilie, GewaehlteForm());
    const Renditen renditen{rechnung.Verzinsung(), rechnung.VerzinsungMitVertrautenKosten()};

    LineHeight = 20;
    BeginPage(700);
    PrintTitel();
    if (!Immobilie->NurBarwertanalyse) PrintEinleitung();

    // When only the yield is wanted, an empty block takes the place of the balance.
    PDFBlock bilanz = Immobilie->NurBarwertanalyse ? PDFBlock(this) : Bilanz(rechnung);
    PDFBlock analyse = Barwertanalyse(renditen);
    PDFBlock fussnoten = Fussnoten(rechnung, renditen);
    PDFPrintBlock seite;
    seite.AddBlock(bilanz, PDFBLOCK_TOP);
    seite.AddBlock(analyse, PDFBLOCK_CENTER);
    seite.AddBlock(fussnoten, PDFBLOCK_BOTTOM);
    seite.Print();
    PdfPageFooter();
}

bool CVermoegenszuwachs::MitEigennutzung() const {
    return Immobilie->AnteilSelbstgenutzt() != 0;
}

void CVermoegenszuwachs::PrintTitel() {
    UseFont(FontBold, FontSize + 10);
    ShowCentered("Vermögenszuwachsbetrachtung", HCenter());
    UseFont(FontNormal);
    nl(2);
}

void CVermoegenszuwachs::PrintEinleitung() {
    UseFont(FontNormal, 18);
    ShowParagraph(Immobilie->RAPText1(), LeftX, TextAreaWidth());
    // The end of the paragraph has to be read before the next text moves it. The raised 1 placed
    // there refers to the first footnote.
    const auto ende = static_cast<float>(PdfLib->get_value("textx"));
    UseFont(FontNormal, 8);
    ShowLine("1", ende, Y + 6, PDF_LEFT);
    UseFont(FontNormal);
    nl(1);
}

PDFBlock CVermoegenszuwachs::Bilanz(const Vermoegensrechnung& rechnung) {
    PDFBlock block(this);
    for (const auto& [text, betrag, anmerkungen] : rechnung.Zeilen()) {
        block.AddRow(text, betrag);
        for (const std::string& anmerkung : anmerkungen) {
            block.AddBlankRow(-0.3);
            AddText(block, anmerkung, -2);
        }
    }
    block.AddLine();
    const Vermoegensrechnung::Zeile ergebnis = rechnung.Ergebnis();
    block.AddRow(ergebnis.text, ergebnis.betrag);
    block.AddMoneyDoubleLine();
    return block;
}

PDFBlock CVermoegenszuwachs::Barwertanalyse(const Renditen& renditen) {
    const bool erste = renditen.ohneKosten.Mittel() >= Immobilie->BarwertAb;
    const bool zweite = renditen.ZweiteAb(Immobilie->BarwertAb.Value());
    const bool kostenBenannt = !Immobilie->VKText.empty();

    PDFBlock block(this);
    const auto addEinzelwerte = [&](const Kapitalverzinsung& verzinsung) {
        if (!verzinsung.UeberHoechstwert()) AddText(block, verzinsung.EinzelwerteSatz(), 2);
    };
    if (erste || zweite) block.AddRow("Barwertanalyse", true, FontSize + 10, "center");
    if (erste) {
        AddText(block, renditen.ohneKosten.Satz(), 8);
        AddText(block, Kapitalverzinsung::MethodenSatz(MitEigennutzung() ? "²" : ""), 2);
        addEinzelwerte(renditen.ohneKosten);
    }
    if (zweite) {
        // The costs take ³ only if the first analysis has already used ² for own use; otherwise
        // they are the first to be marked after note 1.
        const char* marke = erste && MitEigennutzung() ? "³" : "²";
        if (erste) block.AddBlankRow(1);
        AddText(block, renditen.mitKosten.SatzMitVertrautenKosten(kostenBenannt ? marke : ""), 8);
        // The method is explained once, so the second analysis does it only when the first is
        // missing.
        if (!erste) AddText(block, Kapitalverzinsung::MethodenSatz(MitEigennutzung() && kostenBenannt ? "³" : ""), 2);
        addEinzelwerte(renditen.mitKosten);
    }
    return block;
}

PDFBlock CVermoegenszuwachs::Fussnoten(const Vermoegensrechnung& rechnung, const Renditen& renditen) {
    // The footnote on the costs comes second or, when own use is the first to be mentioned, third.
    const double schwelle = Immobilie->BarwertAb.Value();
    // With own use, the costs come first when the first yield is below the threshold and its
    // analysis therefore missing. At a threshold of 4, yields of 3 and 5 make the costs note 2 and
    // own use note 3; yields of 5 and 6 reverse the two.
    const bool kostenZuerst = MitEigennutzung() ? renditen.Verschieden() && renditen.ohneKosten.Mittel() < schwelle
                                                : renditen.ZweiteAb(schwelle);
    const bool kostenZuletzt = !kostenZuerst && renditen.ZweiteAb(schwelle);
    const std::string kosten = Immobilie->VKText.empty() ? "" : "Ohne " + Immobilie->VKText;

    PDFBlock block(this);
    int nummer = 0;
    // The costs have two places in the list, of which at most one is filled. Empty texts are
    // skipped without using up a number, so the notes stay numbered without gaps.
    for (const std::string& text :
         {rechnung.Fussnote(std::string("<br>") + einzug), kostenZuerst ? kosten : "",
          std::string(MitEigennutzung() ? Vermoegensrechnung::FussnoteEigennutzung : ""), kostenZuletzt ? kosten : ""})
        if (!text.empty()) AddFussnote(block, ++nummer, text);
    block.AddBlankRow(1);
    return block;
}
