// The buyers and their incomes as texts and as rows of the HTML pages.

#include "estavio/html/html_text.h"
#include "estavio/html/table_rows.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "kdFundus/text.h"
#include "shared/numeric.h"

namespace {

// The modes of listErwerber. It compares the plain int with these two values, so another number
// yields an empty list.
enum Listenart { NamenUndAnteile = 0, Anschriften = 1 };

std::string NameUndAnteil(CErwerber& erwerber) {
    const std::string name = erwerber.Person.GetAnredeName();
    // Rounding to one decimal lets a share of 99.96 pass as 100. A sole buyer is then named
    // without a share and without a line break.
    if (Round(erwerber.Anteil.Value(), 1) == 100) return name;
    // A share that was never given is not printed as an empty one.
    if (erwerber.Anteil == 0) return name.empty() ? name : name + "<BR>";
    // This text ends with its own break, so listErwerber can join the entries of several buyers
    // without a separator.
    return name + ", Anteil " + erwerber.Anteil.Text(2) + " &#x25;<BR>";
}

/// An income and the tax on it, 0 included, as in the report. Where there are several buyers, the label says whose
/// it is.
void PrintEinkommenUndSteuer(std::string label, CErwerber& erwerber, int jahr, const CMoney& einkommen) {
    const std::string name = erwerber.Person.GetAnredeName();
    if (erwerber.Anteil != 100 && !name.empty()) label += ", " + HtmlText(name);
    table_row(label, WholeEurosOrZero(einkommen), "EUR", 3);
    // The tax is worked out for the amount handed in, with the buyer's own tax data. That lets the
    // same two rows serve both the income as given and the new one from NeuEinkommen.
    table_row("Steuerlast", WholeEurosOrZero(erwerber.Steuerdaten.GetEinkommensteuer(jahr, einkommen)), "EUR", 3);
}

// The table of the calculation bases has seven columns.

void PrintWideRow(const std::string& html) {
    aligned_row("bottom", table_cell("colspan=7", html));
}

void PrintEinkommensjahr(const CSteuerdaten& daten, int jahr) {
    // The row supplies the income and the two tax codes, while the first cell prints the year that
    // was asked for.
    const CEinkommen zeile = daten.GetEinkommen(jahr);
    aligned_row("bottom", table_cell("", std::to_string(jahr)) + table_cell("", "&nbsp;") +
                              table_cell("colspan=2", WholeEurosOrZero(zeile.Einkommen) + " EUR") +
                              table_cell("", zeile.GetSteuertabelleHTML()) +
                              table_cell("", zeile.GetKichensteuersatzHTML()));
}

std::string Steigerungen(const CSteuerdaten& daten, int von, int bis) {
    std::string hinweis;
    // Years that yield no text are skipped, so they leave no blank lines in the note.
    for (int jahr : Jahre(von, bis))
        if (const std::string satz = daten.EinkommenssteigerungSatz(jahr); !satz.empty()) hinweis += satz + "<br>";
    return hinweis;
}

}  // namespace

std::string CImmobilie::listErwerber(int mode) const {
    std::string liste;
    for (CErwerber* erwerber : Erwerber.Leading()) {
        if (mode == NamenUndAnteile) liste += NameUndAnteil(*erwerber);
        // Addresses carry no break of their own. One is put before each entry except that of the
        // first buyer, so the list does not begin with an empty line.
        if (mode == Anschriften) liste += (erwerber == Erwerber[0] ? "" : "<BR>") + erwerber->GetAdresse();
    }
    return liste;
}

bool CImmobilie::HatErwerberAnschriften() const {
    // The breaks are taken out before the test, because two buyers without an address still
    // produce one break, and the list would not count as empty.
    return !Trimmed(Replaced(listErwerber(Anschriften), "<BR>", "")).empty();
}

std::string CImmobilie::GetFamilienstand(int declined, int capitalised) const {
    // Erwerber[0] is tested before use here and in the next two methods; without a buyer they
    // return an empty text or an empty date.
    return Erwerber[0] ? Erwerber[0]->GetFamilienstand(declined, capitalised) : "";
}

CDatum CImmobilie::GetErwerberGeburtsdatum() const {
    return Erwerber[0] ? Erwerber[0]->Person.Geburtsdatum : CDatum();
}

std::string CImmobilie::GetErwerberAlter() const {
    // The age is the one at the purchase, not today's, so a document printed later shows the same
    // figure.
    return Erwerber[0] ? std::to_string(GetErwerberGeburtsdatum().GetAlter(Kauf)) : "";
}

// Prints either a single sentence on the average tax rate or the incomes by year, followed by the
// notes on their increase.
void CImmobilie::BerechnungsgrundlageTabelleEinkommen(CErwerber& erwerber) const {
    constexpr int gezeigteJahre = 4;
    const CSteuerdaten& daten = erwerber.Steuerdaten;
    // With an average rate there are no yearly incomes to list, so the method ends after this
    // sentence and prints no increases either.
    if (daten.HatDurchschnittssatz()) {
        PrintWideRow(
            Format("Konkrete Angaben zum Einkommen von %s liegen nicht vor\n"
                   "<br>Es wird von einem Durchschnittssteuersatz in Höhe von %s &#x25; ausgegangen",
                   HtmlText(erwerber.Person.GetName()).c_str(), daten.Steuerprogression.Str(2)));
        return;
    }
    // Without any income given there is no year to show, as in the report.
    if (!daten.Einkommensjahre.empty()) {
        aligned_row("bottom", table_cell("", "<b>Jahr</b>") + table_cell("", "&nbsp;") +
                                  table_cell("colspan=2", "<b>zu verst. Einkommen</b>") +
                                  table_cell("", "<b>Besteuerung</b>") + table_cell("", "<b>Kirchensteuer</b>"));
        aligned_row("top", table_cell("colspan=7", "<hr noshade size=1>"));
        // A table that starts in 2024 shows 2024 to 2027. The notes on increases further down
        // cover the whole span up to GetTabellenBis instead.
        for (int i = 0; i < gezeigteJahre; ++i) PrintEinkommensjahr(daten, ToInt(1.0 * GetTabellenVon() + i));
    }
    // These last rows are printed even when the list of years was left out.
    PrintWideRow("&nbsp;");
    aligned_row("bottom", table_cell("class=klein colspan=7", Steigerungen(daten, GetTabellenVon(), GetTabellenBis())));
    PrintWideRow("&nbsp;");
}

void CImmobilie::listEinkommen(int jahr) const {
    for (CErwerber& erwerber : Erwerber) {
        const CSteuerdaten& daten = erwerber.Steuerdaten;
        // A buyer with an average rate has no income to tax, so the rate stands in the label and
        // the amount and unit stay blank.
        if (daten.HatDurchschnittssatz())
            table_row(HtmlText(erwerber.Person.GetAnredeName()) +
                          Format(", %s &#x25; Durchschittsteuersatz", daten.Steuerprogression.Str(2)),
                      "", "", 3);
        else
            PrintEinkommenUndSteuer("Zu versteuerndes Einkommen", erwerber, jahr, daten.GetEinkommensbetrag(jahr));
    }
}

void CImmobilie::listNeuEinkommen(int jahr) {
    // Buyers with an average rate get no rows here, as listEinkommen has already named their rate
    // and there is no new income to set against it.
    for (CErwerber& erwerber : Erwerber)
        if (!erwerber.Steuerdaten.HatDurchschnittssatz())
            PrintEinkommenUndSteuer("Neu zu versteuerndes Einkommen", erwerber, jahr, NeuEinkommen(erwerber, jahr));
}
