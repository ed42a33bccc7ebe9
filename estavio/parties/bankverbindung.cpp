#include "estavio/parties/bankverbindung.h"

#include "estavio/parties/lookup.h"

using namespace parties;

void CBankverbindung::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("Konto", Konto, 10, 0, Indexed);
    columns.Add("Bank", Bank, 27, 0, Indexed);
    columns.Add("Kontonummer", Kontonummer, 10, 0, Indexed);
    columns.Add("Bankleitzahl", Bankleitzahl, 8, 0, Indexed);
    columns.Add("Kontoinhaber", Kontoinhaber, 27, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 0, 0, Indexed);
    columns.Add("Auszahlungskonto", Auszahlungskonto, 0, 0, Indexed);
    columns.Add("IBAN", IBAN, 34, 0, Indexed);
    columns.Add("BIC", BIC, 11, 0, Indexed);
    columns.Add("Einzugserm", Einzugserm, 8, 0, Indexed);
    columns.Add("Fibukonto", Fibukonto, 4, 0, Indexed);
}

void CBankverbindung::Add() {
    // An account number means an account only at its bank, and only the same owner's row is the same account.
    const std::string twin =
        Format("IDAdr=%u AND ", IDAdr) +
        (Kontonummer.empty() && Konto.empty()
             ? ColumnIs(*this, "IBAN", IBAN)
             : ColumnIs(*this, "Kontonummer", Kontonummer) + " AND " + ColumnIs(*this, "Konto", Konto) + " AND " +
                   ColumnIs(*this, "Bankleitzahl", Bankleitzahl));
    if (!SeekWhere("%s", twin.c_str())) Insert();
}

unsigned CBankverbindung::GetAuszahlungskonto(const std::string& konto) {
    return LoadIfFound(*this, SelectWhere("%s AND Auszahlungskonto", ColumnIs(*this, "Konto", konto).c_str()));
}

unsigned CBankverbindung::GetAuszahlungskonto(unsigned idAdr) {
    return LoadIfFound(*this, SelectWhere("IDAdr=%u AND Auszahlungskonto", idAdr));
}

unsigned CBankverbindung::GetID(std::string_view kontonummer, std::string_view bankleitzahl) {
    return FindID(
        *this, ColumnIs(*this, "Kontonummer", kontonummer) + " AND " + ColumnIs(*this, "Bankleitzahl", bankleitzahl));
}

std::string CBankverbindung::Getstring() const {
    return Bank + ", Konto: " + Kontonummer + ", Bankleitzahl: " + Bankleitzahl + ", Kontoinhaber " + Kontoinhaber +
           (Auszahlungskonto ? ", Aktiv" : "");
}
