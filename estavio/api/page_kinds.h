#pragma once

#include <memory>
#include <string_view>
#include <vector>

class CEstavioPDF;

/// The codes in `CEstavioPDF::Seiten`.
namespace page_kind {
enum Code {
    Deckblatt,
    Grafiken,
    WerZahltWas,
    Vermoegenszuwachs,
    Investmentfondsverlauf,
    Berechnungsgrundlagen,
    Bemessungsgrundlagen,
    SteuerlicheBetrachtung,
    Tabellen,
    Gesamttabelle,
    KostenUndDarlehensbedarf,
    Kurzbetrachtung,
    AnlageV,
    Haftungsausschluss,
    Kaufvertragsdaten,
    Tilgungsplaene,
    Beratungsprotokoll,
    Einverstaendnis,
    Gespraechsprotokoll,
    Einbaukueche,
    Mietschutzpolice,
    Objektsteckbrief,
    Vermittlungsauftrag,
    Wohnungsabnahme,
    Erstvermietung,
    TilgungInZwoelf,
    KFWEinwilligung,
};
}  // namespace page_kind

/// One kind of page of the PDF report.
struct PageKind {
    using Pages = std::vector<std::shared_ptr<CEstavioPDF>>;

    /// Who raises `CImmobilie::Seitenzaehler` for the first sheet of a page object. Further sheets are always the
    /// object's own affair.
    enum FirstNumber { ByReport, ByPage };

    page_kind::Code code;
    std::string_view title;  ///< In the layouts; empty for a kind that cannot be chosen by itself.
    /// The page objects of this kind for a report that has a property, in print order.
    Pages (*make)(const CEstavioPDF& report);
    FirstNumber firstNumber = ByReport;

    /// Null for an unknown code or title.
    static const PageKind* WithCode(int code);
    static const PageKind* WithTitle(std::string_view title);
};
