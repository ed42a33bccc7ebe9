// The invoice with positions of its own as an HTML page.

#include "estavio/html/stilvorlage.h"
#include "estavio/parties/adresse.h"
#include "estavio/parties/user.h"
#include "estavio/tax/mehrwertsteuer.h"
#include "kdFundus/read_watch.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/rechnungy.h"
#include "platform/desktop/output.h"
#include "shared/installation.h"

namespace {

/// The lines between the title and the totals. What the texts leave is filled up, so that the totals of short
/// invoices stand at the same height.
constexpr long zeilenVorDenSummen = 16;

/// The rules of the invoice beyond the shared ones.
constexpr char eigeneRegeln[] =
    R"(td.small {font-family: Arial, Helvetica, sans-serif; font-size: 8pt; margin-bottom:0px}
hr {margin-bottom:1px; margin-top:1px}
)";
constexpr char seitenanfang[] = "<body bgcolor=\"#FFFFFF\" text=\"#000000\">\n";

constexpr char tabelle[] = "<table border=0 cellpadding=\"2\" cellspacing=\"0\" width=600 align=\"center\">\n";
constexpr char tabellenende[] = "</table>\n";
constexpr char leer[] = "&nbsp;\n";
constexpr char linie[] = "<hr noshade size=1>\n";
constexpr char eigentumsvorbehalt[] =
    "Die Ware bleibt bis zur vollständigen Bezahlung, auch im Falle des Wiederverkaufes, Eigentum der ";

// Puts the content in as ready markup, since cells also hold tables and line breaks. Infozeile
// therefore escapes its value beforehand.
std::string Zelle(const std::string& attribute, const std::string& inhalt) {
    return "<td" + (attribute.empty() ? "" : " " + attribute) + ">\n" + inhalt + "</td>\n";
}

std::string Reihe(const std::string& zellen) {
    return "<tr>\n" + zellen + "</tr>\n";
}

std::string Leerzeilen(long anzahl) {
    // A count of zero or less gives an empty text. HTMLPositionen relies on this when the
    // positions need more lines than it reserved.
    std::string zeilen;
    for (; anzahl > 0; --anzahl) zeilen += "<br>\n";
    return zeilen;
}

std::string Infozeile(const std::string& label, const std::string& wert, const char* ende) {
    return Reihe(Zelle("class=small", "<b>" + label + "</b>") +
                 Zelle(R"(class=small align="right")", "<b>" + EscapeHtml(wert) + "</b>" + ende));
}

std::string Briefkopf(unsigned idAdr, unsigned idUser) {
    CAdresse adresse;
    adresse.Seek(idAdr);
    const std::string info = "<table border=0 cellpadding=\"2\" cellspacing=\"0\" >\n" +
                             Infozeile("Bearbeiter:", CUser().GetName(idUser), "\n") +
                             Infozeile("Kundennummer:", adresse.Kundennummer, "") + tabellenende;
    return tabelle + Reihe(Zelle("", adresse.BriefkopfHTML(true)) + Zelle(R"(align="right" valign="top")", info)) +
           tabellenende;
}

std::string Spaltentitel() {
    // The widths of the six columns add up to 10 + 10 + 40 + 20 + 5 + 15 = 100 percent. Currency
    // and amount have no title. The rules, the totals and the closing text span these six columns
    // too, so a change in their number touches all of them.
    return Reihe(Zelle(R"(width="10&#x25;")", "<b>Position</b>\n") +
                 Zelle(R"(align="center" width="10&#x25;")", "<b>Menge</b>\n") +
                 Zelle(R"(width="40&#x25;")", "<b>Bezeichnung</b>\n") +
                 Zelle(R"(align="right" width="20&#x25;" style="padding-right:16px")", "<b>Einzelpreis</b>\n") +
                 Zelle(R"(width="5&#x25;")", leer) + Zelle(R"(width="15&#x25;")", leer));
}

std::string Positionszeile(int nummer, const CRechnungsposition& position) {
    const std::string text = position.Bezeichnung + (position.Text.empty() ? "" : "<br>\n" + position.Text);
    // The PDF takes its amounts from the same Betrag(), so both forms agree line by line.
    const CMoney betrag = CRechnungY::Betrag(position);
    return Reihe(
        Zelle(R"(align="center" valign="top")", std::to_string(nummer)) +
        Zelle(R"(align="center" valign="top")", Mengentext(position.Menge.Value())) + Zelle(R"(valign="top")", text) +
        // Apart from the currency, which belongs to the amount.
        Zelle(R"(align="right" valign="top" style="padding-right:16px")", Preistext(position.Einzelpreis.Value())) +
        Zelle(R"(valign="top")", "EUR\n") + Zelle(R"(align="right" valign="top")", betrag.Text(2, true)));
}

long ZeilenVon(const CRechnungsposition& position) {
    // Replace works on a copy, and its result is the number of breaks it replaced: a text with two
    // breaks counts 3 + 2 = 5 lines. Lines that the browser wraps by itself are not counted, so
    // the height is an estimate.
    std::string text = position.Text;
    return text.empty() ? 2 : 3L + Replace(text, "<br>", "");
}

std::string Summenzeile(const std::string& label, const CMoney& betrag) {
    // Three empty columns, the label, the currency and the amount fill the six columns, which puts
    // the totals right under the amounts of the positions.
    return Reihe(Zelle("colspan=3", leer) + Zelle("", label + "\n") + Zelle("", "EUR\n") +
                 Zelle(R"(align="right")", betrag.Text(2, true)));
}

/// The goods stay the seller's until an invoice is paid; a credit note sells nothing, so it keeps nothing back.
std::string Eigentumsvorbehalt(bool gutschrift) {
    if (gutschrift) return "";
    return "<br><br>" + std::string(eigentumsvorbehalt) + EscapeHtml(installation::sellerName);
}

}  // namespace

bool CRechnungY::HTMLOutput() {
    // Has to exist before the first read, as it is asked at the end whether one failed.
    const CReadWatch reads;
    std::string seite = HtmlKopfMitStil(16, eigeneRegeln) + seitenanfang + Leerzeilen(9) + Briefkopf(IDAdr, IDUser) +
                        Leerzeilen(4) + HTMLTitel();
    // This table stays open through the totals and the closing text, and is closed when the page
    // is written.
    seite += tabelle + HTMLPositionen() + HTMLSummen();
    seite += Reihe(
        Zelle(R"(colspan=6 align="center")", "<br><br><br><br>" + Untertext + Eigentumsvorbehalt(Gutschrift != 0)));
    // Stands after all reading and before the writing, so a failed read gives false and no page
    // instead of an invoice with gaps.
    if (reads.Failed() || !GetDatabase()) return false;
    output::Write(seite + tabellenende);
    return true;
}

std::string CRechnungY::HTMLTitel() const {
    std::string reihen = Reihe(Zelle("", Format("<h1>%s: %s</h1>\n", Belegart(), Rechnungsnummer.Str())) +
                               Zelle(R"(align="right")", Format("<h1>%s</h1>\n", Datum.Str())));
    reihen += Reihe(Zelle("colspan=2", Format("<b>%s<br><br></b>\n", Liefersatz(false).c_str())));
    // HTMLPositionen takes two lines off its reserve for this row.
    if (!Obertext.empty()) reihen += Reihe(Zelle("colspan=2", Obertext + "<br><br>\n"));
    return tabelle + reihen + tabellenende;
}

std::string CRechnungY::HTMLPositionen() {
    const std::string trennlinie = Reihe(Zelle("colspan=6", linie));
    std::string reihen = Spaltentitel() + trennlinie;

    // With a text above, 16 - 2 = 14 lines are free. A position without text takes 2 and one whose
    // text has a single break takes 4, which leaves 8 to fill up.
    long frei = zeilenVorDenSummen - (Obertext.empty() ? 0 : 2);
    // Drops a reading that stopped midway, so that the loop begins with the first position.
    PositionQuery.Cancel();
    // The result is the position's number, and 0 ends the loop.
    while ((AktPosition = GetNextRechnungsposition())) {
        reihen += Positionszeile(AktPosition, Position);
        frei -= ZeilenVon(Position);
    }
    // On a long invoice frei is negative, and just the one blank line of leer parts the positions
    // from the totals.
    return reihen + Reihe(Zelle("colspan=6", Leerzeilen(frei) + leer)) + trennlinie;
}

std::string CRechnungY::HTMLSummen() {
    // The tax is worked out once and added to the net sum, so the total is made of the very
    // amounts shown above it.
    const CMoney netto = GetGesamtbetragNetto();
    const CMoney mwst = MwStAuf(netto);
    return Summenzeile("Gesamt", netto) + Summenzeile("MwSt. " + MwStProzentText(MwStProzent()) + " &#x25;", mwst) +
           Reihe(Zelle("colspan=3", leer) + Zelle("colspan=3", linie)) + Summenzeile("Gesamtbetrag", mwst + netto);
}
