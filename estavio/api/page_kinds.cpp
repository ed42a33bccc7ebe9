/*
 * Decides which page objects a report gets for each kind of page. One table ties a code and a
 * title to a function that builds the pages, and the two lookups at the end search that table by
 * code or by title. The functions read the report and its property and return a list: one page,
 * none, or one for each year, table or loan. They use `report.Immobilie` without a test, so the
 * report must have a property before `make` is called.
 */
#include "estavio/api/page_kinds.h"

#include <algorithm>

#include "estavio/financing/darlehen.h"
#include "estavio/forms/ab_einbaukueche.h"
#include "estavio/forms/ab_erstvermietung.h"
#include "estavio/forms/ab_wohnungsabnahme.h"
#include "estavio/forms/angebot_mietschutzpolice.h"
#include "estavio/forms/beratungsprotokoll.h"
#include "estavio/forms/einverstaendnis.h"
#include "estavio/forms/gespraechsprotokoll.h"
#include "estavio/forms/kaufvertragsdaten.h"
#include "estavio/forms/kfw_einwilligung.h"
#include "estavio/forms/objektsteckbrief_pdf.h"
#include "estavio/forms/tilgung_in_zwoelf.h"
#include "estavio/forms/vermittlungsauftrag.h"
#include "estavio/pages/anlage_v.h"
#include "estavio/pages/bemessungsgrundlagen.h"
#include "estavio/pages/berechnungsgrundlagen.h"
#include "estavio/pages/deckblatt.h"
#include "estavio/pages/denkmalschutztabelle.h"
#include "estavio/pages/fondsverlauf_texte.h"
#include "estavio/pages/gesamtspalten.h"
#include "estavio/pages/haftungsausschluss.h"
#include "estavio/pages/immografiken.h"
#include "estavio/pages/immotabelle.h"
#include "estavio/pages/investmentfonsverlauf.h"
#include "estavio/pages/kostenunddarlehensbedarf.h"
#include "estavio/pages/kurzbetrachtung.h"
#include "estavio/pages/steuerliche_betrachtung.h"
#include "estavio/pages/vermoegenszuwachs.h"
#include "estavio/pages/werzahltwas.h"
#include "estavio/pdf/estavio_pdf.h"
#include "estavio/property/immobilie.h"

namespace {

using Pages = PageKind::Pages;
using namespace page_kind;

// Keeps a far-off end year from making a page for every year up to it.
constexpr long maxTaxYears = 100;

// The report is not used; the parameter is there so that the function fits `PageKind::make`. Each
// call builds a new object, so two reports never share a page made here.
template <class Page>
Pages Single(const CEstavioPDF&) {
    return {std::make_shared<Page>()};
}

// The empty list is how a kind drops out of a report, here and in the other conditional functions.
template <class Page>
Pages WithProfitOnly(const CEstavioPDF& report) {
    return report.Immobilie->GetUeberschuss() ? Single<Page>(report) : Pages();
}

/// For a page that works on the sum to be borrowed, and has nothing to say without one.
template <class Page>
Pages WithLoanOnly(const CEstavioPDF& report) {
    return report.Immobilie->Darlehensbedarf() > 0 ? Single<Page>(report) : Pages();
}

/// For the fund's page, which has nothing to show without a payment into the fund or out of it.
template <class Page>
Pages WithFundOnly(const CEstavioPDF& report) {
    report.Immobilie->InvestmentfondsKalkulieren();
    return fondsverlauf::Bespart(*report.Immobilie) ? Single<Page>(report) : Pages();
}

/// For the total table, whose rows would show nothing but their years without an amount.
template <class Page>
Pages WithTotalsOnly(const CEstavioPDF& report) {
    return GesamttabelleZeigtWerte(*report.Immobilie) ? Single<Page>(report) : Pages();
}

// One page for each year from `JahrVon` to `JahrBis`, both included. If `JahrBis` lies before
// `JahrVon`, the loop does not run and the list is empty.
template <class Page>
Pages PerTaxYear(const CEstavioPDF& report) {
    Pages pages;
    // From 2020 to 2030 this gives 2030 and so 11 pages; from 2020 to 2500 it gives 2020 + 100 - 1
    // = 2119 and so 100 pages.
    const long last = std::min<long>(report.JahrBis, report.JahrVon + maxTaxYears - 1);
    for (long jahr = report.JahrVon; jahr <= last; ++jahr) {
        const auto page = std::make_shared<Page>();
        page->Jahr = static_cast<int>(jahr);
        pages.push_back(page);
    }
    return pages;
}

// The first page keeps the index it is built with, the second gets 1. Three or more buyers still
// give two pages.
template <class Page>
Pages ForTwoBuyers(const CEstavioPDF& report) {
    Pages pages = Single<Page>(report);
    if (report.Immobilie->GetErwerberAnzahl() > 1) {
        const auto second = std::make_shared<Page>();
        second->ErwerberIndex = 1;
        pages.push_back(second);
    }
    return pages;
}

// Builds no pages of its own: the list is filled from the tables that the report already holds, in
// their order.
Pages PerTable(const CEstavioPDF& report) {
    return {report.Tabellen.begin(), report.Tabellen.end()};
}

/// The plans print from copies: a loan whose end was moved would lack its later years on all other pages.
Pages PerLoan(const CEstavioPDF& report) {
    CImmobilie& immobilie = *report.Immobilie;
    // Comes before the copies are made: a plan copied earlier would miss whatever the calculation
    // changes in its loan.
    immobilie.InvestmentfondsKalkulieren();
    Pages pages;
    for (const auto& darlehen : immobilie.Darlehen) {
        const auto plan = std::make_shared<CDarlehen>(*darlehen);
        // A loan repaid in one sum at its end, but without a year for that end, has nothing to
        // close its plan. The copy takes the last year of the property's tables and keeps the day
        // and month of `GetEnde`.
        if (plan->GetTilgungsart() == TILGUNGSART_ENDFAELLIG && plan->GetAblaufJahr() == 0) {
            CDatum ende = plan->GetEnde();
            ende.Jahr = immobilie.GetTabellenBis();
            plan->SetEnde(ende);
        }
        pages.push_back(plan);
    }
    return pages;
}

// The order of the rows does not matter for the lookups, but codes and titles must be unique, as
// the first match wins. Titles are compared byte for byte with those in the layouts, so changing
// even the spelling of one makes `WithTitle` return null for the layouts that have the old text. A
// row without a fourth value is numbered `ByReport`. A new code needs a row here, or `WithCode`
// returns null for it.
constexpr PageKind kinds[] = {
    {Deckblatt, "Deckblatt", Single<CDeckblatt>},
    {Grafiken, "Grafiken", Single<CImmoGrafiken>, PageKind::ByPage},
    {WerZahltWas, "Wer zahlt was?", Single<CWerZahltWas>},
    {Vermoegenszuwachs, "Vermögenszuwachsbetrachtung", WithProfitOnly<CVermoegenszuwachs>},
    {Investmentfondsverlauf, "Sparkonto Depotwertentwicklung", WithFundOnly<CInvestmentfonsverlauf>},
    {Berechnungsgrundlagen, "Berechnungsgrundlagen", Single<CBerechnungsgrundlagen>},
    {Bemessungsgrundlagen, "Bemessungsgrundlagen", Single<CBemessungsgrundlagen>},
    {SteuerlicheBetrachtung, "steuerliche Betrachtung", PerTaxYear<CSteuerlicheBetrachtung>},
    {Tabellen, "Tabellen", PerTable, PageKind::ByPage},
    {Gesamttabelle, "", WithTotalsOnly<CDenkmalschutzTabelle>, PageKind::ByPage},
    {KostenUndDarlehensbedarf, "Kosten- und Darlehensbedarfsrechnung", Single<CKostenUndDarlehensbedarf>},
    {Kurzbetrachtung, "Kurzbetrachtung", Single<CKurzbetrachtung>},
    {AnlageV, "Anlage V", Single<CAnlageV>},
    {Haftungsausschluss, "Haftungsausschluß", Single<CHaftungsausschluss>},
    {Kaufvertragsdaten, "Kaufvertragsdaten", Single<CKaufvertragsdaten>},
    {Tilgungsplaene, "Tilgungspläne", PerLoan},
    {Beratungsprotokoll, "Beratungsprotokoll", Single<CBeratungsprotokoll>},
    {Einverstaendnis, "Einverständniserklärung", Single<CEinverstaendnis>},
    {Gespraechsprotokoll, "Gesprächsprotokoll / SCHUFA-Klausel", ForTwoBuyers<CGespraechsprotokoll>},
    {Einbaukueche, "Auftragsbestätigung Einbauküche", Single<CABEinbaukueche>},
    {Mietschutzpolice, "Angebot Mietschutzpolice", Single<CAngebotMietschutzpolice>},
    {Objektsteckbrief, "Objektsteckbrief", Single<CObjektsteckbriefPDF>},
    {Vermittlungsauftrag, "Vermittlungsauftrag", Single<CVermittlungsauftrag>},
    {Wohnungsabnahme, "Auftragsbest. TÜV Wohnungsabnahme", Single<CABWohnungsabnahme>},
    {Erstvermietung, "Auftragsbestätigung Erstvermietung", Single<CABErstvermietung>},
    {TilgungInZwoelf, "Tilgung in 12 Jahren", WithLoanOnly<CTilgungInZwoelf>},
    {KFWEinwilligung, "KFW Einwilligung", Single<CKFWEinwilligung>},
};

// `member` points to the field of `PageKind` that is compared, so one search serves both lookups.
// The result points into the constant table: it stays valid for the whole run and must not be
// deleted.
template <class Value>
const PageKind* Find(const Value& value, auto member) {
    const PageKind* kind = std::ranges::find(kinds, value, member);
    return kind != std::end(kinds) ? kind : nullptr;
}

}  // namespace

const PageKind* PageKind::WithCode(int code) {
    return Find(code, &PageKind::code);
}

const PageKind* PageKind::WithTitle(std::string_view title) {
    // Without this test an empty title would find `Gesamttabelle`, whose row has an empty title
    // because it cannot be chosen by itself.
    return title.empty() ? nullptr : Find(title, &PageKind::title);
}
