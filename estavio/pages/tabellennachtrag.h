#pragma once

#include <string>
#include <vector>

#include "estavio/pdf/messblatt.h"

/// Lines of labels and amounts that are printed on one page.
struct Aufstellung {
    enum Strich { OhneStrich, Einfach, Doppelt, Kraeftig };

    struct Zeile {
        float abstand = 0;  ///< From the baseline before.
        std::string text;
        std::vector<std::string> betraege;  ///< For the amount columns from the left.
        float groesse = 10;
        bool fett = false;
        float einzug = 0;
        Strich strich = OhneStrich;  ///< Under the line, up to the last amount column.
    };

    float links = 0;
    float rechts = 0;             ///< Where a line without amounts must end.
    std::vector<float> betragsX;  ///< The right edges of the amount columns.
    std::vector<Zeile> zeilen;
    unsigned long farbe = 0;  ///< Red + 256 * green + 65536 * blue.

    float Hoehe() const;
    /// From the cursor of the page down, which stays on the last line.
    void Print(CPDF& seite) const;
};

/// The notes and summaries that follow a table, and their division into pages.
struct Tabellennachtrag {
    /// The lowest baseline that keeps clear of the footer.
    static constexpr float Unterkante = 72;

    struct Absatz {
        float abstand = 0;  ///< From the baseline before; dropped at the top of a page.
        std::vector<Aufstellung> nebeneinander;
        bool neueSeite = false;

        float Hoehe() const;
        /// From the cursor of the page down, by `Hoehe`.
        void Print(CPDF& seite) const;
    };

    float links = 0;
    float rechts = 0;
    std::vector<Absatz> absaetze;

    /// Appends a text over the whole width, which may break behind any line. False when there is nothing to print.
    bool AddText(Messblatt& messblatt, float abstand, const std::string& text, float groesse, unsigned long farbe = 0);
    /// On a page of unlimited height.
    float Hoehe() const;
    /// Marks the paragraphs that begin a page, at `oberkante`, when the table ends at `y`, and returns their number.
    int Umbrechen(float y, float oberkante);
};
