#include "estavio/tax/tarif.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr double unbegrenzt = std::numeric_limits<double>::infinity();

/// Up to the income `bis` the tax is (a y + b) y + c, where y is the income above `ab` in ten thousands.
struct Progressionszone {
    double ab, bis, a, b, c;
};

/// Up to the income `bis` the tax is `satz` times the income, less `abzug`.
struct Proportionalzone {
    double bis, satz, abzug;
};

struct Tarif {
    int abJahr;
    double grundfreibetrag;
    Progressionszone zone2, zone3;
    Proportionalzone zone4, zone5;
    double stufe = 0;  ///< When set, incomes are taxed at the middle of steps of so many euros.
};

/// Income-tax tariffs (§ 32a EStG), newest first; a row holds until a later one replaces it.
// clang-format off
constexpr Tarif tarife[] = {
    {2026, 12348, {12348, 17799,  914.51, 1400, 0}, {17799, 69878, 173.10, 2397, 1034.87}, {277825, 0.42, 11135.63}, {unbegrenzt, 0.45, 19470.38}},
    {2025, 12096, {12096, 17443,  932.30, 1400, 0}, {17443, 68480, 176.64, 2397, 1015.13}, {277825, 0.42, 10911.92}, {unbegrenzt, 0.45, 19246.67}},
    {2024, 11784, {11784, 17005,  954.80, 1400, 0}, {17005, 66760, 181.19, 2397,  991.21}, {277825, 0.42, 10636.31}, {unbegrenzt, 0.45, 18971.06}},
    {2023, 10908, {10908, 15999,  979.18, 1400, 0}, {15999, 62809, 192.59, 2397,  966.53}, {277825, 0.42,  9972.98}, {unbegrenzt, 0.45, 18307.73}},
    {2022, 10347, {10347, 14926, 1088.67, 1400, 0}, {14926, 58596, 206.43, 2397,  869.32}, {277825, 0.42,  9336.45}, {unbegrenzt, 0.45, 17671.20}},
    {2021,  9744, { 9744, 14753,  995.21, 1400, 0}, {14753, 57918, 208.85, 2397,  950.96}, {274612, 0.42,  9136.63}, {unbegrenzt, 0.45, 17374.99}},
    {2020,  9408, { 9408, 14532,  972.87, 1400, 0}, {14532, 57051, 212.02, 2397,  972.79}, {270500, 0.42,  8963.74}, {unbegrenzt, 0.45, 17078.74}},
    {2019,  9168, { 9168, 14254,  980.14, 1400, 0}, {14254, 55960, 216.16, 2397,  965.58}, {265326, 0.42,  8780.90}, {unbegrenzt, 0.45, 16740.68}},
    {2018,  9000, { 9000, 13996,  997.80, 1400, 0}, {13996, 54949, 220.13, 2397,  948.49}, {260532, 0.42,  8621.75}, {unbegrenzt, 0.45, 16437.70}},
    {2017,  8820, { 8820, 13769, 1007.27, 1400, 0}, {13769, 54057, 223.76, 2397,  939.57}, {256303, 0.42,  8475.44}, {unbegrenzt, 0.45, 16164.53}},
    {2016,  8652, { 8652, 13669,  993.62, 1400, 0}, {13669, 53665, 225.40, 2397,  952.48}, {254446, 0.42,  8394.14}, {unbegrenzt, 0.45, 16027.52}},
    {2015,  8472, { 8472, 13469,  997.60, 1400, 0}, {13469, 52881, 228.74, 2397,  948.68}, {250730, 0.42,  8261.29}, {unbegrenzt, 0.45, 15783.19}},
    {2014,  8354, { 8354, 13469,  974.58, 1400, 0}, {13469, 52881, 228.74, 2397,  971},    {250730, 0.42,  8239},    {unbegrenzt, 0.45, 15761}},
    {2013,  8130, { 8130, 13469,  933.70, 1400, 0}, {13469, 52881, 228.74, 2397, 1014},    {250730, 0.42,  8196},    {unbegrenzt, 0.45, 15718}},
    {2010,  8004, { 8004, 13469,  912.17, 1400, 0}, {13469, 52881, 228.74, 2397, 1038},    {250730, 0.42,  8172},    {unbegrenzt, 0.45, 15694}},
    {2009,  7834, { 7834, 13139,  939.68, 1400, 0}, {13139, 52551, 228.74, 2397, 1007},    {250400, 0.42,  8064},    {unbegrenzt, 0.45, 15576}},
    {2007,  7664, { 7664, 12739,  883.74, 1500, 0}, {12739, 52151, 228.74, 2397,  989},    {250000, 0.42,  7914},    {unbegrenzt, 0.45, 15414}},
    {2005,  7664, { 7664, 12739,  883.74, 1500, 0}, {12739, 52151, 228.74, 2397,  989},    {unbegrenzt, 0.42,  7914}, {}},
    {2004,  7664, { 7664, 12739,  793.10, 1600, 0}, {12739, 52151, 265.78, 2405, 1016},    {unbegrenzt, 0.45,  8845}, {}},
    {2002,  7235, { 7200,  9251,  768.85, 1990, 0}, { 9216, 55007, 278.65, 2300,  432},    {unbegrenzt, 0.485, 9872}, {}, 36},
};
// clang-format on

struct Zuschlag {
    int abJahr;
    double prozent;
    double freigrenze;            ///< No surcharge on a tax up to this.
    double milderungProzent = 0;  ///< When set, it takes at most so much of the tax above the limit.
};

/// The solidarity surcharge (§§ 3, 4 SolZG), newest first.
constexpr Zuschlag zuschlaege[] = {
    {.abJahr = 2026, .prozent = 5.5, .freigrenze = 20350, .milderungProzent = 11.9},
    {.abJahr = 2025, .prozent = 5.5, .freigrenze = 19950, .milderungProzent = 11.9},
    {.abJahr = 2024, .prozent = 5.5, .freigrenze = 18130, .milderungProzent = 11.9},
    {.abJahr = 2023, .prozent = 5.5, .freigrenze = 17543, .milderungProzent = 11.9},
    {.abJahr = 2021, .prozent = 5.5, .freigrenze = 16956, .milderungProzent = 11.9},
    {.abJahr = 1998, .prozent = 5.5, .freigrenze = 972},
    {.abJahr = 1995, .prozent = 7.5, .freigrenze = 972},
};

/// The row that holds in `jahr`; null before the oldest.
template <class Row>
const Row* InKraft(std::span<const Row> rows, int jahr) {
    const auto row = std::ranges::find_if(rows, [=](const Row& r) { return r.abJahr <= jahr; });
    return row != rows.end() ? &*row : nullptr;
}

/// Rounds down. An amount that is whole on paper stays whole, although its double may lie just below.
double Abrunden(double betrag) {
    return std::floor(betrag * (1 + 4e-15));
}

double Einkommensteuer(int jahr, double einkommen) {
    const Tarif* tarif = InKraft<Tarif>(tarife, jahr);
    if (!tarif || !(einkommen > tarif->grundfreibetrag)) return 0;

    // The zone is chosen by the exact income, its formula is given the rounded one.
    const double euro = std::floor(einkommen);
    const double x = tarif->stufe != 0 ? einkommen - std::fmod(euro, tarif->stufe) + tarif->stufe / 2 : euro;
    if (einkommen <= tarif->zone3.bis) {
        const Progressionszone& zone = einkommen <= tarif->zone2.bis ? tarif->zone2 : tarif->zone3;
        const double y = std::max(x - zone.ab, 0.0) / 10000;
        return Abrunden((zone.a * y + zone.b) * y + zone.c);
    }
    const Proportionalzone& zone = einkommen <= tarif->zone4.bis ? tarif->zone4 : tarif->zone5;
    return Abrunden(zone.satz * x - zone.abzug);
}

double Solidaritaetszuschlag(int jahr, double steuer) {
    const Zuschlag* zuschlag = InKraft<Zuschlag>(zuschlaege, jahr);
    if (!zuschlag || steuer <= zuschlag->freigrenze) return 0;

    // It never takes more than a fifth of the tax above the limit.
    const double ueberGrenze = steuer - zuschlag->freigrenze;
    double betrag = std::min(steuer * zuschlag->prozent / 100, 0.2 * ueberGrenze);
    if (zuschlag->milderungProzent != 0) betrag = std::min(betrag, ueberGrenze * zuschlag->milderungProzent / 100);
    return Abrunden(betrag * 100) / 100;
}

}  // namespace

double Steuerlast(int jahr, double einkommen, const Veranlagung& veranlagung) {
    const double personen = veranlagung.splitting ? 2 : 1;
    const double steuerJePerson = Einkommensteuer(jahr, einkommen / personen);
    const double steuer = personen * steuerJePerson;
    const double zuschlag = personen * Solidaritaetszuschlag(jahr, steuerJePerson);
    return Abrunden(steuer + steuer * veranlagung.kirchensteuerProzent / 100 + zuschlag);
}
