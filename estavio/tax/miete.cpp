/*
 * Works out the rent and the worth of own use for a year from monthly rows, and words both for the
 * HTML report. Each yearly figure takes the same path: GetMietJahr picks the row in force, its
 * monthly parts are added up, and Jahresbetrag makes a year of them and applies the increase. The
 * lists are built on these figures, so their sentences name the amounts that the calculation uses.
 * AddMietJahr keeps the rows sorted by year, on which the lookup and the lists rely.
 */
#include "estavio/tax/miete.h"

#include <algorithm>

#include "estavio/financing/finanzformeln.h"
#include "estavio/property/immobilie.h"

namespace {

/// Twelve times `monatlich`, grown by `prozent` for every year after that of the row.
double Jahresbetrag(const CMoney& monatlich, const CMoney& prozent, const CMietJahr& row, int jahr) {
    return Gesteigert(monatlich * 12, prozent, row, jahr);
}

double Wohnungsmiete(const CMietJahr& row, CImmobilie& immo) {
    // All three parts are monthly amounts; the surcharges come from the property and not from the
    // row, yet they grow with the row's rate.
    return row.Objekt + immo.GetKuecheMietzuschlag() + immo.GetMoebelMietzuschlag();
}

double Parkplatzmiete(const CMietJahr& row, CImmobilie& immo) {
    // Only let garages and spaces bring rent. Those in own use go into Parkplatzvorteil with rates
    // of their own.
    return row.ProGarage * immo.GetAnzahlGarageVermietet() + row.ProStellplatz * immo.GetAnzahlStellplatzVermietet();
}

double Parkplatzvorteil(const CMietJahr& row, CImmobilie& immo) {
    return row.ProGarage_Selbstgenutzt * immo.GetAnzahlGarageSelbstgenutzt() +
           row.ProStellplatz_Selbstgenutzt * immo.GetAnzahlStellplatzSelbstgenutzt();
}

constexpr const char* neueZeile = "\n<br>\n";

/// A rent of 0 is written as a figure too, since a sentence names it.
std::string Monatsbetrag(double jahresbetrag) {
    const CMoney monatlich = jahresbetrag / 12;
    return monatlich.Text(CMoney::DashesWithZero);
}

std::string Zuzueglich(const CMoney& betrag, const std::string& wofuer) {
    return " zzgl. EUR " + betrag.Text(2, true) + " für " + wofuer;
}

std::string ParkplatzmieteText(const CMietJahr& row, CImmobilie& immo) {
    // Where parking brings in no rent at all, the sentence does not mention it.
    if (Parkplatzmiete(row, immo) == 0) return "";
    std::string text;
    const auto add = [&text](const CMoney& miete, int anzahl, const std::string& einzahl, const std::string& mehrzahl) {
        // A kind is left out by its count: with 2 garages and no let parking space only the
        // garages are named, with the total for both and the plural.
        if (anzahl == 0) return;
        if (!text.empty()) text += ", ";
        text += Zuzueglich(miete * anzahl, std::to_string(anzahl) + " " + (anzahl == 1 ? einzahl : mehrzahl));
    };
    add(row.ProGarage, immo.GetAnzahlGarageVermietet(), immo.BezGarageS(), immo.BezGarageP());
    add(row.ProStellplatz, immo.GetAnzahlStellplatzVermietet(), immo.BezStellplatzS(), immo.BezStellplatzP());
    return text;
}

std::string GarantiertOder(const CMietJahr& row, const char* sonst) {
    // A guarantee of 0 years means none, and the caller's word for an estimate is used.
    return row.MietgarantieJahre ? Format("für %d Jahre garantiert", row.MietgarantieJahre) : sonst;
}

/// The line on the increase of the row in force at moving in; empty without one.
std::string SteigerungZeile(const char* steigerung, const CMoney& prozent, const CMietJahr& row) {
    if (prozent == 0) return "";
    // The row's own year still has the plain amount, so a row of 2024 rises from 2025 on, just as
    // Gesteigert calculates it. The 1L makes the sum a long, as the format expects.
    return neueZeile + Format("Es wird eine jährliche %s in Höhe von %s &#x25; ab %ld angenommen.", steigerung,
                              prozent.Str(2), row.Jahr + 1L);
}

/// Closes the sentence on a later row with that row's increase.
std::string Satzende(const char* steigerung, const CMoney& prozent) {
    return prozent != 0 ? Format(" (%s %s &#x25;).", steigerung, prozent.Str(2)) : ".";
}

/// The rows that take over after the year of moving in. The first row never does: it holds from the start.
std::vector<const CMietJahr*> SpaetereZeilen(const std::vector<CMietJahr>& rows, int bezugsjahr) {
    // The pointers refer to the elements of the vector passed in and hold only as long as it is
    // not changed. A row of the very year of moving in is not included, since the opening sentence
    // already describes it.
    std::vector<const CMietJahr*> spaetere;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Jahr > bezugsjahr) spaetere.push_back(&rows[i]);
    return spaetere;
}

}  // namespace

double Gesteigert(double betrag, const CMoney& prozent, const CMietJahr& row, int jahr) {
    // A row of 2024 asked for 2026 grows by two years. Years before the row count as 0, so the
    // amount is never scaled back.
    return ZinsesZins(betrag, prozent.Value(), std::max(static_cast<double>(jahr) - row.Jahr, 0.0));
}

void CMiete::AddMietJahr(const CMietJahr& row) {
    // The row goes behind those of the same or an earlier year, so the vector stays in ascending
    // order and rows of equal years keep the order in which they were added.
    rows_.insert(std::ranges::upper_bound(rows_, row.Jahr, {}, &CMietJahr::Jahr), row);
}

// Finds the row in force in a year. With rows for 2024 and 2028, the years 2020 and 2026 both get
// the one of 2024, and 2028 gets its own. The reference points into the vector, so adding a row
// may invalidate it.
const CMietJahr& CMiete::GetMietJahr(int jahr) const {
    static const CMietJahr blank;
    // The blank row is static so that the reference outlives the call. Callers need no special
    // case, as its default values are used like any other.
    if (rows_.empty()) return blank;

    const CMietJahr* inForce = &rows_.front();
    for (const CMietJahr& row : rows_) {
        if (row.Jahr == jahr) return row;
        // Relies on the ascending order: after the first later row no match can follow.
        if (row.Jahr > jahr) break;
        inForce = &row;
    }
    return *inForce;
}

double CMiete::GetJahresMiete(int jahr, CImmobilie* immo) const {
    const CMietJahr& row = GetMietJahr(jahr);
    return Jahresbetrag(Wohnungsmiete(row, *immo) + Parkplatzmiete(row, *immo), row.IndexProzent, row, jahr);
}

double CMiete::GetJahresMieteWohnung(int jahr, CImmobilie* immo) const {
    // A flat that is wholly in own use brings no rent, even if the row names one.
    if (immo->AnteilVermietet() == 0) return 0;
    const CMietJahr& row = GetMietJahr(jahr);
    return Jahresbetrag(Wohnungsmiete(row, *immo), row.IndexProzent, row, jahr);
}

double CMiete::GetJahresMieteGarageStellplatz(int jahr, CImmobilie* immo) const {
    const CMietJahr& row = GetMietJahr(jahr);
    return Jahresbetrag(Parkplatzmiete(row, *immo), row.IndexProzent, row, jahr);
}

double CMiete::GetJahresGeldwerterVorteil(int jahr, CImmobilie* immo) const {
    // Without own use there is no benefit, parking included. The benefit grows with its own rate,
    // not with that of the rent.
    if (immo->AnteilSelbstgenutzt() == 0) return 0;
    const CMietJahr& row = GetMietJahr(jahr);
    return Jahresbetrag(row.Objekt_Selbstgenutzt + Parkplatzvorteil(row, *immo), row.IndexProzent_Selbstgenutzt, row,
                        jahr);
}

double CMiete::GetJahresGeldwerterVorteilWohnung(int jahr, CImmobilie* /*immo*/) const {
    const CMietJahr& row = GetMietJahr(jahr);
    return Jahresbetrag(row.Objekt_Selbstgenutzt, row.IndexProzent_Selbstgenutzt, row, jahr);
}

std::string CMiete::GetMietenListe(CImmobilie* immo) const {
    if (immo->Selbstnutzer()) return "";
    const CDatum bezug = immo->DatumFuer(CImmobilie::AbBezug);
    const int bezugsjahr = bezug.Jahr;
    // The row in force at moving in may be older than that year. The first sentence then names a
    // rent that already contains the increases since.
    const CMietJahr& erste = GetMietJahr(bezugsjahr);
    const CMoney flaeche = immo->VermieteteFlaeche();
    // The rate per m² covers the flat with its surcharges but no parking: 9,600 a year on 80 m²
    // let is 9600 / 12 / 80 = 10. Without a let area it is 0 instead of a division by zero.
    const CMoney proQm = flaeche > 0 ? GetJahresMieteWohnung(bezugsjahr, immo) / 12 / flaeche : 0;

    std::string text =
        Format("Die monatlichen Mieteinnahmen (%s EUR/m&sup2;%s) sind ab %s mit EUR %s %s.",
               proQm.Str(CMoney::OwnDecimals, true), ParkplatzmieteText(erste, *immo).c_str(), bezug.Str(),
               Monatsbetrag(GetJahresMiete(bezugsjahr, immo)).c_str(), GarantiertOder(erste, "kalkuliert").c_str());
    text += SteigerungZeile("Steigerung der Mieteinnahmen", erste.IndexProzent, erste);
    for (const CMietJahr* row : SpaetereZeilen(rows_, bezugsjahr)) {
        // Asked for the row's own year, GetJahresMiete adds no increase yet, so this is the rent
        // with which the row starts.
        text += neueZeile + Format("Ab %d werden monatliche Mieteinnahmen in Höhe von EUR %s %s", row->Jahr,
                                   Monatsbetrag(GetJahresMiete(row->Jahr, immo)).c_str(),
                                   GarantiertOder(*row, "angenommen").c_str());
        text += Satzende("Mietindexierung", row->IndexProzent);
    }
    return text;
}

std::string CMiete::GetGeldwerterVorteilListe(CImmobilie* immo) const {
    const CDatum bezug = immo->DatumFuer(CImmobilie::AbBezug);
    const int bezugsjahr = bezug.Jahr;
    const double vorteil = GetJahresGeldwerterVorteil(bezugsjahr, immo);
    if (vorteil == 0) return "";
    const CMietJahr& erste = GetMietJahr(bezugsjahr);
    // The division needs no test of its own. A benefit other than 0 means that the share of own
    // use is not 0, and so the area in own use is not 0 either.
    const CMoney proQm = GetJahresGeldwerterVorteilWohnung(bezugsjahr, immo) / 12 / immo->FlaecheSelbstgenutzt;
    const double parkplaetze = Parkplatzvorteil(erste, *immo);
    // Parking is named separately because the rate per m² covers the flat alone, while the monthly
    // total at the end of the sentence includes both.
    const std::string zusatz =
        parkplaetze != 0 ? Zuzueglich(parkplaetze, immo->TextGaragenStellplaetzeSelbstgenutzt()) : "";

    std::string text = Format(
        "Der monatliche Geldwerte Vorteil durch eigene Nutzung der Immobilie (%s EUR/m&sup2;%s) ist ab %s mit EUR %s "
        "kalkuliert.",
        proQm.Str(), zusatz.c_str(), bezug.Str(), Monatsbetrag(vorteil).c_str());
    text += SteigerungZeile("Steigerung", erste.IndexProzent_Selbstgenutzt, erste);
    // Later rows follow the same rule as in GetMietenListe, but with the rates for own use and
    // without a guarantee, which applies to rent only.
    for (const CMietJahr* row : SpaetereZeilen(rows_, bezugsjahr)) {
        text += neueZeile + Format("Ab %d wird ein monatlicher Geldwerter Vorteil in Höhe von EUR %s angenommen",
                                   row->Jahr, Monatsbetrag(GetJahresGeldwerterVorteil(row->Jahr, immo)).c_str());
        text += Satzende("angenommene jährliche Steigerung", row->IndexProzent_Selbstgenutzt);
    }
    return text;
}
