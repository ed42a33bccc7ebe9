// The web portal's offers, units and reservations.
#include "estavio/api/entry.h"
#include "estavio/api/estavio.h"
#include "estavio/api/portal.h"
#include "estavio/parties/reservierung.h"
#include "estavio/property/immobilie.h"
#include "shared/global.h"

namespace {

constexpr char chooseUnit[] = "Bitte wählen Sie eine Wohnung";
constexpr char reservationDaysSetting[] = "ESTAVIO Reservierungen für Tage zulassen";
constexpr int defaultReservationDays = 8;

// Pieces of SQL on the property table.
constexpr char smallUnits[] = "Wohnflaeche<150";
// The ID comes last so that units with the same name and unit text still have a fixed order from
// one call to the next.
constexpr char unitOrder[] = "Bezeichnung, Einheit, ID";
constexpr char wholePrice[] = "KpGrund + KpNeubau + KpAltbau + KpGarage + KpStellplatz + Sanierung + Denkmal";
// The loan in the unit list is reckoned from this sum, while MaximumLoan starts from wholePrice.
// Garage and parking space make the difference.
constexpr char priceWithoutParking[] = "KpGrund + KpNeubau + KpAltbau + Sanierung + Denkmal";
// Kept as text because it is pasted into SQL, where its digits arrive unchanged by any number
// formatting.
constexpr char listedLoanFactor[] = "1.0641";

/// The column "Reserviert_bis" of the unit "I": the last day of its active reservations as yyyymmdd, or 0.
std::string ReservedUntilColumn() {
    CReservierung reservierungen;
    // The statement around this column has to give the property table the alias I, or I.ID means
    // nothing. MAX over no rows is NULL, which COALESCE turns into 0. A reservation whose last day
    // is today still counts because the comparison includes today.
    return Format(
        "(SELECT COALESCE(MAX(DatumBis + 0), 0) FROM %s WHERE IDImmobilie=I.ID AND DatumBis>=%ld) AS Reserviert_bis",
        reservierungen.GetFullTableName(), CDatum::Heute().Long());
}

std::string InThousands(const std::string& amount) {
    // Rounds to the nearest thousand: 212820 becomes 212.82, then 213, then 213000. The amount is
    // pasted in without brackets, so a bare sum would have only its last term divided; callers
    // pass a product whose sum is already bracketed.
    return "ROUND(" + amount + "/1000)*1000";
}

// The name is escaped here, but the suffix is added as it stands and so has to be fit for HTML
// already.
std::string UnitOption(const CRow& unit, unsigned chosen, const std::string& suffix = {}) {
    const std::string name = unit.GetField("Bezeichnung") + ", " + unit.GetField("Einheit");
    return portal::Option(unit.GetIntField("ID"), chosen, EscapeHtml(name) + suffix);
}

std::string OfferOption(const std::string& offer, const std::string& chosen, const std::string& text) {
    // With nothing chosen, the prompt's empty offer equals the empty choice, so the prompt itself
    // is marked as selected.
    return Format(R"(<option %svalue="%s">%s</option>)", offer == chosen ? "selected " : "", EscapeHtml(offer).c_str(),
                  EscapeHtml(text).c_str());
}

std::string OfferSelect(const std::string& chosen, bool all) {
    CImmobilie units;
    std::string html = R"html(<select name="Angebot" onChange="chkListSubmit()">)html";
    if (chosen.empty()) html += OfferOption("", chosen, "Bitte wählen Sie ein Angebot");
    // Without `all`, an offer appears as soon as one of its units is below the size limit.
    // DISTINCT keeps an offer with many units to a single entry.
    for (const CRow& row : units.NewQuery("SELECT DISTINCT Bezeichnung FROM %s WHERE %s ORDER BY Bezeichnung",
                                          units.GetFullTableName(), all ? "1" : smallUnits)) {
        const std::string offer = row.GetField("Bezeichnung");
        html += OfferOption(offer, chosen, offer);
    }
    return html + "</select>";
}

std::string AllUnitsSelect(unsigned chosen) {
    CImmobilie units;
    // Five rows are shown at once and a choice does not submit the form by itself, unlike in
    // OfferUnitsSelect.
    std::string html = R"(<select style="font-size:10" size="5" name="IDImmobilie">)"
                       "\n";
    if (!chosen) html += portal::Prompt(chosen, chooseUnit) + "\n";
    for (const CRow& unit :
         units.NewQuery("SELECT ID, Bezeichnung, Einheit FROM %s ORDER BY %s", units.GetFullTableName(), unitOrder))
        html += UnitOption(unit, chosen) + "\n";
    return html + "</select>\n";
}

std::string ReservationNote(const CRow& unit) {
    // The fixed words of the note take 17 characters, which leaves 10 for the date: 27 in all. A
    // change to the wording needs a new width.
    constexpr int noteWidth = 27;
    // The column comes from ReservedUntilColumn, so the query for the unit has to select it. Its 0
    // is taken as an empty date, meaning no active reservation.
    const CDatum until(unit.GetLongField("Reserviert_bis"));
    return until.IsEmpty() ? std::string(noteWidth, ' ') : ", reserviert bis " + until.Text();
}

std::string OfferUnitsSelect(const std::string& offer, unsigned chosen) {
    CImmobilie units;
    std::string html =
        R"html(<select name="IDImmobilie" onChange="submit()">)html" + portal::Prompt(chosen, chooseUnit);
    // The offer is first brought into its stored form and then escaped. Escaping has to come last,
    // so that it covers exactly the text that goes between the quotes.
    for (const CRow& unit :
         units.NewQuery("SELECT ID, Bezeichnung, Einheit, %s FROM %s I WHERE Bezeichnung='%s' ORDER BY %s",
                        ReservedUntilColumn().c_str(), units.GetFullTableName(),
                        Escape(units.AsStored("Bezeichnung", offer)).c_str(), unitOrder))
        html += UnitOption(unit, chosen, ReservationNote(unit));
    return html + "</select>";
}

int WriteUnitList(const std::string& path) {
    CImmobilie units;
    // A price of 200000 without parking gives 212820, listed as 213000.
    const std::string loan = InThousands(Format("(%s)*%s", priceWithoutParking, listedLoanFactor));
    const std::string statement = Format(
        "SELECT ID AS IDImmobilie, Bezeichnung, Einheit, Zusatztext, Strasse, Zimmer, Wohnflaeche, "
        "%s AS Kaufpreis_Gebaeude, KpGarage, KpStellplatz, %s, %s AS Max_Darlehen FROM %s I ORDER BY %s",
        wholePrice, ReservedUntilColumn().c_str(), loan.c_str(), units.GetFullTableName(), unitOrder);
    return units.QueryInFile(statement, path, ";", "\r\n");
}

int MaximumLoan(unsigned id) {
    CImmobilie units;
    // The share of equity comes off the whole price, parking included: 256700 with 20 percent
    // equity leaves 205360, rounded to 205000. The unit list has a column of the same name with a
    // different formula, so the two figures need not agree.
    const std::string loan = InThousands(Format("(%s)*(1 - MindesteigenkapitalProzent/100)", wholePrice));
    return units.NewQuery("SELECT %s AS Max_Darlehen FROM %s WHERE ID=%u", loan.c_str(), units.GetFullTableName(), id)
        .FetchRow()
        .GetIntField("Max_Darlehen");
}

unsigned Reserve(unsigned idImmobilie, unsigned idVermittler, unsigned idAdr) {
    // Address 0 would reserve for whatever buyers are stored without an owner.
    if (!idAdr) return 0;
    // The period is read anew for every reservation, so a changed setting affects new ones and
    // leaves stored end dates alone. With 8 days, a reservation made on 1 March runs to 9 March,
    // that day included.
    const int days = CGlobal().GetZahl(reservationDaysSetting, defaultReservationDays);
    return CReservierung().Add(0, idImmobilie, idVermittler, CDatum::Heute() + days, idAdr);
}

}  // namespace

void AngebotsListeDrucken(const char* Angebot, int Alle) {
    api::Guard([&] { portal::Print([&] { return OfferSelect(api::Text(Angebot), Alle); }); });
}

void ObjektListe(unsigned IDImmobilie) {
    api::Guard([&] { portal::Print([&] { return AllUnitsSelect(IDImmobilie); }); });
}

void ObjektListeDrucken(const char* Angebot, unsigned IDImmobilie) {
    api::Guard([&] { portal::Print([&] { return OfferUnitsSelect(api::Text(Angebot), IDImmobilie); }); });
}

int GetAnzahlReservierungen(unsigned IDImmobilie) {
    return api::GuardOr(-1, [&] {
        // Both a failed read and an error caught by the guard end as -1, so 0 does mean that there
        // are no reservations. The cast makes the answer an int, which can hold that -1.
        return portal::Answer([&] { return static_cast<int>(CReservierung().GetAnzahlReservierungen(IDImmobilie)); })
            .value_or(-1);
    });
}

int ReservierungVornehmen(unsigned IDImmobilie, unsigned IDVermittler, unsigned IDAdr) {
    // Without a buyer address Reserve gives 0 before it reads the setting or stores anything.
    return api::Guard([&] { return Reserve(IDImmobilie, IDVermittler, IDAdr); });
}

int ReservierungAufheben(unsigned IDReservierung) {
    return api::Guard([&] { return CReservierung().Delete(IDReservierung); });
}

int WritePropertyList(const char* Pfad) {
    return api::Guard([&] { return WriteUnitList(api::Text(Pfad)); });
}

// The second argument has no influence on the result; it stays because callers of the C interface
// pass it.
int GetMaximalesDarlehen(unsigned IDImmobilie, unsigned /*Unbenutzt*/) {
    return api::Guard([&] { return MaximumLoan(IDImmobilie); });
}
