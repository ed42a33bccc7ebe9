// What holds for every HTML page.

#include <gmock/gmock.h>

#include <functional>
#include <regex>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/api/page_kinds.h"
#include "estavio/financing/darlehen.h"
#include "estavio/pages/immotabelle.h"
#include "estavio/property/erwerber.h"
#include "estavio/tax/werbungskosten.h"
#include "platform/desktop/files.h"
#include "shared/feld.h"
#include "shared/global.h"
#include "tests/support/database_test.h"
#include "tests/support/estavio/crowded_property.h"
#include "tests/support/estavio/example_property.h"
#include "tests/support/html_check.h"
#include "tests/support/pdf_check.h"

namespace {

using namespace ::testing;
using I = CImmobilie;

// A page of the calculation, held as a callable so that one loop can print pages whose writers
// take different arguments. The property is passed by non-const reference because printing may
// change it, and several tests below are about just that.
struct Seite {
    const char* name;
    std::function<void(CImmobilie&)> drucken;
    // Checked in both directions: a page marked false must show none of the user's texts. The mark
    // therefore has to be changed once such a page starts to print one.
    bool zeigtTexte = true;  ///< It prints at least one text that a user wrote.
};

// Turns a writer of CImmobilie into a function of the property alone. The writer gets 0 as its
// first argument and then the bound ones, so Mit(&I::SteuerlicheBetrachtungDrucken, 2035) calls
// SteuerlicheBetrachtungDrucken(0, 2035).
template <class Writer, class... Arguments>
auto Mit(Writer writer, Arguments... arguments) {
    // The capture is by value because the lambda is stored in the table and runs long after Mit
    // has returned.
    return [=](CImmobilie& immo) { (immo.*writer)(0, arguments...); };
}

// The tests loop over this table, so a new page needs only a new row to be covered. The tax page
// stands here twice, once for each of two years, so that its own state is also tested from one
// year to the other.
const Seite seiten[] = {
    {"Deckblatt", Mit(&I::DeckblattDrucken)},
    {"Berechnungsgrundlagen", Mit(&I::BerechnungsgrundlagenDrucken)},
    {"Kurzbetrachtung", Mit(&I::KurzbetrachtungDrucken)},
    {"Kosten", Mit(&I::KostenDarlehensbedarfDrucken)},
    {"Bemessungsgrundlagen", Mit(&I::BemessungsgrundlagenDrucken)},
    {"Steuer2024", Mit(&I::SteuerlicheBetrachtungDrucken, 2024)},
    {"Steuer2035", Mit(&I::SteuerlicheBetrachtungDrucken, 2035)},
    {"Tabellen", Mit(&I::TabellenDrucken, 0)},
    {"Gesamttabelle", Mit(&I::GesamtTabelleDrucken)},
    {"Prognose", Mit(&I::PrognoseberechnungDrucken)},
    {"Fondsverlauf", Mit(&I::InvestmentfondsverlaufDrucken)},
    {"Grafiken", Mit(&I::GrafikenDrucken)},
    {"WerZahltWas", Mit(&I::WerZahltWasDrucken), false},
    {"Vermoegenszuwachs", Mit(&I::VermoegenszuwachsbetrachtungDrucken)},
    {"Hinweise", Mit(&I::HinweiseDrucken)},
    {"Rentenprogramm", Mit(&I::RAPDrucken)},
    {"Partnertabelle", Mit(&I::XRQTabelleDrucken), false},
    {"Partnerkonzept", Mit(&I::XRQDrucken, 1)},
};

class AlleSeiten : public DatabaseTest {
protected:
    // The base class goes first, as the example is stored in the database that it sets up. Only
    // the id is kept, and each property is loaded anew from it.
    void SetUp() override {
        DatabaseTest::SetUp();
        id_ = StoreExampleProperty();
    }

    /// The example with every row and column that a page can have.
    std::unique_ptr<CImmobilie> Volle() const {
        auto immo = LoadExampleProperty(id_);
        AddEveryBuildingPart(*immo);
        immo->AnzahlGarage = 1;
        immo->KpGarage = immo->ZusatzKosten = immo->IF_EinmaligeEinzahlung = 1'000;
        immo->XRQSetInvestmentfondsModell(1);
        immo->RAPEnde = immo->RAPInvestmentfonds.Fondsende = CDatum(31, 12, 2040);
        immo->RAPRentenJahre = 20;
        for (const CITabellenSpalte& spalte : immo->TabellenSpalten) immo->addCSpalte(spalte.Name.c_str());

        // Only the last loan becomes one that is repaid at maturity and has a contribution.
        // Verflochtene() later changes the sum of this same loan.
        CDarlehen& endfaellig = *immo->Darlehen.back();
        endfaellig.SetTilgungsart(TILGUNGSART_ENDFAELLIG);
        endfaellig.Beitrag = 2'400;
        return immo;
    }

    /// Its pages share all the state there is: the buyers carry losses forward, and a fund that takes the surpluses
    /// and sizes its own deposit repays the main loan. The tables begin after the purchase.
    std::unique_ptr<CImmobilie> Verflochtene() const {
        // It builds on Volle(), so whatever is added there is part of this property too.
        auto immo = Volle();
        for (CErwerber& erwerber : immo->Erwerber) erwerber.Steuerdaten.Einkommensjahre.front().Einkommen = 12'000;
        // The rents of the example go first, so that the single entry for 2025 is the only one
        // left.
        immo->Mieten.DeleteAll();
        CMietJahr miete;
        miete.Jahr = 2025;
        miete.Objekt = 1'700;
        immo->Mieten.AddMietJahr(miete);
        immo->Darlehen.back()->SetBrutto(5'000);
        immo->IF_Automatik = 1;
        immo->TabellenVon = 2027;
        return immo;
    }

    /// The PDF report with every page of the calculation.
    static std::string PdfText(CImmobilie& immo) {
        // The report holds a bare pointer to the property, which is fine here because the report
        // ends with this function. The result is plain text, so two reports can be compared as
        // strings.
        CEstavioPDF bericht;
        bericht.Immobilie = &immo;
        bericht.JahrVon = bericht.JahrBis = 2035;
        // The loop counts through the page kinds as integers, so a kind placed between Deckblatt
        // and Tilgungsplaene is printed without a change here.
        for (int art = page_kind::Deckblatt; art <= page_kind::Tilgungsplaene; ++art) bericht.Seiten.push_back(art);
        // The report owns the table through the shared pointer, and the reference is only used to
        // fill it. It gets one column for each column of the property, matched by name.
        CImmoTabelle& tabelle = *bericht.Tabellen.emplace_back(std::make_shared<CImmoTabelle>());
        for (const CSpalte& spalte : immo.Spalten) tabelle.Spalten.push_back({spalte.Spaltenname});
        return PdfCheck::Of(bericht).FlowingText();
    }

    /// A page as if it were the first, without a number, and with a digest of each chart in place of its path.
    static std::string Inhalt(const Seite& seite, CImmobilie& immo) {
        // Both settings are put back before each print, because a page printed earlier on the same
        // property may have changed them and the texts would then differ for that reason alone.
        immo.ErsteSeite = true;
        immo.SeitennummerDrucken = 0;
        std::string html = Printed(seite.drucken, immo);
        // Numbering is switched on again, so that a page printed afterwards with Printed() is not
        // affected by this call.
        immo.SeitennummerDrucken = 1;
        // Two prints of the same chart may lie in different files, so the path says nothing about
        // the picture. The hash of the file's bytes makes equal pictures compare equal and
        // different ones differ. A path whose file cannot be read stays in the text as it is.
        for (const std::string& pfad : ImagePaths(html))
            if (const auto bild = desktop::ReadFile(pfad))
                Replace(html, pfad, std::to_string(std::hash<std::string>()(*bild)));
        return html;
    }

private:
    unsigned id_ = 0;
};

// Writes through the column descriptions of a record: As<std::string>() gives access to the member
// itself, so the assignment changes the record. Columns of other types keep their values.
void SetTextColumns(CTabelle& record, const std::string& text) {
    for (const CFeld& feld : record.Columns())
        if (feld.type == CFeld::Text) feld.As<std::string>() = text;
}

// Text columns of the records are found through Columns(), so a new one is covered by itself. The
// members assigned by name further down have no such help, and a new text of that kind has to be
// added by hand.
void SetEveryText(CImmobilie& immo, const std::string& text) {
    SetTextsOfBases(immo, text.c_str());
    SetTextColumns(immo, text);
    for (const auto& darlehen : immo.Darlehen) SetTextColumns(*darlehen, text);
    for (CTexte& hinweis : immo.HinweisTexte) SetTextColumns(hinweis, text);
    for (CErwerber& erwerber : immo.Erwerber) {
        SetTextColumns(erwerber.Person, text);
        SetTextColumns(erwerber.Adresse, text);
    }
    for (int i = 0; i < I::ChartCount; ++i) immo.Grafik(i).Titel = immo.Grafik(i).Text = text;
    immo.BerechnungsNummer = immo.EkZusatztext = immo.AufwandMitOhneVK = immo.SanierungsBezeichnung = text;
    immo.RAPLvBezeichnung = immo.RAPHinweise = immo.RAPInvestmentfonds.Fondsbezeichnung = text;
    immo.addCSpalte(text.c_str());
    // These two values go into the global settings and not into the property, so they are set
    // through CGlobal.
    CGlobal().Set("ESTAVIO Vermittler im Haftungsausschluss", 1);
    CGlobal().Set("ESTAVIO Vermittler-Bezeichnung", text.c_str());
}

// The text holds a tag, which must arrive escaped, and the sequences %s and %n, which would be
// replaced or lost if the text were ever used as a format.
TEST_F(AlleSeiten, NoOutsideTextIsMarkupOrAFormat) {
    const auto immo = Volle();
    immo->FlaecheSelbstgenutzt = 20;
    // This needs an example with at least two buyers.
    immo->Erwerber[1]->Steuerdaten.Steuerprogression = 30;
    SetEveryText(*immo, "<script>x</script> 5%s%n");
    // This has to follow SetEveryText, because the line is appended to the text set there and the
    // check below expects both, one after the other.
    immo->Zusatzhinweis += "<br>Zweite Zeile";

    for (const Seite& seite : seiten) {
        SCOPED_TRACE(seite.name);
        const std::string html = Printed(seite.drucken, *immo);
        // One intact copy contains the word "script" twice. With three copies the page must
        // therefore contain it exactly six times, and a seventh would be one that came through raw
        // or only partly escaped.
        const int unversehrt = Occurrences(html, "&lt;script&gt;x&lt;/script&gt; 5%s%n");
        EXPECT_EQ(Occurrences(html, "script"), 2 * unversehrt);
        EXPECT_EQ(unversehrt > 0, seite.zeigtTexte);
    }
    // In this one text a line break is allowed and stays a tag, while the script tag before it is
    // escaped like everywhere else.
    EXPECT_THAT(Printed(&I::HinweiseDrucken, immo, 0), HasSubstr("5%s%n<br>Zweite Zeile"));
    // The PDF is not HTML, so there the text must appear as typed, and an entity would be visible
    // to the reader.
    EXPECT_THAT(PdfText(*immo), AllOf(HasSubstr("<script>x</script> 5%s%n"), Not(HasSubstr("&lt;"))));
}

// Each page is printed once on a fresh property and then again after every page of the table,
// itself included. Any difference means that the earlier page left something behind in the
// property.
TEST_F(AlleSeiten, NoPageDependsOnThePageBeforeIt) {
    for (const Seite& seite : seiten) {
        const std::string allein = Inhalt(seite, *Verflochtene());
        for (const Seite& davor : seiten) {
            const auto immo = Verflochtene();
            // Only the effect on the property counts here, so the returned text is dropped.
            Printed(davor.drucken, *immo);
            // Comparing inside EXPECT_TRUE keeps a failure short: it names the two pages instead
            // of writing out both texts in full.
            EXPECT_TRUE(Inhalt(seite, *immo) == allein) << seite.name << " after " << davor.name;
        }
    }
}

// A page that prints a number is counted: alone it is page 1 or later, and in a document of all pages no two share one.
TEST_F(AlleSeiten, EveryNumberedPageHasANumberOfItsOwn) {
    const std::regex nummer("Seite ([0-9]+)");
    // Collects all page numbers in the order in which they are printed. A page without a number
    // gives an empty list, and the loops below then have nothing to check for it.
    const auto nummern = [&](const std::string& html) {
        std::vector<int> gefunden;
        for (std::sregex_iterator it(html.begin(), html.end(), nummer), ende; it != ende; ++it)
            gefunden.push_back(std::stoi((*it)[1]));
        return gefunden;
    };
    // This one property is used for all pages, so its page counter runs on from page to page as in
    // a whole document.
    const auto dokument = Volle();
    std::vector<int> alle;
    for (const Seite& seite : seiten) {
        // A fresh property stands for a page printed alone.
        for (const int n : nummern(Printed(seite.drucken, *Volle()))) EXPECT_GT(n, 0) << seite.name;
        for (const int n : nummern(Printed(seite.drucken, *dokument))) {
            // Checked before the number is added, so a page that prints the same number twice
            // fails as well.
            EXPECT_THAT(alle, Not(Contains(n))) << seite.name << " repeats page " << n;
            alle.push_back(n);
        }
    }
}

// One property prints the report first and the pages afterwards, the other the pages first and the
// report last. Both print the pages in the same order, so any difference comes from the report.
TEST_F(AlleSeiten, ThePdfReportAndThePagesLeaveEachOtherAlone) {
    const auto htmlZuerst = Verflochtene(), pdfZuerst = Verflochtene();
    // Has to be taken before the loop, both as the first print on this property and as the
    // reference for the last line.
    const std::string pdfAllein = PdfText(*pdfZuerst);
    for (const Seite& seite : seiten)
        EXPECT_TRUE(Inhalt(seite, *pdfZuerst) == Inhalt(seite, *htmlZuerst)) << seite.name << " after the report";
    EXPECT_TRUE(PdfText(*htmlZuerst) == pdfAllein);
}

struct Karg {
    const char* name;
    bool mitGebaeude;
    bool vermietet;  ///< With an area and a rent; without an area the property counts as used by its owner.
};

// A property that leaves out what a user may leave out: no price of the land, no share, name or birth date of its
// buyer, no loan, no address, no name of the fund.
std::unique_ptr<CImmobilie> Karge(const Karg& art) {
    // What is not set here keeps the value that a new CImmobilie has, and that is the point: the
    // pages have to cope with those values.
    auto immo = std::make_unique<CImmobilie>();
    immo->Kauf = immo->Fertigstellung = immo->Bezug = CDatum(1, 1, 2025);
    // This is the price of the building alone; with mitGebaeude false the property has no price at
    // all.
    if (art.mitGebaeude) immo->KpAltbau = 150'000;
    if (art.vermietet) {
        immo->Wohnflaeche = 50;
        CMietJahr miete;
        miete.Jahr = 2025;
        miete.Objekt = 500;
        immo->Mieten.AddMietJahr(miete);
    }
    // The buyer exists, but nothing about them is filled in, so the pages must do without a name
    // or an age.
    immo->addErwerber(0);
    // Without an end of the build-up the partner concept prints nothing, and the search for bad
    // figures would pass there without having seen a page.
    immo->RAPEnde = immo->RAPInvestmentfonds.Fondsende = CDatum(31, 12, 2040);
    immo->RAPRentenJahre = 20;
    return immo;
}

/// A flat made through the C interface as an outside caller makes it, with its dates settled as an entry point
/// settles them.
template <void (*setzen)(int handle)>
std::shared_ptr<CImmobilie> Aussen() {
    // The setter is a template argument, so each use is a plain function without state and fits
    // into the list of flats below.
    const int handle = CreateProperty();
    SetPropertySData(handle, "Kauf", "01.03.2024");
    setzen(handle);
    CImmobilie* immo = api::handles::Find<CImmobilie>(handle);
    immo->TermineAbgleichen();
    // The deleter ignores the pointer and gives the property back through its handle, the way it
    // was created. A plain delete would go past the C interface and leave the handle behind.
    return {immo, [handle](CImmobilie*) { DeleteProperty(handle); }};
}

void MitPreis(int handle) {
    SetPropertyData(handle, "KpAltbau", 180'000);
}

// The rent has an area but no price, so figures that are a share of the price have nothing to
// refer to.
void MitMiete(int handle) {
    SetPropertyData(handle, "Wohnflaeche", 72);
    AddRentYear(handle, 2024, 700, 0, 0, 0, 0, 0, 0, 0, 0);
}

// AddLoan returns a handle of its own, and the loan's values are set through that one and not
// through the property's. Used alone, this gives a loan without any price.
void MitDarlehen(int handle) {
    const int loan = AddLoan(handle);
    SetLoanData(loan, "Brutto", 150'000);
    SetLoanData(loan, "NominalProzent", 3.5);
    SetLoanData(loan, "TilgungProzent", 2);
}

/// The README's example: an area, a price and a loan, but no rent, no buyer and no fund.
void WieImReadme(int handle) {
    SetPropertyData(handle, "Wohnflaeche", 72);
    MitPreis(handle);
    MitDarlehen(handle);
}

// Listed one by one and not as a range. Kaufvertragsdaten is skipped in the report of the sparse
// property and is checked here together with the other forms.
const std::vector<int> alleFormulare = {
    page_kind::Kaufvertragsdaten,   page_kind::Beratungsprotokoll,  page_kind::Einverstaendnis,
    page_kind::Gespraechsprotokoll, page_kind::Einbaukueche,        page_kind::Mietschutzpolice,
    page_kind::Objektsteckbrief,    page_kind::Vermittlungsauftrag, page_kind::Wohnungsabnahme,
    page_kind::Erstvermietung,      page_kind::TilgungInZwoelf,     page_kind::KFWEinwilligung};

/// Every sheet says "Seite k von N" with its own k and the document's N.
void ExpectCountedPages(const PdfCheck& pdf) {
    // Pages are counted from 1, so the loop variable is also the number that the sheet has to
    // show. A sheet without the word "Seite" is passed over.
    for (int seite = 1; seite <= pdf.PageCount(); ++seite) {
        const std::string text = pdf.Text(seite);
        if (text.find("Seite ") != text.npos) {
            EXPECT_THAT(text, HasSubstr(Format("Seite %d von %d", seite, pdf.PageCount())));
        }
    }
}

TEST_F(AlleSeiten, ASparsePropertyPrintsNoEmptyFigureAndNoFalseStatement) {
    // Each pattern describes output that must not occur, and the words beside it appear in the
    // failure. The patterns run over HTML source as well as plain text, hence the alternatives
    // with tags beside those with line ends. Lookaheads spare correct wording: "EUR ./." passes
    // the first pattern, while "EUR ." followed by a blank is reported.
    const struct {
        const char* was;
        std::regex muster;
    } faelle[] = {
        {"an amount missing after EUR", std::regex("EUR \\.(?!/)|EUR ,|EUR \\)|EUR <|EUR$")},
        {"a row with EUR and no figure", std::regex("[A-Za-zäöüß)] EUR (?![-0-9])(?!gerundet)|\\b20[0-9]{2} {2,}EUR")},
        {"a percentage without its figure", std::regex("(^|[^0-9,_]) (%|&#x25;)(?! Tilgung)")},
        {"a header line without its value",
         std::regex("(Erwerber|Objekt|che):? *(,(?! Finanzierung)|m²|m&sup2;|Anteil)")},
        {"a price part without its figure", std::regex("Grundstück( <|\\n|,)")},
        {"an unknown age", std::regex("Lebensalter (von|beträgt dann) 0 ")},
        {"a loan that is not there",
         std::regex("tilgungsfrei|Ablaufleistung einer|Ablaufleistung der Lebensversicherung vorgesehen")},
        {"an adviser without a name", std::regex("Berater: *<")},
        {"a fund without a name", std::regex(" -Anteile")},
        {"a heading without its section",
         std::regex(
             "Rentabilität</b>\\s*</td>\\s*</tr>\\s*</table>"
             "|Persönliche (Angaben|Daten)\\s+(Adresse\\s+Familienstand\\s+Jahr|Immobiliendaten)"
             "|(Investitionsphase|Nutzungsphase|Vermietungsphase)\\s+(\\([^)]*\\)\\s+)?"
             "(Nutzungsphase|Vermietungsphase|Bitte beachten)"
             "|Steuerrechnung für [0-9]{4}\\s+(Aufwand in|Seite|printed)"
             "|Kosten und Darlehensbedarf\\s+(Seite|printed)"
             "|Vermögenszuwachsbetrachtung\\s+(Ein [^.]*\\.\\s+1\\)\\s+)?(Überschuss\\s+)?1\\)"
             "|Objektdaten\\s+Kaufpreisaufteilung|Kaufpreise\\s+Mieterwartung|Mieterwartung\\s+Nebenkosten"
             "|Nebenkosten\\s+Seite"
             "|Kosten / "
             "[^<]*</b>\\s*</td>\\s*</tr>\\s*<tr[^>]*>\\s*<td[^>]*>\\s*<hr[^>]*>\\s*</td>\\s*</tr>\\s*</table>")},
        {"a cover for no one", std::regex("für\\s+(printed|überreicht)")},
        {"a year without a figure in its row",
         std::regex(
             "(^|\\n)20[0-9]{2}\\n20[0-9]{2}\\n|>\\s*20[0-9]{2}\\s*</td>(\\s*<td[^>]*>(\\s|&nbsp;)*</td>)*\\s*</tr>")},
        {"a chart's sentence that the figures contradict",
         std::regex("Kluft zwischen Miete und Kosten|Objektwert nach wenigen Jahren über")},
        {"a sum of a loan that is not there", std::regex("(^|[^0-9 ]) *€ x")},
        {"a blank where a form knows the value or leaves a line",
         std::regex(", ,|für ,|\\bam\\s+[.,]|Protokollierung am\\s+Erwerber|Wohnung\\s+\\.")},
    };
    // Reports the first hit of each pattern and goes on, so one run shows all kinds of gaps. The
    // excerpt begins 60 characters before the hit, or at the start of the text if the hit comes
    // earlier: a hit at 10 shows the text from 0.
    const auto pruefe = [&](const std::string& wo, const std::string& text) {
        for (const auto& fall : faelle) {
            std::smatch treffer;
            if (std::regex_search(text, treffer, fall.muster))
                ADD_FAILURE() << wo << ": " << fall.was << " in \""
                              << text.substr(std::max<long>(treffer.position() - 60, 0), 120) << "\"";
        }
    };
    // Gives a function that builds the flat, not the flat itself, and turns the result into a
    // shared pointer so that it fits beside the flats made through the C interface.
    const auto karg = [](Karg art) { return [art] { return std::shared_ptr<CImmobilie>(Karge(art)); }; };
    const std::pair<const char*, std::function<std::shared_ptr<CImmobilie>()>> flats[] = {
        {"a building without land", karg({"", true, false})},
        {"no price at all", karg({"", false, false})},
        {"a let building without land", karg({"", true, true})},
        {"the README's flat", Aussen<WieImReadme>},
        {"only a price", Aussen<MitPreis>},
        {"only a rent", Aussen<MitMiete>},
        {"only a loan", Aussen<MitDarlehen>},
    };
    for (const auto& [name, flat] : flats) {
        SCOPED_TRACE(name);
        for (const Seite& seite : seiten) {
            // Each page gets a new flat, so a value filled in by one page cannot hide a gap in the
            // next.
            const std::string html = Printed(seite.drucken, *flat());
            pruefe(seite.name, html);
            // The visible text joins what tags separate in the source. Protected blanks become
            // plain ones, because the patterns look for plain ones.
            pruefe(seite.name, Replaced(VisibleText(html), "&nbsp;", " "));
        }
        // The preview of the tax form keeps its blanks to be filled in by hand, so it is left out here.
        CEstavioPDF bericht;
        // Kept in a variable because the report only holds the bare pointer, and the flat has to
        // live until the report has been made.
        const auto immo = flat();
        bericht.Immobilie = immo.get();
        bericht.JahrVon = bericht.JahrBis = 2035;
        for (int art = page_kind::Deckblatt; art <= page_kind::Tilgungsplaene; ++art)
            if (art != page_kind::AnlageV && art != page_kind::Kaufvertragsdaten) bericht.Seiten.push_back(art);
        const PdfCheck pdf = PdfCheck::Of(bericht);
        pruefe("PDF", pdf.Text());
        // The same report is read in both forms of its text, since a gap may match a pattern in
        // only one of them.
        pruefe("PDF", pdf.FlowingText());
        ExpectCountedPages(pdf);

        CEstavioPDF formulare;
        // The forms get their own flat, so they do not profit from what the report has calculated.
        const auto kaeufer = flat();
        formulare.Immobilie = kaeufer.get();
        formulare.Seiten = alleFormulare;
        const PdfCheck formularseiten = PdfCheck::Of(formulare);
        pruefe("forms", formularseiten.Text());
        pruefe("forms", formularseiten.FlowingText());
        ExpectCountedPages(formularseiten);
    }
}

}  // namespace
