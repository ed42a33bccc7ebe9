/*
 * Lays out one year's tax view as three PDF blocks: the tax account, the buyers' income tax and
 * the outlay. `Inhalt` builds one `Steueransicht`, whose constructor runs the calculations, and
 * hands it to the block methods, so `Jahr` and `Immobilie` must be set before. The view supplies
 * most labels and amounts, while the code here decides on rules, spacing and whether a part
 * appears. An amount of 0 gets no row unless it is added with `PDFROW_SHOW_ZERO`.
 */
#include "estavio/pages/steuerliche_betrachtung.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/steueransicht.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"

namespace {

// Passes lines with 0 on as well and leaves it to `AddRow` to drop them. `Steuerrechnung` relies
// on that when it counts its rows.
void AddRows(PDFBlock& block, const Rechnung& rechnung) {
    for (const auto& [text, betrag] : rechnung) block.AddRow(text, betrag);
}

// An income or a tax of 0 is a result too, so both rows are printed even then.
void AddEinkommen(PDFBlock& block, const std::string& text, const CMoney& einkommen, const CMoney& steuer) {
    block.AddRow(text, einkommen, PDFROW_SHOW_ZERO);
    block.AddRow("Steuerlast", steuer, PDFROW_SHOW_ZERO);
}

/// Draws the rule over a sum and leaves room below it.
void AddSummenstrich(PDFBlock& block, float lines) {
    block.AddMoneyLine();
    block.AddBlankRow(lines);
}

}  // namespace

CSteuerlicheBetrachtung::CSteuerlicheBetrachtung()
    : CBlockSeite({.seitenart = page_kind::SteuerlicheBetrachtung,
                   .zeilenhoehe = 16,
                   .kleinsteZeilenhoehe = 11,
                   .unterKopf = 8}) {}

CBlockSeite::Abschnitte CSteuerlicheBetrachtung::Inhalt() {
    // Must come before the blocks, which read figures that its constructor prepares.
    const Steueransicht ansicht(*Immobilie, Jahr, Berichtsform::Pdf);
    Abschnitte inhalt;
    Anfuegen(inhalt, Steuerrechnung(ansicht), PDFBLOCK_BOTTOM);
    Anfuegen(inhalt, Einkommensteuer(ansicht));
    Anfuegen(inhalt, Aufwand(ansicht));
    return inhalt;
}

PDFBlock CSteuerlicheBetrachtung::Steuerrechnung(const Steueransicht& ansicht) {
    PDFBlock block(this);
    // The title is the first row, so a count of 1 further down means that nothing followed it.
    block.AddTitle(Format("Steuerrechnung für %d", Jahr));
    AddRows(block, ansicht.Werbungskosten());
    // The view leaves out the costs that the user entered. They follow here, with the same
    // exception for owner-occupiers as in `Werbungskosten`.
    for (const CWerbungskosten& kosten : Immobilie->Werbkosten)
        if (kosten.Jahr == Jahr && !Immobilie->Selbstnutzer()) block.AddRow(kosten.Bezeichnung, kosten.Betrag);

    if (const CMoney verlust = Immobilie->steuerlicherVerlust(Jahr); verlust != 0) {
        const std::string hinweis = ansicht.Selbstnutzungshinweis();
        AddSummenstrich(block, 1);
        block.AddBoldRow(hinweis.empty() ? "Verlust" : "Verlust ", verlust, hinweis);
    }
    AddVermietungsergebnis(block, ansicht);
    // A year without a deduction or a rent has no tax account to show, not even its title.
    if (block.Rows.size() == 1) return PDFBlock(this);
    block.AddBlankRow(1);
    return block;
}

void CSteuerlicheBetrachtung::AddVermietungsergebnis(PDFBlock& block, const Steueransicht& ansicht) {
    const Posten vortrag = ansicht.Verlustvortrag();
    const Posten miete = ansicht.Mieteinnahmen();
    AddRows(block, {ansicht.AfASelbstnutzer(), vortrag, miete});

    // With a total of 0 the rows above stand without a result line.
    if (ansicht.Gesamtverlust() == 0) return;
    // The rule marks a sum, so it is drawn when a carried loss or a rent stands above the result.
    if (vortrag.betrag != 0 || miete.betrag != 0) block.AddMoneyLine();
    block.AddBlankRow(0.5);
    const Posten ergebnis = ansicht.Vermietungsergebnis();
    block.AddBoldRow(ergebnis.text, ergebnis.betrag);
    block.AddMoneyDoubleLine();
}

PDFBlock CSteuerlicheBetrachtung::Einkommensteuer(const Steueransicht& ansicht) {
    PDFBlock block(this);
    // Collects the buyers taxed by the tariff, so that the present incomes print before the new
    // ones. For buyers A and B the order is A, B, new A, new B.
    std::vector<Veranlagung> nachTarif;
    for (CErwerber& erwerber : Immobilie->Erwerber) {
        const CSteuerdaten& daten = erwerber.Steuerdaten;
        // A buyer with an average rate gets one row that names the rate and no comparison of
        // incomes.
        if (daten.HatDurchschnittssatz()) {
            block.AddRow(daten.Steuerprogression.Text(2) + " % Durchschnittsteuersatz", false, 0, "left");
            continue;
        }
        // The reference holds until the next `emplace_back`, which may move the elements, so it
        // must not be kept beyond this pass.
        const Veranlagung& bisher = nachTarif.emplace_back(ansicht.Veranlagen(erwerber));
        AddEinkommen(block, "Zu versteuerndes Einkommen" + bisher.wessen, bisher.einkommen, bisher.steuer);
    }
    for (const Veranlagung& neu : nachTarif)
        AddEinkommen(block, "Neu zu versteuerndes Einkommen" + neu.wessen, neu.neuesEinkommen, neu.neueSteuer);

    if (const Posten wirkung = ansicht.Steuerwirkung(); wirkung.betrag != 0) {
        block.AddBoldRow(wirkung.text, wirkung.betrag);
        block.AddMoneyDoubleLine();
    }
    block.AddBlankRow(1);
    return block;
}

PDFBlock CSteuerlicheBetrachtung::Aufwand(const Steueransicht& ansicht) {
    CImmobilie& immo = *Immobilie;
    PDFBlock block(this);
    block.AddTitle(Format("Aufwand in %d", Jahr));
    AddRows(block, ansicht.Belastungen());
    if (const CMoney brutto = ansicht.Bruttobelastung(); brutto != 0) {
        AddSummenstrich(block, 0.5);
        block.AddBoldRow("Bruttobelastung", brutto);
    }
    AddRows(block, ansicht.Entlastungen());

    // Called for what it leaves in the property: the titles and amounts that the rows below read.
    // Without it they could belong to another year.
    immo.Aufwand(Jahr);
    AddSummenstrich(block, 0.5);
    block.AddBoldRow(immo.AufwandTitel, immo.AufwandJahr, "", PDFROW_SHOW_ZERO);
    // When monthly values are set to begin in the following year, a completion in 2023 shows them
    // from 2024 on.
    if (!immo.MonatswerteAbFolgejahr || Jahr > immo.DatumFuer(CImmobilie::AbFertigstellung).Jahr)
        AddMonatswerte(block, ansicht);
    return block;
}

/// Follows `CImmobilie::Aufwand`, whose results it prints.
void CSteuerlicheBetrachtung::AddMonatswerte(PDFBlock& block, const Steueransicht& ansicht) {
    block.AddBoldRow(Immobilie->AufwandTitelMonat, Immobilie->AufwandMonat, "", PDFROW_SHOW_ZERO);
    block.AddMoneyDoubleLine();
    if (const auto tilgung = ansicht.Tilgungsanteil()) {
        block.AddBlankRow(0.5);
        block.AddBoldRow(tilgung->text, tilgung->betrag);
    }
    // Calls `Aufwand` again for the same year. An amount of 0 is still printed here, while a year
    // without trusted costs gives no value and skips the part.
    if (const auto tatsaechlich = ansicht.OhneVertrauteKosten()) {
        block.AddBlankRow(0.5);
        block.AddBoldRow(tatsaechlich->text, tatsaechlich->betrag, "", PDFROW_SHOW_ZERO);
        block.AddMoneyDoubleLine();
        block.AddRow(Format("(%s)", Immobilie->GetVKTextN()), false, 8, "left");
    }
}
