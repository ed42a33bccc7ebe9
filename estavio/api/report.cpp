// The PDF report: choosing its pages, numbering them and letting them print.
#include "estavio/api/estaviotab.h"
#include "estavio/api/immolayout.h"
#include "estavio/api/immopages.h"
#include "estavio/api/page_kinds.h"
#include "estavio/financing/vkosten.h"
#include "estavio/pages/immotabelle.h"
#include "estavio/pages/jahreswerte.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"
#include "kdFundus/read_watch.h"
#include "shared/global.h"
#include "shared/numeric.h"
#include "shared/read_cache.h"

namespace {

/// A page object of the running report.
struct CountedPage {
    std::shared_ptr<CEstavioPDF> page;
    PageKind::FirstNumber firstNumber;
    int sheets = 0;
};

int YearAfterPurchase(const CImmobilie* immobilie, double years) {
    return immobilie ? ToInt(immobilie->Kauf.Jahr + years) : 0;
}

std::vector<std::string> SelectedTitles(unsigned layout) {
    std::vector<std::string> titles;
    CImmoPages pages;
    for (std::string title; !(title = pages.GetPageToPrint(layout)).empty();) titles.push_back(title);
    return titles;
}

std::vector<std::shared_ptr<CImmoTabelle>> YearTables(unsigned layout) {
    std::vector<std::shared_ptr<CImmoTabelle>> tables;
    const CResult rows = CEstavioTab().SelectWhere("IDLayout=%u AND ToPrint ORDER BY Tabellenname", layout);
    for (const CEstavioTab& record : ReadAll<CEstavioTab>(rows)) {
        CImmoTabelle& table = *tables.emplace_back(std::make_shared<CImmoTabelle>());
        table.Titel = record.Tabellenname;
        table.SubText = record.SubText;
        // A title that names no column is left out, as an unknown page title is.
        for (const CEstavioTabSpalte& column : record.GetColumns())
            if (FindeJahresspalte(column.Spaltentitel).wert) table.Spalten.push_back({column.Spaltentitel});
    }
    return tables;
}

void ChoosePage(CEstavioPDF& report, page_kind::Code kind, unsigned layout) {
    if (kind == page_kind::SteuerlicheBetrachtung) {
        if (report.JahrVon == 0) report.JahrVon = YearAfterPurchase(report.Immobilie, 0);
        if (report.JahrBis < report.JahrVon) report.JahrBis = YearAfterPurchase(report.Immobilie, 2);
    } else if (kind == page_kind::Tabellen) {
        if (report.Gesamttabelle) report.Seiten.push_back(page_kind::Gesamttabelle);
        report.Tabellen = YearTables(layout);
    }
    report.Seiten.push_back(kind);
}

std::vector<CountedPage> MakePages(const CEstavioPDF& report) {
    std::vector<CountedPage> pages;
    for (const int code : report.Seiten) {
        const PageKind* kind = PageKind::WithCode(code);
        if (!kind) continue;
        for (const auto& page : kind->make(report)) {
            page->Immobilie = report.Immobilie;
            page->Programmpfad = report.Programmpfad;
            page->GesamtTabFarben = report.GesamtTabFarben;
            page->TextGesamttabelle = report.TextGesamttabelle;
            pages.push_back({page, kind->firstNumber});
        }
    }
    return pages;
}

}  // namespace

bool CEstavioPDF::Output(const char* file, CImmobilie* immobilie, unsigned layout, const std::string& seite,
                         bool internet) {
    const CReadWatch reads;
    // The layout, its settings and the pages ask some of the same questions; within one print each is read once.
    const CReadCache cache;
    CImmoLayout record;
    record.Seek(layout);
    Gesamttabelle = record.Gesamttabelle != 0;
    TextGesamttabelle = record.TextGesamttabelle;
    Immobilie = immobilie;
    SchmaleTitellinien = CGlobal().GetZahl("ESTAVIO PDF Schmale Titellinien", 1) != 0;

    Seiten.clear();
    Tabellen.clear();
    for (const std::string& title : seite.empty() ? SelectedTitles(layout) : std::vector{seite})
        if (const PageKind* kind = PageKind::WithTitle(title)) ChoosePage(*this, kind->code, layout);
    if (Seiten.empty() || reads.Failed()) return false;
    return internet ? InternetOutput("") : MakePdfFile(file, true);
}

void CEstavioPDF::RODORUOutput(CImmobilie* immobilie, bool internet) {
    Immobilie = immobilie;
    SchmaleTitellinien = true;
    Seiten = {page_kind::Deckblatt,
              page_kind::Berechnungsgrundlagen,
              page_kind::Kurzbetrachtung,
              page_kind::KostenUndDarlehensbedarf,
              page_kind::Bemessungsgrundlagen,
              page_kind::SteuerlicheBetrachtung,
              page_kind::Gesamttabelle,
              page_kind::AnlageV,
              page_kind::Haftungsausschluss};
    JahrVon = YearAfterPurchase(immobilie, 0);
    JahrBis = YearAfterPurchase(immobilie, 3);
    if (internet) InternetOutput("");
}

void CEstavioPDF::PrintSeiten() {
    const CReadCache cache;
    if (!Immobilie) return;
    Immobilie->TermineAbgleichen();
    // The HTML pages count with the same members, and would go on with "Seite 13 von 12". The stored purchase date
    // and the fund plans hold for this report only.
    struct KeepReportState {
        CImmobilie& immobilie;
        const int seite = immobilie.Seitenzaehler, seiten = immobilie.Seitenanzahl;
        ~KeepReportState() {
            immobilie.Seitenzaehler = seite;
            immobilie.Seitenanzahl = seiten;
            immobilie.GespeicherterKauf.reset();
            immobilie.FondsplanBehalten(false);
        }
    } const keep{*Immobilie};
    Immobilie->FondsplanBehalten(true);
    // A property that was filled by hand needs no database; a stored one would lack its settings and pictures.
    if (Immobilie->ID && !Immobilie->GetDatabase()) CReadWatch::NoteFailure();
    if (Immobilie->ID) {
        CVKosten kosten;
        kosten.SetDatabase(Immobilie->GetDatabase());
        Immobilie->GespeicherterKauf = kosten.GespeicherterKauf(Immobilie->ID);
    }
    std::vector<CountedPage> pages = MakePages(*this);
    // Their charts are drawn on other threads while the pages are counted and the first ones print.
    for (CountedPage& counted : pages) {
        const Attachment attachment(*counted.page, *this);
        counted.page->StartCharts();
    }

    // A page is attached for counting too: it measures its texts in the report's fonts.
    Immobilie->Seitenzaehler = 0;
    Immobilie->Seitenanzahl = 0;
    for (CountedPage& counted : pages) {
        const Attachment attachment(*counted.page, *this);
        counted.sheets = counted.page->PageCount();
        Immobilie->Seitenanzahl += counted.sheets;
    }

    for (const auto& [page, firstNumber, sheets] : pages) {
        if (sheets == 0) continue;
        const Attachment attachment(*page, *this);
        const int before = Immobilie->Seitenzaehler;
        if (firstNumber == PageKind::ByReport) ++Immobilie->Seitenzaehler;
        page->Pdf();
        // Sheets that show no number do not count themselves.
        Immobilie->Seitenzaehler = before + sheets;
    }
}
