#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "estavio/pages/jahreswerte.h"
#include "estavio/pages/tabellennachtrag.h"
#include "estavio/pdf/estavio_pdf.h"

/// The base of the pages that show years in rows and amounts in columns. They raise the property's page number
/// themselves, for every page.
class CTabellenseite : public CEstavioPDF {
protected:
    static constexpr float Jahresbreite = 20;
    static constexpr float Spaltenbreite = 60;
    static constexpr float Zeilenhoehe = 16;
    static constexpr float Kopfschrift = 7;
    static constexpr float Zeilenschrift = 8;
    /// From the last year to the sums.
    static constexpr float Summenabstand = 0.8F * Zeilenhoehe;
    /// Red + 256 * green + 65536 * blue.
    static constexpr unsigned long Streifenfarbe = 220 + 256 * 219 + 65536 * 222;
    static constexpr const char* Jahrestitel = "Jahr";

    /// The columns that stand side by side on a page.
    struct Spaltengruppe {
        std::size_t erste = 0;  ///< Its place among all columns of the table.
        std::vector<std::string> titel;
        std::vector<std::string> koepfe;
        float kopftiefe = 0;  ///< From the first to the last line of the headings.

        float Breite() const { return Jahresbreite + Spaltenbreite * static_cast<float>(titel.size()); }
        /// Sets `kopftiefe`. Headings of more than `maxZeilen` lines will be printed smaller.
        void KoepfeMessen(Messblatt& messblatt, int maxZeilen);
    };

    /// The pages that `PrintTabelle` needs, and the years on the last of them.
    struct Zeilenumbruch {
        int seiten = 1;
        std::size_t letzteZeilen = 0;
    };

    /// Sets the size of the pages and the fonts.
    void Einrichten(bool querformat);
    /// Begins and counts a page with the margins at the edges of `Gruppe`. Only upright pages have the background.
    void BeginneSeite(float oberkante);
    /// Prints the footer, which is wider than a narrow table.
    void BeendeSeite();
    /// Begins a page for what follows the table, with the cursor on its first line.
    virtual void BeginneTextseite() = 0;
    /// An empty supplement between the margins that it has under `gruppe`.
    Tabellennachtrag NachtragUnter(const Spaltengruppe& gruppe) const;

    /// The left edge of a column of `Gruppe`, counted from 0.
    float SpaltenX(std::size_t spalte) const;
    /// A wrapped text in the middle of such a column.
    void PrintInSpalte(const std::string& text, std::size_t spalte, float y);
    /// The headings of `Gruppe` from the cursor down, and the rule under them.
    void PrintSpaltenkoepfe();
    /// The years and sums of `Gruppe` under a header of their own. The last page stays open.
    void PrintTabelle(const Jahreswerte& werte, std::size_t zeilenErsteSeite, std::size_t zeilenFolgeseite);
    static Zeilenumbruch ZeilenUmbrechen(std::size_t zeilen, std::size_t ersteSeite, std::size_t folgeseite);
    /// One cell in the current font: the year from the cursor, an amount before it.
    virtual void PrintWert(const std::string& text, const std::string& spalte);
    /// Prints paragraphs of a supplement that was divided into pages.
    void PrintAbsaetze(std::span<const Tabellennachtrag::Absatz> absaetze);

    Spaltengruppe Gruppe;  ///< The columns being printed.
    float LinienOben = 0;  ///< Where the rules between the columns begin; set by the header.

private:
    void PrintSpaltenkopf(std::size_t spalte);
    void PrintStreifen();
    void PrintBetraege(const std::vector<CMoney>& betraege);
    void PrintSummen(const std::vector<CMoney>& summen);
};
