/*
 * Stores the buyers of an owner with their percentages and words their details for documents.
 * Adding a buyer first shrinks the shares of the others and then inserts the new row, both in one
 * transaction. The first and second buyer can be asked for at any time, as a missing one is
 * created on the spot.
 */
#include "estavio/property/erwerber.h"

#include <algorithm>

#include "estavio/parties/lookup.h"
#include "kdFundus/transaction.h"
#include "shared/numeric.h"

void CErwerber::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDOwner", IDOwner, 0, 0, Indexed);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("Anteil", Anteil, 5, 2);
}

std::string CErwerber::GetFamilienstand(int declined, int capitalised) const {
    std::string word = Steuerdaten.GetFamilienstandText();
    // An unknown status is worded as married. "ledig", declined and capitalised, becomes "Lediger
    // ".
    if (word.empty()) word = "verheiratet";
    if (capitalised) word.replace(0, 1, ToUpper(word.substr(0, 1)));
    return word + (declined ? "er " : " ");
}

std::string CErwerber::GetGueterstand() const {
    if (Steuerdaten.Familienstand != CSteuerdaten::Verheiratet) return "";
    if (Steuerdaten.Gueterstand == 0) return "gesetzlich";
    // A married buyer whose value is neither 0 nor 1 gets an empty text too.
    return Steuerdaten.Gueterstand == 1 ? "getrennt" : "";
}

std::string CErwerber::GetAdresse() const {
    // An empty field drops its blank or line break as well, so no gaps appear.
    const auto part = [](const std::string& field, const char* end) { return field.empty() ? "" : field + end; };
    return part(Person.Anrede, "<BR>") + part(Person.Titel, " ") + part(Person.Vorname, " ") +
           part(Person.Name, "<BR>") + part(Adresse.Strasse, "<BR><BR>") + part(Adresse.Plz, " ") +
           part(Adresse.Ort, "<BR>");
}

bool CErwerber::InsertErwerber(unsigned adresse, double anteil) {
    // Written as a negation so that NaN is refused too.
    if (!(anteil > 0)) return false;
    Anteil = Round(std::min(anteil, 100.0), 2);
    IDAdr = adresse;

    const auto insert = [&] {
        // Tested after rounding: 99.996 counts as 100 and clears the other buyers.
        if (Anteil == 100)
            Execute("DELETE FROM %s WHERE IDOwner=%u", GetFullTableName(), IDOwner);
        else
            ScaleSharesTo(100 - Anteil);
        if (IDAdr != 0) Insert();
        return true;
    };
    return CTransaction::Retried(insert, nullptr, *this);
}

void CErwerber::ScaleSharesTo(double total) {
    const CResult buyers = SelectWhere("IDOwner=%u", IDOwner);
    // Summed before the first update, because the updates change the very shares it adds up.
    const double present = GetSummeAnteile().Value();

    // Rounding the running sum, not each share, makes the stored shares add up exactly.
    double fraction = 0;
    double given = 0;
    for (const CRow& buyer : buyers) {
        // With no shares so far, the buyers get equal parts. Three of them sharing 50 reach
        // running sums of 16.67, 33.33 and 50, so they get 16.67, 16.66 and 16.67; rounded one by
        // one they would make 50.01.
        fraction += present > 0 ? buyer.GetDoubleField("Anteil") / present : 1.0 / buyers.GetNumRows();
        const double share = Round(total * fraction, 2) - given;
        given += share;
        Execute("UPDATE %s SET Anteil=%s WHERE ID=%ld", GetFullTableName(), FixedText(share, 2).c_str(),
                buyer.GetLongField("ID"));
    }
}

int CErwerber::GetAnzahl() {
    return static_cast<int>(parties::CountWhere(*this, Format("IDOwner=%u", IDOwner)));
}

CMoney CErwerber::GetSummeAnteile() {
    return NewQuery("SELECT SUM(Anteil) AS SummeAnteile FROM %s WHERE IDOwner=%u", GetFullTableName(), IDOwner)
        .FetchRow()
        .GetMoneyField("SummeAnteile");
}

unsigned CErwerber::GetErwerber1(unsigned owner) {
    return LoadOrInsert(owner, 0);
}

unsigned CErwerber::GetErwerber2(unsigned owner) {
    return LoadOrInsert(owner, 1);
}

unsigned CErwerber::LoadOrInsert(unsigned owner, int position) {
    const CResult buyers = SelectWhere("IDOwner=%u", owner);
    const int count = buyers.GetNumRows();
    // When the second buyer is asked for and there is one row, that row is loaded and serves as
    // the pattern for the new one. With no rows the record's present values are stored.
    if (count > 0) GetData(buyers.FetchRow(std::min(position, count - 1)));
    IDOwner = owner;
    return position < count ? ID : QuickInsert();
}
