#pragma once

#include <string>

#include "shared/datum.h"

/// An address with one person as it comes in from outside; see `CAdresse::Add`.
struct CAdresseImport {
    std::string IDForeign;
    std::string Anrede;  ///< "Herr", "Herrn" and "Frau" make a private address, anything else a company.
    std::string Titel;
    std::string Vorname;
    std::string Name;
    std::string FirmenName2;  ///< Companies only.
    std::string Strasse;
    std::string Land;
    std::string Plz;
    std::string Ort;
    std::string TelefonVorwahl;
    std::string Telefon;
    std::string TelefaxVorwahl;
    std::string Telefax;
    std::string MobilVorwahl;  ///< Persons only, like `Mobiltelefon` and `Geburtsdatum`.
    std::string Mobiltelefon;
    std::string Email;
    std::string URL;
    std::string Bemerkung;
    CDatum Geburtsdatum;
};
