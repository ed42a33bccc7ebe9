// The HTML pages with a row for each year: the user's year table and the total table.

#include <algorithm>

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/html/table_rows.h"
#include "estavio/pages/jahreswerte.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "platform/desktop/output.h"
#include "shared/read_cache.h"

namespace {

using output::Write;

std::string FetteZelle(const std::string& attribute, const std::string& inhalt) {
    return table_cell(attribute, Bold(inhalt));
}

// Also opens the rows of sums, with a non-breaking space in place of a year. The text goes into
// the cell as markup.
std::string Jahreszelle(const std::string& jahr) {
    return table_cell("class=klein align=\"center\"", jahr);
}

std::string Betrag(const CMoney& betrag) {
    return betrag.StrHTML(CMoney::Dashes);
}

void BeendeSeite(const CImmobilie& immo) {
    end_document();
    printed_by_kandora(&immo);
}

// The year table

std::string Kopf(CImmobilie& immo, const std::string& titel) {
    // A column's own heading function returns markup that is printed unescaped, while the plain
    // title is escaped here.
    const Spaltenkopf kopf = FindeJahresspalte(titel).htmlKopf;
    return kopf ? kopf(immo) : HtmlText(titel);
}

void PrintJahrestabelle(CImmobilie& immo) {
    // Without a column chosen each year would stand alone in its row.
    if (immo.Spalten.begin() == immo.Spalten.end()) return print_nothing_to_show();

    Write("<table class=immotabelle cellspacing=0 cellpadding=4 border=1 align=center>\n\t<tr class=immotabelle>\n");
    Write(FetteZelle("class=klein align=center", "Jahr"));
    std::vector<Jahreswerte::Spalte> spalten;
    // One pass prints the headings and collects the value functions, which keeps both in the order
    // of the user's choice. The amounts below are printed by position, so a column skipped in only
    // one of the two would shift every amount after it.
    for (const CSpalte& wahl : immo.Spalten) {
        Write(FetteZelle(" class=klein align=center", Kopf(immo, wahl.Spaltenname)));
        spalten.push_back({wahl.Spaltenname, FindeJahresspalte(wahl.Spaltenname).wert});
    }
    Write("\t</tr>\n");

    const Jahreswerte tabelle(immo, spalten, immo.GetTabellenVon(), immo.GetTabellenBis());
    for (const auto& [jahr, werte] : tabelle.zeilen) {
        std::string zellen = Jahreszelle(std::to_string(jahr));
        for (const CMoney& wert : werte) zellen += table_cell("nowrap class=klein align=right", Betrag(wert));
        row_of_cells(zellen);
    }

    // A sum of 0 still gets a cell, filled with a non-breaking space, so that the row keeps one
    // cell for each column.
    const char* summenzelle = "nowrap class=klein align=\"right\"";
    std::string summen = Jahreszelle("&nbsp;");
    for (const CMoney& summe : tabelle.summen)
        summen += summe != 0 ? FetteZelle(summenzelle, Betrag(summe)) : table_cell(summenzelle, "&nbsp;");
    row_of_cells(summen);
    Write("</table>\n");
}

// The total table

struct FesteSpalte {
    std::string_view titel;     ///< Of the year-table column that gives the amounts and keeps the sum.
    const char* kopf;           ///< Null for the two outlay columns, which share a heading and show a surplus positive.
    Jahreswert wert = nullptr;  ///< Where the amounts are not those of the year-table column.
};

/// Each row adds up to its outlay, so only what the buyers pay counts here: not the repayment that the fund makes
/// from its balance, but the deposits into the fund and what it pays out.
CMoney TilgungDerErwerber(CImmobilie& immo, int jahr) {
    return immo.sumTilgung(jahr) + immo.sumAblaufleistung(jahr);
}

// Positive while more is paid in than out: deposits of 1,200 and a payout of 5,000 in the same
// year give -3,800. The total table has a fund column only if this differs from 0 in some year.
CMoney FondsSaldo(CImmobilie& immo, int jahr) {
    return immo.InvestmentfondsEinzahlung(jahr) - immo.InvestmentfondsAuszahlung(jahr);
}

// Named once because `GesamtTabelleDrucken` finds the fund's column by this title when it decides
// whether to drop it.
constexpr std::string_view fonds = "Depoteinzahlungen";

// The order here is the order on the page. The two outlay columns have to stay last, since
// `PrintGesamtkopf` skips them and appends their shared heading after all others. A row without a
// function of its own needs a title that `FindeJahresspalte` can look up.
constexpr FesteSpalte festeSpalten[] = {
    {"Einkommen", "Einkommen"},
    {"Steuerlast", "Steuerschuld"},
    {"Tilgung", "Tilgung", TilgungDerErwerber},
    {"Zinsen", "Zinsen"},
    {"Erbpachtzinsen", "Erbpachtzinsen"},
    {"Verwaltung", "Verwaltung"},
    {"Instandhaltung", "Instandhaltungs-<br>rücklage"},
    {fonds, "Investment-<br>fonds<sup>**</sup>", FondsSaldo},
    {"Steuerersparnis", "Minderung der<br>Steuerlast"},
    {"Mieteinnahmen", "Mieteinnahmen"},
    {"Aufwand p.a.", nullptr},
    {"Aufwand p.m.", nullptr},
};

// The shared heading marks an outlay with a minus, so the sign is turned for the columns without a
// heading: an outlay of 300 is shown as -300, a surplus kept as -50 as 50.
std::string Betrag(const FesteSpalte& spalte, const CMoney& betrag) {
    return Betrag(spalte.kopf ? betrag.Value() : -betrag);
}

/// The footnotes on interest that is financed, and so missing from its column.
std::vector<std::string> Zinsfussnoten(CImmobilie& immo) {
    std::vector<std::string> fussnoten;
    // An amount of 0 adds no note, even when its financing is switched on. The list can therefore
    // stay empty, and the caller reads that as "no asterisk at the interest column".
    const auto add = [&](const char* zeitraum, const CMoney& betrag, const char* art) {
        if (betrag == 0) return;
        fussnoten.push_back(
            Format("*In der Zeit %s fallen zusätzlich EUR %s  %s an. "
                   "Diese sind in den Erwerbsnebenkosten enthalten.\n",
                   zeitraum, betrag.Str(CMoney::Dashes), art));
    };
    if (immo.BauzeitzinsenFinanzieren)
        add("zwischen Kauf und Fertigstellung des Objektes", immo.BauzeitZinsen(0), "Bauzeitzinsen");
    if (immo.BereitstFinanzieren)
        add("bis zur Auszahlung der Darlehen", immo.sumBereitstellungsZinsen(0), "Bereitstellungszinsen");
    return fussnoten;
}

// Explains the double asterisk in the fund's heading. The second sentence appears only if the fund
// repays something at its end, because `TilgungDerErwerber` leaves that amount out and the reader
// would miss it in the repayment column.
std::string Fondsfussnote(CImmobilie& immo) {
    const std::string name = immo.IF_Bezeichnung.empty() ? "Investmentfonds" : immo.IF_Bezeichnung;
    const CMoney tilgung = immo.InvestmentfondsSondertilgungAmEndeDerLaufzeit();
    std::string text = "**Einzahlungen in den " + HtmlText(name) + " abzüglich seiner Auszahlungen.";
    if (tilgung != 0)
        text += Format(" Die EUR %s, mit denen er im Jahr %d das Darlehen tilgt, sind nicht in der Tilgung enthalten.",
                       tilgung.Str(CMoney::Dashes), immo.Investmentfonds.Fondsende.Jahr);
    return text + "\n";
}

// One cell spans both outlay columns, and a nested table splits it in halves for "jährlich" and
// "monatlich". The heading row thus has one cell fewer than the rows of amounts but covers the
// same number of columns.
std::string Aufwandskopf() {
    return flat_cell("nowrap colspan=2 class=klein valign=center align=center",
                     "\t\t\t<b>(-) Aufwand / Überschuss</b>\n"
                     "<table cellspacing=0 cellpadding=0 border=0 width=100&#x25; align=center>\n\t<tr>\n" +
                         FetteZelle("width=50&#x25; class=klein align=left", "jährlich") +
                         FetteZelle("width=50&#x25; class=klein align=right", "monatlich") + "\t</tr>\n</table>\n");
}

void PrintGesamtkopf(const std::vector<FesteSpalte>& spalten, bool zinsenMitFussnote) {
    std::string zellen = FetteZelle("nowrap class=klein valign=center align=center", "Jahr");
    for (const auto& [titel, kopf, wert] : spalten) {
        if (!kopf) continue;
        const std::string valign = titel == "Mieteinnahmen" ? "" : "valign=center ";
        // The asterisk refers to the notes from `Zinsfussnoten`; without any it would point
        // nowhere.
        const std::string stern = titel == "Zinsen" && zinsenMitFussnote ? "<sup>*</sup>" : "";
        zellen += FetteZelle("width=10&#x25; nowrap class=klein " + valign + "align=center", kopf + stern);
    }
    row_of_cells(zellen + Aufwandskopf());
}

// A column's own function takes precedence over that of the year table. The result has one value
// for each entry of `spalten`, in the same order, and `PrintGesamtzeilen` relies on that.
Jahreswerte Gesamtwerte(CImmobilie& immo, const std::vector<FesteSpalte>& spalten) {
    std::vector<Jahreswerte::Spalte> wertspalten;
    for (const FesteSpalte& spalte : spalten)
        wertspalten.push_back(
            {std::string(spalte.titel), spalte.wert ? spalte.wert : FindeJahresspalte(spalte.titel).wert});
    return Jahreswerte(immo, wertspalten, immo.GetTabellenVon(), immo.GetTabellenBis());
}

// Pairs columns and amounts by index, so `spalten` has to be the very list that `tabelle` was
// built from in `Gesamtwerte`.
void PrintGesamtzeilen(const Jahreswerte& tabelle, const std::vector<FesteSpalte>& spalten) {
    for (const auto& [jahr, werte] : tabelle.zeilen) {
        std::string zellen = Jahreszelle(std::to_string(jahr));
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            // The two outlay cells bring their own width, as their shared heading sets none for
            // the single column.
            const std::string breite = spalten[i].kopf ? "" : "width=10&#x25; ";
            zellen += flat_cell(breite + "nowrap class=klein align=\"right\"", Betrag(spalten[i], werte[i]));
        }
        row_of_cells(zellen);
    }

    std::string summen = Jahreszelle("&nbsp;");
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        summen += i == 0 ? "\t\t<td " : "\t\t<td nowrap ";
        summen += "class=klein align=\"right\"><b>\n" + Betrag(spalten[i], tabelle.summen[i]) + "</b>\t\t</td>\n";
    }
    row_of_cells(summen);
}

// Takes the list by value because it adds to it. The general note goes first, then those of the
// caller, and the hint on the rent guarantee last if there is one.
void PrintFussnoten(CImmobilie& immo, std::vector<std::string> fussnoten) {
    fussnoten.insert(fussnoten.begin(), "Alle Werte, außer dem monatlichen Aufwand / Überschuss, sind Jahreszahlen");
    if (const std::string hinweis = MietgarantieHinweis(immo, "für ", "Aufwand"); !hinweis.empty())
        fussnoten.push_back(HtmlText(hinweis) + "\n");

    Write("<br>\n<table cellspacing=0 cellpadding=2 border=0>\n");
    for (const std::string& fussnote : fussnoten) row_of_cells(flat_cell("nowrap class=klein", fussnote));
    Write("</table>\n");
}

}  // namespace

// With `ohneRahmen` set, the table alone is printed, without head, anchor or foot, for output that
// goes into another page. The page number rises and the fund is calculated in both cases, and the
// calculation comes before the table reads its yearly amounts.
void CImmobilie::TabellenDrucken(int print, int ohneRahmen) {
    const CReadCache cache;
    ++Seitenzaehler;
    InvestmentfondsKalkulieren();
    if (ohneRahmen) return PrintJahrestabelle(*this);

    HTMLKopf(print, 0);
    HTMLAnker("Tabellen");
    PrintJahrestabelle(*this);
    BeendeSeite(*this);
}

// Settles the columns first, then the notes, then the amounts, because headings, rows and sums all
// work from the same filtered list. The fund has to be calculated before `FondsSaldo` is asked for
// any year.
void CImmobilie::GesamtTabelleDrucken(int print) {
    const CReadCache cache;
    ++Seitenzaehler;
    HTMLKopf(print, 0);
    InvestmentfondsKalkulieren();
    HTMLAnker("Tabellen");

    // With no years in the range this is false, and the fund's column and its note are both left
    // out.
    const bool mitFonds = std::ranges::any_of(Jahre(GetTabellenVon(), GetTabellenBis()),
                                              [this](int jahr) { return FondsSaldo(*this, jahr) != 0; });
    std::vector<FesteSpalte> spalten;
    for (const FesteSpalte& spalte : festeSpalten) {
        if (spalte.titel == "Erbpachtzinsen" && Erbpachtzinsen == 0) continue;
        if (spalte.titel == fonds && !mitFonds) continue;
        spalten.push_back(spalte);
    }
    std::vector<std::string> fussnoten = Zinsfussnoten(*this);
    // Has to be read before the fund's note is appended. Taken afterwards, it would put an
    // asterisk on the interest column for a note that is not about interest.
    const bool zinsenMitFussnote = !fussnoten.empty();
    if (mitFonds) fussnoten.push_back(Fondsfussnote(*this));

    const Jahreswerte tabelle = Gesamtwerte(*this, spalten);
    // Nothing but the head and the anchor has been printed so far, so the notes can simply be
    // dropped here. The page still needs its end.
    if (tabelle.Leer()) {
        // Each year would stand alone in its row.
        print_nothing_to_show();
        return BeendeSeite(*this);
    }
    Write("<table width=100&#x25; cellspacing=0 cellpadding=4 border=1 align=center>\n");
    PrintGesamtkopf(spalten, zinsenMitFussnote);
    PrintGesamtzeilen(tabelle, spalten);
    Write("</table>\n");
    PrintFussnoten(*this, fussnoten);
    BeendeSeite(*this);
}
