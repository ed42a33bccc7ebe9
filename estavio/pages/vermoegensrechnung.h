#pragma once

#include <string>
#include <vector>

#include "estavio/tax/endbilanz.h"

/// The internal rate of return in percent, with the payments counted at the start and at the end of their years.
struct Kapitalverzinsung {
    /// A higher rate is not named.
    static constexpr double Hoechstwert = 18;

    double vorschuessig = 0;
    double nachschuessig = 0;

    /// The rate at which yearly payments grow to `endwert`. Both rates are 0 where no yield can be claimed: when no
    /// money is put in before the last year, when the search fails, and when it leaves the mean open.
    static Kapitalverzinsung Aus(const std::vector<double>& zahlungen, double endwert);

    double Mittel() const { return (vorschuessig + nachschuessig) / 2; }
    bool UeberHoechstwert() const { return Mittel() > Hoechstwert; }

    std::string Satz() const;
    /// `marke` refers to a footnote.
    std::string SatzMitVertrautenKosten(const std::string& marke) const;
    static std::string MethodenSatz(const std::string& marke);
    /// Names both rates.
    std::string EinzelwerteSatz() const;
};

/// The figures and sentences of the asset-growth page, for its HTML and its PDF form.
/// The texts carry HTML marks and are not yet made safe for HTML.
class Vermoegensrechnung {
public:
    enum Form {
        Html,        ///< An extra tax burden is a negative saving.
        Pdf,         ///< It has a row of its own, and the special repayments are listed.
        PdfEinfach,  ///< The outlay is shown after tax, in one row.
    };

    struct Zeile {
        std::string text;
        CMoney betrag;
        std::vector<std::string> anmerkungen = {};  ///< Printed small below the row.
    };

    /// The rate in percent from which the analysis is printed, unless a setting names another.
    static constexpr double UeblicheSchwelle = 4;

    Vermoegensrechnung(CImmobilie& immobilie, Form form) : immobilie_(immobilie), bilanz_(immobilie), form_(form) {}

    /// The rows above the rule. The first two, value and debt, are always there; the others only with an amount.
    /// Those that begin with "./." are subtracted, and all of them add up to `Ergebnis`.
    std::vector<Zeile> Zeilen() const;
    Zeile Ergebnis() const;

    /// On what the buyers put in.
    Kapitalverzinsung Verzinsung() const;
    /// The same, not counting what they are used to paying anyway.
    Kapitalverzinsung VerzinsungMitVertrautenKosten() const;

    /// The first footnote; `zeilenende` stands between its sentences.
    std::string Fussnote(const std::string& zeilenende) const;
    static const char* const FussnoteEigennutzung;

private:
    Zeile Objektwert() const;
    Zeile Restschuld() const;
    Zeile SteuerImKaufjahr() const;
    Zeile Liquiditaet() const;
    Zeile SteuerDerFolgejahre() const;
    Kapitalverzinsung Verzinsung(bool vertrauteKostenAbziehen) const;

    CImmobilie& immobilie_;
    Endbilanz bilanz_;
    Form form_;
};
