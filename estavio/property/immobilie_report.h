#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/datum.h"
#include "shared/money.h"

struct Fondsplanstand;

/// What the report writers keep in the property. HTML and PDF share it, and nothing resets it between reports.
struct ImmobilieReportState {
    int Seitenzaehler = 0;  ///< The page being written.
    int Seitenanzahl = 0;   ///< Counted by the PDF report; 0 while unknown.
    int SeitennummerDrucken = 1;
    bool ErsteSeite = true;               ///< The next HTML page is the first, and needs no page break.
    int noLine = 1;                       ///< 0 draws a rule in every HTML page head.
    std::vector<const char*> Navigation;  ///< The anchors of the HTML pages so far; static texts.

    std::string BerechnungsNummer;
    std::string DeckblattBild;  ///< Path of the cover picture; empty for the default one.
    std::string EkZusatztext;   ///< The first buyer's note on the equity.

    /// While a PDF report is written: the purchase date of the property's stored row, read once for the "vertraute
    /// Kosten" of every year; empty inside when it has no row.
    std::optional<std::optional<CDatum>> GespeicherterKauf;
    /// While a PDF report is written: the fund plan of the state of the property it was last worked out for, taken
    /// again while the state stays the same.
    std::shared_ptr<Fondsplanstand> Fondsplan;

    int XRQAktiv = 0;  ///< 1 while the pages of the partner concept are written.
    bool XRQFondsmodell = false;
};

/// The inputs of the pension build-up programme.
struct ImmobiliePensionPlan {
    CMoney RAPLvBeitragMtl;
    std::string RAPLvBezeichnung = "FLV";
    CMoney RAPRenteZinssatz;
    CMoney RAPRenteAusgabeaufschlag;
    CDatum RAPEnde;
    int RAPRentenJahre = 0;
    std::string RAPHinweise;
    int DivadiDrucken = 0;  ///< This and the next: the insurer's documents are enclosed.
    int DivadiBedingungenDrucken = 0;
};
