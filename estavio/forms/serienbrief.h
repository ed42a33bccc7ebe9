#pragma once

#include <string>

#include "estavio/forms/brief.h"
#include "estavio/parties/adresse.h"
#include "estavio/pdf/pdf.h"

/// One sending of a letter to a person, and the writer that prints all sendings of that letter into one document.
///
/// `Add` the recipients, then call `MakePdfFile`. Recipients of earlier runs are printed again, with their old date.
class CSerienbrief : public CTabelle, public CPDF {
public:
    unsigned IDAdr = 0;
    unsigned IDPerson = 0;
    unsigned IDBrief = 0;
    CDatumZeit Ausgabe;  ///< When the sending was first printed.

    /// Stores a sending, and before it the letter if that is new. Returns its key; 0 for an address that is not
    /// stored, and on failure.
    unsigned Add(CAdresse& address, CBrief& letter);
    void SetBriefanredePrivat() { Brief.BriefanredePrivat = 1; }

    std::string TableName() const override { return "serienbrief"; }

protected:
    void BindColumns(CFeldListe& columns) override;

    /// Dates the new sendings once all are set, and fails when it cannot. Afterwards the record holds the last one.
    void Pdf() override;
    void PdfPageHeader() override;
    /// The letter's date line for the current sending.
    std::string Datumszeile() const;

    CBrief Brief;
    CAdresse Adresse;

private:
    void LoadBrief();
    void PrintBrief();
    void PrintBriefkopf();
    void PrintVermerk(const char* label, const std::string& value);
    void PrintText(std::string text);
    void PrintUnterschrift(const std::string& body, std::string closing);
    void EndPage();
    void PrintAGB();

    std::string bearbeiter_;
};
