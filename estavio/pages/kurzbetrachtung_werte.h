#pragma once

#include <string>
#include <vector>

#include "estavio/pages/posten.h"

class CImmobilie;

/// The figures and sentences of the short view, for its PDF and its HTML form. An item whose label tells an outlay
/// from a surplus has its amount without the sign.
struct KurzbetrachtungWerte {
    /// Runs the fund plan and the tax of the years concerned, so nothing depends on what was printed before.
    explicit KurzbetrachtungWerte(CImmobilie& immobilie);

    /// An amount and the parts that it is made of.
    struct Summe : Posten {
        std::vector<Posten> teile;
    };

    // The years from the purchase to the completion
    Posten eigenkapital;
    Posten fondseinzahlung;
    Posten aufwand;
    Posten liquiditaet;

    // A month of the first full year after moving in
    std::string phase;
    std::string phasenhinweis;
    Summe ausgaben;
    Summe einnahmen;
    Posten steuerwirkung;  ///< A refund of tax, or the tax that rises.
    Posten ergebnis;
    Summe sparrate;
    Posten nachTilgung;

    std::string schlusssatz;

    /// Whether a phase has a figure to show; a phase without one is left out with its heading.
    bool investitionZeigen = false;
    bool nutzungZeigen = false;
};
