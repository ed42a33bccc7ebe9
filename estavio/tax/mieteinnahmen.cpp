// The rents of a calendar year, counted from the day of moving in, and the fee of a rent guarantee.

#include "estavio/property/immobilie.h"
#include "estavio/tax/monate.h"
#include "shared/numeric.h"

namespace {

/// The guarantee fee bears 19 % VAT, whatever the year.
constexpr double mitMwSt = 1.19;

}  // namespace

// A twelfth of the year's amount for each month that counts: 12000 with a start on 10 May gives 8
// months and 8000, and a year before the start gives 0. MieteinnahmenBetrag is shared by the
// callers and holds the figure worked out last.
CMoney CImmobilie::AbBezugAnteilig(double jahresbetrag, int jahr) {
    return MieteinnahmenBetrag = jahresbetrag / 12 * MonateSeit(jahr, DatumFuer(AbBezug));
}

CMoney CImmobilie::Mieteinnahmen(int jahr) {
    if (Selbstnutzer()) return MieteinnahmenBetrag = 0;
    MieteinnahmenText = "./. Mieteinnahmen" + RumpfjahrText(jahr, DatumFuer(AbBezug));
    return AbBezugAnteilig(Mieten.GetJahresMiete(jahr, this), jahr);
}

CMoney CImmobilie::MieteinnahmenWohnung(int jahr) {
    return AbBezugAnteilig(Selbstnutzer() ? 0 : Mieten.GetJahresMieteWohnung(jahr, this), jahr);
}

CMoney CImmobilie::MieteinnahmenGarageStellplatz(int jahr) {
    return AbBezugAnteilig(Selbstnutzer() ? 0 : Mieten.GetJahresMieteGarageStellplatz(jahr, this), jahr);
}

CMoney CImmobilie::GeldwerterVorteilSelbsnutzer(int jahr) {
    if (AnteilSelbstgenutzt() == 0) return 0;
    return AbBezugAnteilig(Mieten.GetJahresGeldwerterVorteil(jahr, this), jahr);
}

// Takes the row of the year after moving in as it is stored, without the yearly increase. The test
// keeps a property without let area from dividing by zero.
CMoney CImmobilie::GetMieteProQm() const {
    const CMoney flaeche = VermieteteFlaeche();
    return flaeche > 0 ? GetMietJahr(ToInt(DatumFuer(AbBezug).Jahr + 1.0)).Objekt / flaeche : 0;
}

// Year 0 asks for the fee whatever its year, as Nebenkosten does. Three guaranteed months at a
// yearly rent of 12000 cost 3000 net, or 3570 with VAT.
CMoney CImmobilie::Mietgarantiegebuehr(int jahr) {
    if (MietgarantieMonate == 0 || Selbstnutzer() || (jahr != 0 && jahr != MietgarantieJahr)) return 0;
    const double netto = MietgarantieMonate * Mieten.GetJahresMiete(DatumFuer(AbBezug).Jahr, this) / 12;
    return MietgarantieMwSt ? netto * mitMwSt : netto;
}

// The reverse of Mietgarantiegebuehr: 3570 with VAT at a yearly rent of 12000 is 3000 net and sets
// 3 months. Without a rent the stored months stay as they are.
CMoney CImmobilie::SetMietgarantiegebuehr(const std::string& betrag) {
    const double jahresmiete = Mieten.GetJahresMiete(DatumFuer(AbBezug).Jahr, this);
    if (jahresmiete == 0) return 0;
    const double netto = CMoney(betrag) / (MietgarantieMwSt ? mitMwSt : 1);
    MietgarantieMonate = Round(netto / jahresmiete * 12, 2);
    return netto;
}
