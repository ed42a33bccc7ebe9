/*
 * Finds the state of a German postal code and the percent of transfer tax due there on a contract
 * day. The constructor loads the built-in code ranges into `bereiche_`, further ranges can be
 * appended, and a lookup takes the first range that holds the code. The tax lookup starts from the
 * state name found this way and compares it with the rate rows as text, so a name has to be
 * spelled alike in both tables.
 */
#include "estavio/tax/bundesland.h"

#include <string_view>
#include <utility>

namespace {

// These names are the keys between the code ranges and the tax rates. Both tables use the
// constants, so a changed spelling stays consistent here, but a range added from outside has to
// match it byte for byte, umlauts included, to get a rate.
constexpr std::string_view BW = "Baden-Württemberg";
constexpr std::string_view BY = "Bayern";
constexpr std::string_view BE = "Berlin";
constexpr std::string_view BB = "Brandenburg";
constexpr std::string_view HB = "Bremen";
constexpr std::string_view HH = "Hamburg";
constexpr std::string_view HE = "Hessen";
constexpr std::string_view MV = "Mecklenburg-Vorpommern";
constexpr std::string_view NI = "Niedersachsen";
constexpr std::string_view NW = "Nordrhein-Westfalen";
constexpr std::string_view RP = "Rheinland-Pfalz";
constexpr std::string_view SL = "Saarland";
constexpr std::string_view SN = "Sachsen";
constexpr std::string_view ST = "Sachsen-Anhalt";
constexpr std::string_view SH = "Schleswig-Holstein";
constexpr std::string_view TH = "Thüringen";
// Has no row among the tax rates, so codes such as 87491 get 0 percent.
constexpr std::string_view Ausland = "Außerhalb der BRD";

struct Steuersatz {
    std::string_view bundesland;
    double prozent;
    // Left out, it is 0, which every contract day reaches; such a row ends a search and has to
    // stand last.
    long ab = 0;  ///< The first contract day as yyyymmdd.
};

/// Rates of the transfer tax. The rows of a state stand newest first; each holds until a later one replaces it.
/// Before a state's oldest row the rates of all states apply (`vorErhoehungen`).
// clang-format off
constexpr Steuersatz steuersaetze[] = {
    {BW, 5.0, 2011'11'05},
    {BY, 3.5, 1997'01'01},
    {BE, 6.0, 2014'01'01}, {BE, 5.0, 2012'04'01}, {BE, 4.5, 2007'01'01},
    {BB, 6.5, 2015'07'01}, {BB, 5.0, 2011'01'01},
    {HB, 5.5, 2025'07'01}, {HB, 5.0, 2014'01'01}, {HB, 4.5, 2011'01'01},
    {HH, 5.5, 2023'01'01}, {HH, 4.5, 2009'01'01},
    {HE, 6.0, 2014'08'01}, {HE, 5.0, 2013'01'01},
    {MV, 6.0, 2019'07'01}, {MV, 5.0, 2012'07'01},
    {NI, 5.0, 2014'01'01}, {NI, 4.5, 2011'01'01},
    {NW, 6.5, 2015'01'01}, {NW, 5.0, 2011'10'01},
    {RP, 5.0, 2012'03'01},
    {SL, 6.5, 2015'01'01}, {SL, 5.5, 2013'01'01}, {SL, 4.5, 2012'01'01}, {SL, 4.0, 2011'01'01},
    {SN, 5.5, 2023'01'01}, {SN, 3.5, 1997'01'01},
    {ST, 5.0, 2012'03'01}, {ST, 4.5, 2010'03'01},
    {SH, 6.5, 2014'01'01}, {SH, 5.0, 2012'01'01},
    {TH, 5.0, 2024'01'01}, {TH, 6.5, 2017'01'01}, {TH, 5.0, 2011'04'07},
};

/// The federal rate: 2 % until 1996, 3.5 % from 1997 until a state sets its own.
constexpr Steuersatz vorErhoehungen[] = {{{}, 3.5, 1997'01'01}, {{}, 2.0}};
// clang-format on

/// Postal codes without their leading zero. A code that two states share is listed for both and counts for the first.
constexpr struct {
    int von;
    // Inclusive, like `von`: a range of one code has the same number twice.
    int bis;
    std::string_view bundesland;
} postleitzahlen[] = {
    {1001, 1936, SN},        {1941, 1998, BB},   {2601, 2999, SN},        {3001, 3253, BB},   {4001, 4579, SN},
    {4581, 4639, TH},        {4641, 4889, SN},   {4891, 4938, BB},        {6001, 6548, ST},   {6551, 6578, TH},
    {6601, 6928, ST},        {7301, 7919, TH},   {7919, 7919, SN},        {7919, 7919, TH},   {7919, 7919, SN},
    {7920, 7950, TH},        {7951, 7951, SN},   {7952, 7952, TH},        {7952, 7952, SN},   {7953, 7980, TH},
    {7982, 7982, SN},        {7985, 7985, TH},   {7985, 7985, SN},        {7985, 7989, TH},   {8001, 9669, SN},
    {10001, 14330, BE},      {14401, 14715, BB}, {14715, 14715, ST},      {14723, 16949, BB}, {17001, 17256, MV},
    {17258, 17258, BB},      {17258, 17259, MV}, {17261, 17291, BB},      {17301, 17309, MV}, {17309, 17309, BB},
    {17309, 17321, MV},      {17321, 17321, BB}, {17321, 17322, MV},      {17326, 17326, BB}, {17328, 17331, MV},
    {17335, 17335, BB},      {17335, 17335, MV}, {17337, 17337, BB},      {17337, 19260, MV}, {19271, 19273, NI},
    {19273, 19273, MV},      {19273, 19306, MV}, {19307, 19357, BB},      {19357, 19417, MV}, {20001, 21037, HH},
    {21039, 21039, SH},      {21039, 21170, HH}, {21202, 21449, NI},      {21451, 21521, SH}, {21522, 21522, NI},
    {21524, 21529, SH},      {21601, 21789, NI}, {22001, 22113, HH},      {22113, 22113, SH}, {22115, 22143, HH},
    {22145, 22145, SH},      {22145, 22145, HH}, {22145, 22145, SH},      {22147, 22786, HH}, {22801, 23919, SH},
    {23921, 23999, MV},      {24001, 25999, SH}, {26001, 27478, NI},      {27483, 27498, SH}, {27499, 27499, HH},
    {27501, 27580, HB},      {27607, 27809, NI}, {28001, 28779, HB},      {28784, 29399, NI}, {29401, 29416, ST},
    {29431, 31868, NI},      {32001, 33829, NW}, {34001, 34329, HE},      {34331, 34353, NI}, {34355, 34355, HE},
    {34355, 34355, NI},      {34356, 34399, HE}, {34401, 34439, NW},      {34441, 36399, HE}, {36401, 36469, TH},
    {37001, 37194, NI},      {37194, 37195, HE}, {37197, 37199, NI},      {37201, 37299, HE}, {37301, 37359, TH},
    {37401, 37649, NI},      {37651, 37688, NW}, {37689, 37691, NI},      {37692, 37696, NW}, {37697, 38479, NI},
    {38481, 38489, ST},      {38501, 38729, NI}, {38801, 39649, ST},      {40001, 48432, NW}, {48442, 48465, NI},
    {48466, 48477, NW},      {48478, 48480, NI}, {48481, 48485, NW},      {48486, 48488, NI}, {48489, 48496, NW},
    {48497, 48531, NI},      {48541, 48739, NW}, {49001, 49459, NI},      {49461, 49549, NW}, {49551, 49849, NI},
    {50101, 51597, NW},      {51598, 51598, RP}, {51601, 53359, NW},      {53401, 53579, RP}, {53581, 53604, NW},
    {53614, 53619, RP},      {53621, 53949, NW}, {54181, 55239, RP},      {55240, 55252, HE}, {55253, 56869, RP},
    {57001, 57489, NW},      {57501, 57648, RP}, {58001, 59966, NW},      {59969, 59969, HE}, {59969, 59969, NW},
    {60001, 63699, HE},      {63701, 63774, BY}, {63776, 63776, HE},      {63776, 63928, BY}, {63928, 63928, BW},
    {63930, 63939, BY},      {64201, 64753, HE}, {64754, 64754, BW},      {64754, 65326, HE}, {65326, 65326, RP},
    {65327, 65391, HE},      {65391, 65391, RP}, {65392, 65556, HE},      {65558, 65582, RP}, {65583, 65620, HE},
    {65621, 65626, RP},      {65627, 65627, HE}, {65629, 65629, RP},      {65701, 65936, HE}, {66001, 66459, SL},
    {66461, 66509, RP},      {66511, 66839, SL}, {66841, 67829, RP},      {68001, 68312, BW}, {68501, 68519, HE},
    {68520, 68549, BW},      {68601, 68649, HE}, {68701, 69234, BW},      {69235, 69239, HE}, {69240, 69429, BW},
    {69430, 69431, HE},      {69434, 69434, BW}, {69434, 69434, HE},      {69435, 69469, BW}, {69479, 69488, HE},
    {69489, 69502, BW},      {69503, 69509, HE}, {69510, 69514, BW},      {69515, 69518, HE}, {70001, 74592, BW},
    {74594, 74594, BY},      {74594, 76709, BW}, {76711, 76891, RP},      {77601, 79879, BW}, {80001, 87490, BY},
    {87491, 87491, Ausland}, {87493, 87561, BY}, {87567, 87569, Ausland}, {87571, 87789, BY}, {88001, 88099, BW},
    {88101, 88146, BY},      {88147, 88147, BW}, {88147, 88179, BY},      {88181, 89079, BW}, {89081, 89081, BY},
    {89081, 89085, BW},      {89087, 89087, BY}, {89090, 89198, BW},      {89201, 89449, BY}, {89501, 89619, BW},
    {90001, 96489, BY},      {96501, 96529, TH}, {97001, 97859, BY},      {97861, 97877, BW}, {97888, 97892, BY},
    {97893, 97896, BW},      {97896, 97896, BY}, {97897, 97900, BW},      {97901, 97909, BY}, {97911, 97999, BW},
    {98501, 99998, TH},
};

}  // namespace

// Keeps the order of the table, which decides codes listed more than once: 14715 closes a range of
// Brandenburg and also has a row for Sachsen-Anhalt, and the lookup gives Brandenburg.
CBundeslandTabelle::CBundeslandTabelle() {
    for (const auto& [von, bis, bundesland] : postleitzahlen) AddPlzBereich(von, bis, std::string(bundesland));
}

// A new range goes behind those already there. It can fill a gap between them, but for a code that
// an earlier range holds it changes nothing. The bounds are not checked; with `von` above `bis`
// the range matches no code.
void CBundeslandTabelle::AddPlzBereich(int von, int bis, std::string bundesland) {
    bereiche_.push_back({von, bis, std::move(bundesland)});
}

// `plz` is the code as a number, so 01067 arrives as 1067 and falls into 1001 to 1936, Sachsen. A
// code in no range, such as 1940 in the built-in table, gives an empty name. The reference points
// into the table, so whoever needs the name for longer than the table lives has to copy it.
const std::string& CBundeslandTabelle::GetBundesland(int plz) const {
    // Static, because the function returns a reference and a local string would be gone by then.
    static const std::string none;
    for (const CPlzBereich& bereich : bereiche_)
        if (bereich.von <= plz && plz <= bereich.bis) return bereich.Bundesland;
    return none;
}

// For Hamburg, 31 December 2022 is 20221231: below 20230101, so the 5.5 row is passed over, but
// past 20090101, which gives 4.5. A day in 2005 precedes both rows and gets the federal 3.5, one
// in 1996 gets 2.
CMoney CBundeslandTabelle::GetGrunderwerbsteuerProzent(int plz, const CDatum& datum) const {
    const std::string& bundesland = GetBundesland(plz);
    // Without a contract day today's rate applies, so the same call can give another result once a
    // new rate begins. Both sides of the comparisons below are yyyymmdd numbers, which sort like
    // the days they stand for.
    const long tag = datum.IsEmpty() ? CDatum::Heute().Long() : datum.Long();
    bool bekannt = false;
    for (const Steuersatz& satz : steuersaetze) {
        if (satz.bundesland != bundesland) continue;
        // The first row whose day is reached wins. This relies on the newest row of a state
        // standing first; with the oldest in front, its rate would also be returned for all later
        // days.
        if (tag >= satz.ab) return satz.prozent;
        // The state has rows, but the day lies before those seen so far. This tells an early
        // contract from a name without any rates.
        bekannt = true;
    }
    // Only a state with rows of its own falls back to the federal rates. Without this check an
    // unknown code or one outside Germany would be taxed at 3.5 % instead of 0.
    if (bekannt)
        for (const Steuersatz& satz : vorErhoehungen)
            if (tag >= satz.ab) return satz.prozent;
    // Reached only for names without a rate row, the empty one included, since the last federal
    // row takes any day. A caller can't tell this 0 from a real rate by the number alone.
    return 0;
}
