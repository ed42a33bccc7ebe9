#pragma once

#include <map>
#include <string>

#include "kdMercato/printing/mercato_pdf.h"
#include "kdMercato/records/artikel.h"
#include "kdMercato/records/pass.h"
#include "shared/money.h"

/// The list of what is outstanding, from suppliers or to customers.
class CBackorder : public CMercatoPDF {
public:
    enum Art : int {
        OffeneBestellungen = 0,  ///< Pieces ordered from suppliers and not received, by reference.
        AuftraegeDesKunden = 1,  ///< The open order positions of the customer `IDAdr`.
        AlleAuftraege = 2,       ///< Those of all customers.
    };

    int Listenart = OffeneBestellungen;
    /// What the references begin with, taken literally, "%", "_" and "\" included.
    std::string Referenz;
    unsigned IDAdr = 0;

    /// Of the list printed last.
    CMoney SummeMenge;
    CMoney SummeWert;

protected:
    void Pdf() override;
    void PdfPageHeader() override;
    /// The last page has the totals.
    void PdfPageFooter(bool last);
    void PdfNextPage() override;

    /// Loads the next line and returns its number, from 1; 0 after the last.
    int GetNextPosition();

    Pass<CRow> Result;
    /// The current line.
    int Zeile = 0;
    COldArtikel Position;
    CMoney OffeneMenge;
    CMoney Zeilenwert;
    std::string MengeText;
    std::string KundeText;
    std::string AuftragText;

private:
    std::string Abfrage() const;
    std::string Kunde(const CRow& row);
    /// The lines of one customer's orders show their values.
    bool MitPreis() const { return Listenart == AuftraegeDesKunden; }
    void PdfSpalten();
    unsigned KopfAdresse() const;

    /// The names of the customers without a search term that this print has looked up, by address.
    std::map<unsigned, std::string> kundennamen_;
};
