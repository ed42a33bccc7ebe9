#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kdMercato/records/alr.h"
#include "kdMercato/records/auftragspos.h"
#include "kdMercato/records/ware.h"

/// A customer's order; it prints as the confirmation.
class CAuftrag : public CALRMit<CAuftragsPos> {
public:
    CAuftrag() : CALRMit(alr::Auftrag) {}
    std::string TableName() const override { return "auftrag"; }

protected:
    std::vector<Belegposition> ReadPositionen() override;
    std::string GetPdfTitel() const override;
};

/// A delivery note. The table holds three sorts, each with numbers of its own; navigation does not tell them apart.
class CLieferschein : public CALRMit<CWare> {
public:
    enum Sorte : int { Lieferung = 0, Auswahl = 1, Kollektion = 2 };

    int Type = Lieferung;

    CLieferschein() : CALRMit(alr::Lieferschein) {}
    std::string GetPdfTitel() const override;
    std::string TableName() const override { return "lieferschein"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    std::string PrepareAdd(int type) override;
};

/// An invoice over stock items.
class CRechnung : public CALRMit<CWare> {
public:
    int KeineMwSt = 0;  ///< `Add` takes it from the customer's category.

    CRechnung() : CALRMit(alr::Rechnung) {}

    /// The totals as the invoice prints them, in euros: the net total is the sum of the printed lines, the VAT at the
    /// rate of the invoice's date is rounded on that net total, and the gross total is net plus VAT.
    CMoney SumNetto();
    CMoney SumMwSt() { return MwStAuf(SumNetto()); }
    CMoney SumBrutto();

    std::string TableName() const override { return "rechnung"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    std::string PrepareAdd(int type) override;
    std::string GetPdfTitel() const override;
    void PdfSteuer() override;

private:
    /// Rounded to the cent.
    double MwStAuf(const CMoney& netto) const;
};

/// A credit note for stock items taken back.
class CGutschrift : public CRechnung {
public:
    CGutschrift() { ALRType = alr::Gutschrift; }
    std::string TableName() const override { return "gutschrift"; }

protected:
    std::string GetPdfTitel() const override;
};

/// An order to a supplier.
class CBestellung : public CALRMit<CWare> {
public:
    CBestellung() : CALRMit(alr::Bestellung) {}
    std::string TableName() const override { return "bestellung"; }

protected:
    std::string GetPdfTitel() const override;
};

/// A blank document of the table that a booking of this kind points to; null for a kind without a document.
std::unique_ptr<CALR> LeererBeleg(int art);
/// The document that a booking of this kind points to, blank when it is gone. Null for a kind without a document.
std::unique_ptr<CALR> LoadBeleg(int art, unsigned id);
/// The same document read as it is now and locked to the end of the transaction, so that a colleague's delete waits;
/// null when there is no such document, for a kind without one, and when the read fails.
std::unique_ptr<CALR> BelegSperren(int art, unsigned id);
