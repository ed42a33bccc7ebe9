#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kdFundus/tabelle.h"
#include "kdMercato/printing/mercato_pdf.h"
#include "kdMercato/records/alrtype.h"
#include "kdMercato/records/artikel.h"
#include "kdMercato/records/pass.h"
#include "shared/datum.h"
#include "shared/money.h"
#include "shared/number.h"

/// One line of a document.
struct Belegposition {
    CRow artikel;  ///< The order position, or the first of the pieces.
    double menge = 0;
    std::optional<double> stueckpreis;  ///< None when the pieces differ in price; a price of 0 is one.
    double preis = 0;
    /// The earlier document that heads the line, 0 for none, and its kind: an invoice lists by delivery note.
    unsigned gruppe = 0;
    int gruppenArt = alr::Auftrag;
    std::vector<std::string> seriennummern;
};

/// Base of the business documents (Auftrag, Lieferschein, Rechnung, ...): a record that prints itself.
///
/// Only an order stores positions. Those of the other kinds are formed from the stock items booked to the document.
class CALR : public CTabelle, public CMercatoPDF {
public:
    /// For `Add`: the table has one sequence of numbers.
    static constexpr int OhneType = 100;

    unsigned IDAdr = 0;  ///< The customer or supplier.
    unsigned IDUser = 0;
    CNumber Nummer;
    std::string Obertext;
    std::string Untertext;
    CDatum Datum;

    /// An `alr::Type`. It is not stored: set a delivery note's to `alr::Auswahl` or `alr::Kollektion` before numbering
    /// or printing it as such.
    int ALRType;
    /// For those two kinds: leave out the pieces that have come back.
    int NurOffenePositionen = 0;

    /// The current position, which `GetNextPosition` loads into the document's own record.
    COldArtikel* pPosition = nullptr;
    CNumber GesamtMenge;    ///< Whole pieces.
    std::string MengeText;  ///< With a fraction, if it has one, and the unit.
    CMoney Gesamtpreis;
    /// `GetNextPosition` only adds to these; printing starts them from 0.
    CNumber SummeMenge;
    CMoney SummePreis;

    /// The state of printing.
    int AktPosition = 0;
    int Seitenzahl = 0;
    int AktSeite = 0;

    /// Stores a new document of today under the next number and returns its key; 0 on failure. `type` is the sequence
    /// of a delivery note and is ignored by the other kinds.
    unsigned Add(unsigned idAdr, unsigned idUser, int type = OhneType);

    /// These load a document and return its key; without one they blank the record and return 0.
    unsigned GetNextNummer();
    unsigned GetPreviousNummer();
    unsigned GetDataByNummer(unsigned nummer);
    /// These load the last or first document and return its number.
    unsigned GetMaxNummer();
    unsigned GetMinNummer();

    /// Loads the next position and returns its number, from 1. 0 ends the pass; the next call starts a new one.
    virtual int GetNextPosition();

    /// Deletes the document, or those that the condition chooses, only while no piece is booked onto them; else the
    /// user is told how many pieces are and that they must be taken back first, nothing is deleted, and a transaction
    /// that the call is part of fails. The check locks the documents' rows, as a booking locks its document, so a
    /// booking at the same moment is made either before (the delete is refused) or after (the booking is refused).
    /// Answers like `CTabelle::Delete`.
    int Delete(const char* where = "") override;

protected:
    explicit CALR(int art) : ALRType(art) {}
    CALR(const CALR&) = default;
    CALR& operator=(const CALR&) = default;

    void BindColumns(CFeldListe& columns) override;

    // What differs between the kinds.

    /// Fills the further columns of a new document and returns the SQL condition for its sequence of numbers.
    virtual std::string PrepareAdd(int /*type*/) { return "1"; }
    virtual std::vector<Belegposition> ReadPositionen();
    virtual bool IsUmbau() const { return false; }
    virtual std::string GetPdfTitel() const = 0;
    /// The currency of the prices.
    virtual std::string GetWaehrung() const;
    /// What follows the net total.
    virtual void PdfSteuer() {}

    void Pdf() override;
    void PdfPageHeader() override;
    void PdfPageFooter();
    /// Sets `Seitenzahl` by printing the positions into a document that is thrown away.
    void PdfPageCount(const std::vector<Belegposition>& positionen);
    float PdfGetRowHeight();
    /// The article's text and the serial numbers of the current position.
    std::string PdfGetBeschreibung() const;

    Pass<Belegposition> PositionQuery;

private:
    void PdfNextPage() override;
    void PdfSpalten();
    void PdfSeiten(const std::vector<Belegposition>& positionen);
    void PdfPosition(bool neueGruppe);
    void PdfSummen(double menge);
    std::string MitEinheit(double menge) const;
    std::string GruppenTitel() const;
    bool HasPreise() const { return ALRType != alr::Bestellung && ALRType != alr::Warenbestand; }

    Belegposition position_;
    std::string stueckpreis_;  ///< Of the current position; empty when its pieces differ in price.
};

/// A document with its position record. `pPosition` follows that record through copies.
template <class Record>
class CALRMit : public CALR {
public:
    Record Position;

protected:
    explicit CALRMit(int art) : CALR(art) { pPosition = &Position; }
    CALRMit(const CALRMit& other) : CALR(other), Position(other.Position) { pPosition = &Position; }
    CALRMit& operator=(const CALRMit& other) {
        CALR::operator=(other);
        Position = other.Position;
        pPosition = &Position;
        return *this;
    }
};
