/*
 * Keeps two logs, one of property views from the web and one of user actions. Both `Add` methods
 * copy their arguments into the record, stamp it with the current date and time and insert it. The
 * user log can also be asked for a user's latest entry.
 */
#include "estavio/parties/zugriff.h"

#include "estavio/parties/lookup.h"

void CZugriff::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("VermittlerNummer", VermittlerNummer, 10, 0, Indexed);
    columns.Add("VermittlerVorname", VermittlerVorname, 30, 0, Indexed);
    columns.Add("VermittlerName", VermittlerName, 30, 0, Indexed);
    columns.Add("IPAdresse", IPAdresse, 30, 0, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Zeit", Zeit, 10, 0, Indexed);
}

// Every bound column except the key is set before the insert, so an object used for several views
// carries nothing over from the one before. A new column has to be set here as well.
unsigned CZugriff::Add(const std::string& vermittlerVorname, const std::string& vermittlerName,
                       const std::string& ipAdresse, unsigned vermittlerNummer, unsigned idImmobilie, unsigned idAdr) {
    VermittlerVorname = vermittlerVorname;
    VermittlerName = vermittlerName;
    IPAdresse = ipAdresse;
    VermittlerNummer = vermittlerNummer;
    IDImmobilie = idImmobilie;
    IDAdr = idAdr;
    Datum.Today();
    Zeit.Now();
    return Insert();
}

void CKDOZugriff::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDUser", IDUser, 10, 0, Indexed);
    columns.Add("IDImmobilie", IDImmobilie, 10, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Action", Action, 100, 40, Indexed);
    columns.Add("Datum", Datum, 10, 0, Indexed);
    columns.Add("Zeit", Zeit, 10, 0, Indexed);
}

void CKDOZugriff::Add(const std::string& action, unsigned idUser, unsigned idImmobilie, unsigned idAdr) {
    Action = action;
    IDUser = idUser;
    IDImmobilie = idImmobilie;
    IDAdr = idAdr;
    Datum.Today();
    Zeit.Now();
    Insert();
}

unsigned CKDOZugriff::GetLastZugriff(long idUser) {
    // The key decides between entries with equal date and time: of 7 and 9, entry 9 is loaded.
    return parties::LoadIfFound(
        *this, NewQuery("SELECT * FROM %s WHERE IDUser=%ld ORDER BY Datum DESC, Zeit DESC, ID DESC LIMIT 1",
                        GetFullTableName(), idUser));
}
