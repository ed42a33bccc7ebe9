#pragma once

#include <string>

#include "kdMercato/records/alr.h"
#include "kdMercato/records/ware.h"

/// A supplier's document: a goods receipt with its invoice. Conversions are stored as such documents too.
class CKreditor : public CALRMit<CWare> {
public:
    std::string Rechnungsnummer;  ///< The supplier's, or "Umbau" and the key in hexadecimal.
    CMoney Waehrungsfaktor;       ///< Turns the supplier's prices into house currency.

    CKreditor();

    /// Stores a new document of today, without a number, and returns its key; 0 on failure.
    unsigned Add(unsigned idAdr, unsigned idUser);
    /// Stores a new conversion of today with the supplier, clerk and currency factor of `herkunft`.
    bool AddUmbau(const CKreditor& herkunft);
    bool IsUmbau() const override { return Rechnungsnummer.starts_with("Umbau"); }

    /// That of the manufacturer at the supplier's address; empty without one.
    std::string GetWaehrung() const override;

    using CALR::GetDataByNummer;
    /// A text that is not all digits finds nothing.
    unsigned GetDataByNummer(const char* nummer);

    /// Stores the factor, given as German text, and reprices the pieces received. False when nothing was stored.
    bool SetWaehrungsfaktor(const char* text);

    std::string TableName() const override { return "kreditor"; }

protected:
    void BindColumns(CFeldListe& columns) override;
    std::string GetPdfTitel() const override { return "Wareneingangsprotokoll " + Rechnungsnummer; }
};
