/*
 * Calls the calculation and portal functions with random arguments, all drawn from random_, so
 * that a seed repeats the same calls. Change() comes first for a property: it collects handles of
 * the property, its parts and some deleted objects in all_, then alters values, loans, buyers and
 * lists. Handle() now and then swaps the right handle for one from that pool, and Text() may give
 * null. PrintHtml() draws from the same pool and prints the changed property, while UsePortal()
 * works with IDs instead of handles. Calls made through CALL can be traced.
 */
#include "tests/system/random_caller.h"

#include <fmt/format.h>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

// In braces the arguments are drawn from left to right, so a seed means the same to every compiler.
#define CALL(function, ...) Call(#function, function, std::tuple{__VA_ARGS__})

namespace {

// Takes the numbers. Texts go to the overload below, which the compiler prefers for a const char*.
template <class Number>
std::string Shown(Number number) {
    return fmt::format(" {}", number);
}

// Shows at most 40 bytes and then the full length, so a text of 300 bytes stays readable in the
// trace: its first 40 in quotes, followed by (300). A null pointer is told apart from an empty
// text, which shows as ""(0).
std::string Shown(const char* text) {
    if (!text) return " null";
    const std::string_view whole = text;
    return fmt::format(" \"{}\"({})", whole.substr(0, 40), whole.size());
}

}  // namespace

// The line is printed before the function runs, so after a crash the last line of the trace names
// the call that caused it. The arguments are drawn by then, and tracing draws nothing, so it does
// not change the case.
template <class Function, class... Arguments>
auto RandomCaller::Call(const char* name, Function function, const std::tuple<Arguments...>& arguments) {
    // Joins the name and the values into one line, such as "DeleteLoan 4 7".
    const auto line = [&](auto... values) { return (std::string(name) + ... + Shown(values)) + '\n'; };
    if (trace_) std::fputs(std::apply(line, arguments).c_str(), stderr);
    return std::apply(function, arguments);
}

// Gives back the handle itself, or in some wild cases one from all_, which may be of another kind
// or already deleted. all_ must not be empty, so AdoptChildren() has to run before.
int RandomCaller::Handle(int handle) {
    return random_.Wild() && random_.Chance(15) ? random_.OneOf(all_) : handle;
}

// Returns the handle so that a call that adds an object can be nested in the one that fills it.
// Handles are never taken out again, so deleted objects stay in use.
int RandomCaller::Keep(std::vector<int>& handles, int handle) {
    all_.push_back(handle);
    return handles.emplace_back(handle);
}

// The caller gets only a pointer, so the string is stored in texts_ to outlive this method. One
// call can draw several texts, so the earlier ones must stay in place while texts_ grows.
const char* RandomCaller::Text(Kind kind) {
    return random_.Wild() && random_.Chance(10) ? nullptr : texts_.emplace_back(random_.Text(kind)).c_str();
}

// Sets each named value with a chance of the given percentage, by the setter that fits its kind.
// The handle is drawn anew for every call, so a single value may go to another object.
void RandomCaller::SetValues(int handle, const std::vector<ValueName>& names, int percent,
                             int (*setNumber)(int, const char*, double),
                             int (*setText)(int, const char*, const char*)) {
    for (const auto& [name, kind] : names) {
        if (!random_.Chance(percent)) continue;
        if (kind == Kind::Text || kind == Kind::Date)
            CALL(setText, Handle(handle), name.c_str(), Text(kind));
        else
            CALL(setNumber, Handle(handle), name.c_str(), random_.Number(kind));
    }
    // These two calls come even at 0 percent. They use random names, so the setters also meet
    // names that are not in the list.
    CALL(setText, Handle(handle), Text(), Text());
    CALL(setNumber, Handle(handle), Text(), random_.Number(Kind::Amount));
}

// A loaded property brings loans and buyers that no Add call returned. Their handles are fetched
// here, so that the later steps change and delete them too. The property must exist, as the result
// of Find() is used unchecked.
void RandomCaller::AdoptChildren(int property) {
    all_.push_back(property);
    CImmobilie& immobilie = *api::handles::Find<CImmobilie>(property);
    for (const auto& loan : immobilie.Darlehen) Keep(loans_, api::handles::OfPart(property, loan.get()));
    for (int i = 0; i < immobilie.GetErwerberAnzahl(); ++i)
        Keep(buyers_, api::handles::OfPart(property, immobilie.GetErwerber(i)));
}

void RandomCaller::ChangeLoans(int property) {
    // Each round has a chance of 35 %, so about every third property gets a new loan and about one
    // in eight gets two or more.
    while (random_.Chance(35))
        SetValues(Keep(loans_, CALL(AddLoan, Handle(property))), loanNames, 80, SetLoanData, SetLoanSData);
    for (const int loan : loans_) {
        // The values are set after the deletion too, so the setters also meet the handle of a loan
        // that has just gone.
        if (random_.Chance(8)) CALL(DeleteLoan, Handle(property), Handle(loan));
        SetValues(loan, loanNames, random_.OneOf({0, 15, 50}), SetLoanData, SetLoanSData);
    }
}

void RandomCaller::ChangeBuyers(int property) {
    while (random_.Chance(25))
        SetValues(Keep(buyers_, CALL(AddCustomer, Handle(property))), buyerNames, 80, SetCustomerData,
                  SetCustomerSData);
    for (const int buyer : buyers_) {
        if (random_.Chance(8)) CALL(DeleteCustomer, Handle(property), Handle(buyer));
        SetValues(buyer, buyerNames, random_.OneOf({0, 15, 50}), SetCustomerData, SetCustomerSData);
        // Incomes of all buyers land in one list, so the deletion below may name an income that
        // belongs to another buyer.
        while (random_.Chance(40))
            Keep(incomes_,
                 CALL(AddIncome, Handle(buyer), random_.Integer(Kind::Year), random_.Number(Kind::Amount),
                      random_.Integer(Kind::Count), random_.Integer(Kind::Code), random_.Number(Kind::Percent)));
        if (random_.Chance(20)) CALL(DeleteIncome, Handle(buyer), Handle(random_.OneOf(incomes_)));
    }
}

void RandomCaller::ChangeLists(int property) {
    // Lambdas, so that each argument below draws a value of its own.
    const auto rent = [this] { return random_.Number(Kind::Area) * 10; };
    const auto index = [this] { return random_.Number(Kind::Percent); };
    while (random_.Chance(45))
        CALL(AddRentYear, Handle(property), random_.Integer(Kind::Year), rent(), rent(), rent(), index(), rent(),
             rent(), rent(), index(), random_.Integer(Kind::Count));

    while (random_.Chance(45))
        Keep(costs_,
             CALL(AddCost, Handle(property), random_.Integer(Kind::Year), Text(), random_.Number(Kind::Amount)));
    if (random_.Chance(20)) CALL(DeleteCost, Handle(property), Handle(random_.OneOf(costs_)));

    if (random_.Chance(10)) CALL(DeleteAllTableColumns, Handle(property));
    // A reference to the property's own list, so names are drawn from the columns it has at that
    // moment. Only wild cases ask for a made-up name.
    const auto& columns = api::handles::Find<CImmobilie>(property)->TabellenSpalten;
    while (random_.Chance(70))
        CALL(AddTableColumn, Handle(property), random_.Wild() ? Text() : random_.OneOf(columns).Name.c_str());
}

// Passes the property itself instead of going through Handle(), so that all 105 buyers, costs and
// columns are meant for the same one.
void RandomCaller::Overfill(int property) {
    constexpr int moreThanFit = 105;
    for (int i = 0; i < moreThanFit; ++i) {
        // The inner call runs and is traced first, and its result is the buyer whose share is set.
        CALL(SetCustomerData, CALL(AddCustomer, property), "Anteil", random_.Number(Kind::Percent));
        CALL(AddCost, property, random_.Integer(Kind::Year), Text(), random_.Number(Kind::Amount));
        CALL(AddTableColumn, property, "Zinsen");
    }
}

void RandomCaller::Change(int property) {
    AdoptChildren(property);
    // Exists only to leave stale handles in the pool: its own, a loan's and a buyer's. They must
    // be collected before the property is deleted.
    const int deleted = CreateProperty();
    all_.insert(all_.end(), {deleted, AddLoan(deleted), AddCustomer(deleted), Navigationlist(property)});
    DeleteProperty(deleted);

    // One percentage for the whole property, so some cases change a few values and others nearly
    // all of them.
    SetValues(property, propertyNames, random_.OneOf({3, 10, 30, 90}), SetPropertyData, SetPropertySData);
    if (random_.Chance(20)) CALL(XRQInvestmentfondsmodell, Handle(property), random_.Integer(Kind::Switch));
    ChangeLoans(property);
    ChangeBuyers(property);
    ChangeLists(property);
    if (random_.Chance(1)) Overfill(property);
}

void RandomCaller::PrintHtml(int property, const std::string& path) {
    // The trace shows each of these calls under the name "page", so the order of this list tells
    // which one ran.
    for (const auto page : {Deckblatt, Kurzbetrachtung, Berechnungsgrundlagen, KostenUndDarlehensbedarf,
                            Bemessungsgrundlage, Tabellen, GesamtTabelle, Prognoseberechnung, Ergebnis,
                            Investmentfondsverlauf, Grafiken, WerZahltWas, Hinweise, RAP, XRQTabelle, AnlageV})
        CALL(page, property);
    CALL(SteuerlicheBetrachtung, property, random_.Integer(Kind::Year));
    CALL(XRQ, property, random_.Integer(Kind::Switch), random_.Integer(Kind::Switch));

    // In wild cases the path may be null, empty or a folder, none of which can be opened for
    // writing.
    const auto file = [&] { return random_.Wild() ? random_.OneOf<const char*>({nullptr, "", "/"}) : path.c_str(); };
    const int redirection = CALL(OpenOutpuFile, file());
    const auto toFile =
        random_.OneOf({PrintDeckblatt, PrintKostenUndDarlehensbedarf, PrintBemessungsgrundlage, PrintTabellen,
                       PrintHinweise, PrintRAP, PrintBerechnungsgrundlagen, PrintErgebnis});
    CALL(toFile, Handle(property), file());
    CALL(PrintSteuerlicheBetrachtung, Handle(property), file(), random_.Integer(Kind::Year));
    // The handle may be swapped here, so the next line closes the redirection by its right one.
    // Otherwise the two calls close the same handle twice.
    CALL(CloseOutpuFile, Handle(redirection));
    CALL(CloseOutpuFile, redirection);
}

// Makes one portal call. Only the first three cases return text, and the others end in an empty
// string.
std::string RandomCaller::UsePortal(const std::string& path) {
    // A fixed word in most calls lets them get past a check of the salutation, if there is one,
    // while the rest try random text or null.
    const auto salutation = [this] { return random_.Chance(60) ? "Frau" : Text(); };
    const auto offer = [this] { return random_.Chance(50) ? "Angebot" : Text(); };
    const auto percent = [this] { return random_.Number(Kind::Percent); };
    switch (random_.Between(0, 18)) {
        case 0: return CALL(ListAddressSearch_c, ID(), Text());
        case 1: return CALL(AddressWindow_c, ID(), ID());
        // Called directly, as it has no arguments, so it leaves no line in the trace.
        case 2: return GetNewBerechnungsnummer_c();
        case 3: CALL(AddressEditWindow, ID(), ID(), ID(), random_.Integer(Kind::Switch), Text()); break;
        case 4:
            CALL(SaveAddress, ID(), ID(), salutation(), Text(), Text(), Text(), Text(), Text(), Text(),
                 Text(Kind::Date));
            break;
        case 5: CALL(AddAdresse, salutation(), Text(), Text(), Text(), Text(), Text(), Text(), ID()); break;
        case 6: CALL(AddVermittler, Text(), Text()); break;
        case 7: CALL(SaveZugriff, Text(), Text(), Text(), ID(), ID(), ID()); break;
        case 8: CALL(AngebotsListeDrucken, offer(), random_.Integer(Kind::Switch)); break;
        case 9: CALL(ObjektListe, ID()); break;
        case 10: CALL(ObjektListeDrucken, offer(), ID()); break;
        case 11: CALL(GetAnzahlReservierungen, ID()); break;
        case 12: CALL(ReservierungVornehmen, ID(), ID(), ID()); break;
        case 13: CALL(ReservierungAufheben, ID()); break;
        case 14: CALL(WritePropertyList, random_.Wild() ? nullptr : path.c_str()); break;
        case 15: CALL(GetMaximalesDarlehen, ID(), ID()); break;
        case 16: CALL(ListeDarlehenskonditionen, ID()); break;
        case 17: CALL(GetDarlehenskondition, ID()); break;
        default:
            // The two percentages are drawn separately, so they usually differ.
            CALL(SaveDarlehenskondition, random_.Chance(50) ? 0 : ID(), percent(), percent(),
                 random_.Number(Kind::Share), random_.Integer(Kind::Count), Text());
    }
    return {};
}
