#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/money.h"

class CImmobilie;

// The figures of the year tables and the total tables, for the PDF and the HTML report.

/// The amount of a column in a calendar year.
using Jahreswert = CMoney (*)(CImmobilie& immo, int jahr);
/// The heading of a column.
using Spaltenkopf = std::string (*)(CImmobilie& immo);

/// A column that users can choose for a year table.
struct Jahresspalte {
    /// Columns of some topics bring a note under the table with them.
    enum Thema { Sonstiges, Darlehen, Aufwand };

    std::string_view titel;
    Jahreswert wert = nullptr;  ///< Null for an unknown title.
    Thema thema = Sonstiges;
    Jahreswert pdfWert = nullptr;    ///< Where the PDF report shows another amount.
    Spaltenkopf pdfKopf = nullptr;   ///< Null where the title is the heading.
    Spaltenkopf htmlKopf = nullptr;  ///< The same for HTML; it gives markup that is safe.
    Jahreswert summand = nullptr;    ///< What the sum row adds for a year, where it is not the amount.
};

/// The column with exactly this title, or one that has nothing.
const Jahresspalte& FindeJahresspalte(std::string_view titel);

/// The amounts of some columns over a range of years.
struct Jahreswerte {
    struct Spalte {
        std::string titel;
        Jahreswert wert;
    };
    struct Zeile {
        int jahr;
        std::vector<CMoney> werte;  ///< One for each column; less than half a cent is 0.
    };

    std::vector<Zeile> zeilen;
    std::vector<CMoney> summen;  ///< 0 for a column that shows the value of a moment.

    /// Run the fund plan first. The sums are kept in the property's value columns, so a title that has none there
    /// stays empty.
    Jahreswerte(CImmobilie& immo, const std::vector<Spalte>& spalten, int von, int bis);

    /// No row has an amount: each year would stand alone in its row.
    bool Leer() const;
};

/// The fund's final balance in the year in which it repays the main loan; else 0.
CMoney TilgungAusDemFonds(CImmobilie& immo, int jahr);

/// "Im Jahr 2025 fallen EUR 900,-- Mietgarantie an. Diese sind im Aufwand enthalten.", with `vorsatz` before the
/// caption and `posten` for "Aufwand". Empty unless there is a fee that is not financed. Not yet made safe for HTML.
std::string MietgarantieHinweis(CImmobilie& immo, std::string_view vorsatz, std::string_view posten);
