#pragma once

#include <string>

#include "kdFundus/tabelle.h"
#include "kdMercato/printing/mercato_pdf.h"
#include "kdMercato/records/pass.h"
#include "kdMercato/records/rechnungsposition.h"
#include "shared/datum.h"
#include "shared/money.h"
#include "shared/number.h"

/// An invoice or credit note with positions of its own, independent of the stock. Both share one sequence of numbers.
/// It prints as an HTML page, or as a PDF followed by the terms of business.
class CRechnungY : public CTabelle, public CMercatoPDF {
public:
    unsigned IDAdr = 0;
    unsigned IDUser = 0;
    CNumber Rechnungsnummer;
    CMoney MwStSatz;  ///< In percent; 0 stands for the rate of the invoice's year.
    CDatum Datum;
    std::string Obertext;
    std::string Untertext;
    int Gutschrift = 0;

    /// When `DatumBis` is later than a set `DatumVon`, the PDF holds all invoices of these days instead of this one.
    CDatum DatumVon;
    CDatum DatumBis;

    /// For the caller's use.
    CRechnungsposition Rechnungsposition;

    /// The state of printing.
    CRechnungsposition Position;
    int AktPosition = 0;
    CMoney Gesamtpreis;
    CMoney SummePreis;

    /// Takes the stored columns only.
    void operator=(const CRechnungY* other);

    /// Stores the record as a new invoice of today under the next number and returns its key; 0 on failure.
    unsigned Add(unsigned idAdr, unsigned idUser);
    /// Stores a copy with all positions, dated today, under the number after the highest. The record then holds the
    /// copy, whose key is returned. 0 on failure and for an invoice that is not stored; then nothing has changed.
    unsigned Copy();

    /// These load an invoice and return its key; without one they blank the record and return 0.
    unsigned GetNextRechnung();
    unsigned GetPreviousRechnung();
    unsigned GetRechnung(unsigned nummer);

    unsigned GetAnzahlRechnungen(unsigned idAdr);
    /// 0 without invoices.
    int GetMaxRechnungsnummer();
    int GetMinRechnungsnummer();

    /// The totals as the invoice prints them, in euros: each position's amount is rounded to the cent, the net total
    /// is the sum of those amounts, the VAT is rounded on that net total, and the gross total is net plus VAT.
    CMoney GetGesamtbetragNetto();
    CMoney GetGesamtMwSt() { return MwStAuf(GetGesamtbetragNetto()); }
    CMoney GetGesamtbetragBrutto();
    /// Quantity times unit price, rounded to the cent: the amount that a position prints and adds to the totals.
    static double Betrag(const CRechnungsposition& position);

    /// Prints the page. `Obertext`, `Untertext` and the positions' texts may hold markup.
    /// When a query fails it prints nothing and returns false.
    bool HTMLOutput();

    std::string TableName() const override { return "rechnungen"; }

protected:
    void BindColumns(CFeldListe& columns) override;

    /// Loads the next position and returns its number, from 1. 0 ends the pass; the next call starts a new one.
    int GetNextRechnungsposition();
    double MwStProzent() const;

    void Pdf() override;
    void PrintPdf();
    /// The totals, the lower text and the end of the last page.
    void PdfPageFooter();

    Pass<CRow> PositionQuery;

private:
    /// The sentence below the title; `mitAGB` when the terms of business follow the document.
    std::string Liefersatz(bool mitAGB) const;

    const char* Belegart() const { return Gutschrift ? "Gutschrift" : "Rechnung"; }
    /// Rounded to the cent.
    double MwStAuf(const CMoney& netto) const;
    int Aggregate(const char* expression, const std::string& condition = "1");

    int seiten_ = 0;  ///< The invoice's sheets in the PDF being printed.

    std::string HTMLTitel() const;
    std::string HTMLPositionen();
    std::string HTMLSummen();

    void PdfNextPage() override;
    void PdfSpalten();
    /// The invoice's own sheets, without the terms page.
    void PdfSeiten();
    void PdfKopf(bool mitAnschrift);
    void PdfPosition();
    void PdfAGB();
};
