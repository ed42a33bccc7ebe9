// The web portal's model loan conditions.
#include <fmt/format.h>

#include "estavio/api/entry.h"
#include "estavio/api/estavio.h"
#include "estavio/api/portal.h"
#include "estavio/financing/darlehenskondition.h"
#include "platform/desktop/output.h"
#include "shared/numeric.h"

namespace {

/// What the front end gets in place of the assignments when the condition could not be read.
constexpr char readFailure[] = "$DarlehenskonditionFehler = 1;\n";

/// The figures of a stored condition; rates and payout in percent.
struct Condition {
    // The option list and the PHP answer both read their rows through this constructor, so a
    // renamed column needs changing only here.
    explicit Condition(const CRow& row)
        : nominal(row.GetDoubleField("NominalZinssatz")),
          effektiv(row.GetDoubleField("EffektivZinssatz")),
          auszahlung(row.GetDoubleField("Auszahlung")),
          jahre(row.GetIntField("Laufzeit")) {}

    double nominal;
    double effektiv;
    double auszahlung;
    int jahre;
};

std::string Percent(double value) {
    return FixedText(value, 2);
}

// A width of 0 or less gives an empty text. Browsers keep each entity, while a run of plain blanks
// would shrink to one.
std::string Gap(int width) {
    std::string gap;
    while (width-- > 0) gap += "&nbsp;";
    return gap;
}

/// Two conditions carry stars after their nominal rate; a star is as wide as two blanks.
std::string Marker(const Condition& condition) {
    // Both rates have to match: 5.5 nominal with an effective rate other than 5.9 gets no stars.
    // The comparison is exact, so it suits rates as they were entered; a computed rate could miss
    // by a rounding error.
    if (condition.nominal == 5.5 && condition.effektiv == 5.9) return "**";
    if (condition.nominal == 4.6) return "*" + Gap(2);
    // All three results are four blanks wide (two stars, a star and two blanks, or four blanks),
    // so the effective rates line up.
    return Gap(4);
}

std::string Line(const Condition& condition) {
    return Percent(condition.nominal) + " &#x25;" + Marker(condition) + Gap(6) + Percent(condition.effektiv) + " %" +
           Gap(6) + Percent(condition.auszahlung) + " %" + Gap(10) + Format("%2d", condition.jahre);
}

std::string ConditionSelect(unsigned chosen) {
    std::string html = R"html(<select name="IDDarlehenskondition" onChange="submit()">)html";
    html += portal::Prompt(chosen, "Bitte wählen Sie eine Musterkondition");
    html += "<option value=0>Nominal&nbsp;&nbsp;Effektiv&nbsp;&nbsp;Auszahlung&nbsp;&nbsp;Laufzeit</option>";
    // The 1 is a condition that holds for every row; it lets the sort order follow in the text of
    // the WHERE clause.
    for (const CRow& row : CDarlehenskondition().SelectWhere("1 ORDER BY Laufzeit"))
        html += portal::Option(row.GetIntField("ID"), chosen, Line(Condition(row)));
    return html + "</select>";
}

std::string PhpAssignments(const Condition& condition) {
    // The table stores the payout but the front end wants the discount, so a payout of 95 gives a
    // discount of 5.
    return fmt::format("$DisagioProzent={};\n$NominalProzent={};\n$EffektivProzent={};\n$Festschreibung={};\n",
                       Percent(100 - condition.auszahlung), Percent(condition.nominal), Percent(condition.effektiv),
                       condition.jahre);
}

}  // namespace

void ListeDarlehenskonditionen(unsigned ID) {
    api::Guard([&] { portal::Print([&] { return ConditionSelect(ID); }); });
}

void GetDarlehenskondition(unsigned ID) {
    api::Guard([&] {
        // ID 0 stands for no choice, as in the heading option of the list; nothing is written for
        // it, not even the failure line.
        if (!ID) return;
        const auto assignments = portal::Answer([&] {
            // An ID without a row gives an empty text, so nothing is assigned. That differs from a
            // failed read, where Answer has no value and the front end gets readFailure instead.
            const CRow row = CDarlehenskondition().SelectWhere("ID=%u", ID).FetchRow();
            return row ? PhpAssignments(Condition(row)) : std::string();
        });
        output::Write(assignments.value_or(readFailure));
    });
}

int SaveDarlehenskondition(unsigned ID, double NominalZinssatz, double EffektivZinssatz, double Auszahlung,
                           int Laufzeit, const char* Kreditinstitut) {
    return api::Guard([&] {
        // The converted text is a temporary that lives until AddEdit has returned, so the pointer
        // from c_str() holds for the whole call.
        return CDarlehenskondition().AddEdit(ID, NominalZinssatz, EffektivZinssatz, Auszahlung, Laufzeit,
                                             api::Text(Kreditinstitut).c_str());
    });
}
