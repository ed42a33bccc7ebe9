#pragma once

#include <string>
#include <vector>

#include "estavio/html/diagramm.h"
#include "estavio/pages/rechnung.h"
#include "estavio/tax/endbilanz.h"

/// Who has paid for the property when the forecast ends: the pie and the paragraphs of the page "Wer zahlt was?".
/// The texts carry HTML marks and are not yet made safe for HTML.
class Lastenverteilung {
public:
    using enum Berichtsform;

    struct Absatz {
        std::string titel;
        std::string text;
        std::string vorspann = {};  ///< Lines of their own before the text.
    };

    static const char* const Ueberschrift;

    /// Only the PDF form shows an extra tax burden as such and lists the special repayments.
    Lastenverteilung(CImmobilie& immobilie, Berichtsform form)
        : immobilie_(immobilie), bilanz_(immobilie), form_(form) {}

    CTortenDiagramm Torte() const;
    std::string Einleitung() const;
    std::vector<Absatz> Absaetze() const;

private:
    bool MitAuszahlung() const;
    bool MitSteuerlast() const;
    bool MitGewinn() const;

    Absatz Investition() const;
    Absatz Eigennutzung() const;
    Absatz Steuer() const;
    Absatz Restschuld() const;
    Absatz Gewinn() const;
    std::string Gegenposten() const;

    const CImmobilie& immobilie_;
    Endbilanz bilanz_;
    Berichtsform form_;
};
