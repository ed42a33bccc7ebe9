/*
 * Lays out the short view from figures that KurzbetrachtungWerte has worked out beforehand. Inhalt
 * creates these once and hands them to the methods for the single blocks: the title, the
 * investment phase with its loans and liquidity, a month of use, and the closing sentence. A phase
 * without figures is dropped with its heading, while title and closing sentence are added in any
 * case.
 */
#include "estavio/pages/kurzbetrachtung.h"

#include "estavio/api/page_kinds.h"
#include "estavio/pages/darlehenstabelle.h"
#include "estavio/pages/kurzbetrachtung_werte.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr float zeilenhoehe = 20;

void AddPosten(PDFBlock& block, const Posten& posten) {
    block.AddRow(posten.text, posten.betrag);
}

void AddFett(PDFBlock& block, const Posten& posten) {
    block.AddBoldRow(posten.text, posten.betrag);
}

// The total is printed as it was handed over and is not checked against its parts.
void AddSumme(PDFBlock& block, const KurzbetrachtungWerte::Summe& summe) {
    AddFett(block, summe);
    for (const Posten& teil : summe.teile) block.AddTightRow(teil.text, teil.betrag);
}

}  // namespace

CKurzbetrachtung::CKurzbetrachtung()
    : CBlockSeite({.seitenart = page_kind::Kurzbetrachtung,
                   .zeilenhoehe = zeilenhoehe,
                   .unterKopf = zeilenhoehe,
                   .titelWiederholen = true}) {}

CBlockSeite::Abschnitte CKurzbetrachtung::Inhalt() {
    // Has to come first: creating the values runs the fund plan and the tax on the property, and
    // the two flags below are known only afterwards.
    const KurzbetrachtungWerte werte(*Immobilie);
    Abschnitte inhalt;
    Anfuegen(inhalt, Titel());
    // The loan table may depend on this flag, because a net loan sum other than 0 is enough to set
    // it.
    if (werte.investitionZeigen) {
        Anfuegen(inhalt, Gesamtaufwand());
        if (Immobilie->sumNettodarlehen() != 0)
            TabelleAnfuegen(
                inhalt, {KurzbetrachtungDarlehenPrint, KurzbetrachtungDarlehenHeight, KurzbetrachtungDarlehenStrips});
        Anfuegen(inhalt, Liquiditaet(werte));
    }
    if (werte.nutzungZeigen) Anfuegen(inhalt, Monatsrechnung(werte));
    Anfuegen(inhalt, Schluss(werte), PDFBLOCK_BOTTOM);
    return inhalt;
}

PDFBlock CKurzbetrachtung::Titel() {
    PDFBlock block(this);
    block.AddRow("Kurzbetrachtung", false, FontSize + 8, "center");
    return block;
}

/// The large letters keep their room on a crowded page.
PDFBlock CKurzbetrachtung::Phasenkopf(const std::string& titel, const std::string& hinweis) {
    PDFBlock block(this);
    // Both heights come from the constant of 20: 28 for the title and 11 for the note.
    block.AddFixedRow(titel, zeilenhoehe + 8, FontSize + 8);
    block.AddFixedRow(hinweis, zeilenhoehe / 2 + 1, FontSize - 2);
    block.AddLine();
    return block;
}

PDFBlock CKurzbetrachtung::Gesamtaufwand() {
    // An old building bought as it stands has no completion to end the phase with.
    const std::string hinweis =
        Immobilie->FertigstellungZeigen()
            ? Format("(Die Investitionsphase beginnt mit Kauf im Jahr %d und endet mit Fertigstellung im Jahr %d)",
                     Immobilie->Kauf.Jahr, Immobilie->DatumFuer(CImmobilie::AbFertigstellung).Jahr)
            : Format("(Die Investitionsphase beginnt und endet mit Kauf im Jahr %d)", Immobilie->Kauf.Jahr);
    PDFBlock block = Phasenkopf("Investitionsphase", hinweis);
    // These amounts are read straight from the property, and the total is its own figure, not the
    // sum of the rows.
    block.AddRow("Kaufpreis", Immobilie->Kaufpreis());
    block.AddRow("Nebenkosten", Immobilie->Nebenkosten());
    block.AddRow("Marketing", Immobilie->Marketing);
    block.AddLine();
    block.AddRow("Gesamtaufwand", Immobilie->Gesamtaufwand());
    return block;
}

PDFBlock CKurzbetrachtung::Liquiditaet(const KurzbetrachtungWerte& werte) {
    PDFBlock block(this);
    // The order makes the rows read as a sum that ends in the liquidity below the line.
    for (const Posten& posten : {werte.eigenkapital, werte.fondseinzahlung, werte.aufwand}) AddPosten(block, posten);
    block.AddLine();
    AddPosten(block, werte.liquiditaet);
    return block;
}

PDFBlock CKurzbetrachtung::Monatsrechnung(const KurzbetrachtungWerte& werte) {
    PDFBlock block = Phasenkopf(werte.phase, werte.phasenhinweis);
    AddSumme(block, werte.ausgaben);
    block.AddLine();
    AddSumme(block, werte.einnahmen);
    block.AddLine();
    AddFett(block, werte.steuerwirkung);
    block.AddLine();
    AddFett(block, werte.ergebnis);
    // With a savings rate of 0 the result after repayment would equal the one just printed, so it
    // is tied to this condition.
    if (werte.sparrate.betrag != 0) {
        AddSumme(block, werte.sparrate);
        if (Immobilie->AufwandNachTilgungInKurzbetrachtung) AddFett(block, werte.nachTilgung);
    }
    return block;
}

PDFBlock CKurzbetrachtung::Schluss(const KurzbetrachtungWerte& werte) {
    PDFBlock block(this);
    // The sentence is stored without its full stop, which is added here.
    block.AddRow(werte.schlusssatz + ".", false, FontSize - 2, "left");
    block.AddBlankRow(1);
    return block;
}
