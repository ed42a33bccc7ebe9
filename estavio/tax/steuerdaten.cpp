/*
 * Holds a person's tax columns together with incomes and carried losses by year, and derives the
 * income and the tax of any year from them. Only the columns are bound to the table; both lists
 * live in memory. An income row applies until the year of the next one and grows by its index
 * meanwhile, which works because AddEinkommen keeps the list ascending and free of duplicate
 * years. Carried losses are written from outside while the years are worked through.
 */
#include "estavio/tax/steuerdaten.h"

#include <algorithm>
#include <iterator>

#include "estavio/financing/finanzformeln.h"
#include "estavio/parties/lookup.h"
#include "estavio/tax/tarif.h"
#include "shared/numeric.h"

void CSteuerdaten::BindColumns(CFeldListe& columns) {
    columns.Add("ID", ID);
    columns.Add("IDAdr", IDAdr, 10, 0, Indexed);
    columns.Add("EigenheimzulageFaehig", EigenheimzulageFaehig, 1);
    columns.Add("EinkommenAusVuV", EinkommenAusVuV, 1);
    columns.Add("Familienstand", Familienstand, 1);
    columns.Add("Gueterstand", Gueterstand, 1);
    columns.Add("Steuerprogression", Steuerprogression, 6, 2);
    columns.Add("Kinder", Kinder, 5, 2);
    columns.Add("IDAdrForeign", IDAdrForeign, 10, 0, Indexed);
}

CSteuerdaten& CSteuerdaten::operator=(const CSteuerdaten* other) {
    // The assignment below copies the whole object, so the own losses are set aside first and put
    // back afterwards.
    std::vector<CVerlustvortrag> eigene = Verlustvortraege;
    *this = *other;
    Verlustvortraege = std::move(eigene);
    return *this;
}

unsigned CSteuerdaten::Get(unsigned idAdr) {
    IDAdr = idAdr;
    return SeekWhere("IDAdr=%u", idAdr);
}

// A miss also sets ID to 0, so the object no longer names the row it held before.
unsigned CSteuerdaten::GetByIDAdr(unsigned idAdr) {
    return ID = idAdr ? SeekWhere("IDAdr=%u", idAdr) : 0;
}

void CSteuerdaten::SetIDAdrByIDForeignAdr(const std::string& foreignKey, unsigned idAdr) {
    parties::LinkByForeignKey(*this, IDAdr, foreignKey, idAdr, "IDAdrForeign");
}

// Finds the first row that is not earlier. The same year is overwritten in place, so pointers to
// that row stay valid; otherwise the new row goes in front of it, which keeps the order.
CEinkommen* CSteuerdaten::AddEinkommen(const CEinkommen& zeile) {
    const auto platz =
        std::ranges::find_if(Einkommensjahre, [&](const CEinkommen& andere) { return andere.Jahr >= zeile.Jahr; });
    if (platz != Einkommensjahre.end() && platz->Jahr == zeile.Jahr) return &(*platz = zeile);
    return &*Einkommensjahre.insert(platz, zeile);
}

// Matches by year, not by address, so a copy of the row will do. If the argument points into the
// list, it dangles afterwards.
void CSteuerdaten::DeleteEinkommen(const CEinkommen* zeile) {
    if (!zeile) return;
    const auto platz = std::ranges::find(Einkommensjahre, zeile->Jahr, &CEinkommen::Jahr);
    if (platz != Einkommensjahre.end()) Einkommensjahre.erase(platz);
}

namespace {

/// The income of `zeile` grown by its index up to `jahr`, in the decimals of the row. Years before the row take its
/// income as it stands.
CMoney Einkommensbetrag(const CEinkommen& zeile, int jahr) {
    CMoney betrag = zeile.Einkommen;
    // 50000 in 2020 with an index of 2 % gives 52020 in 2022.
    if (zeile.Jahr <= jahr)
        betrag = ZinsesZins(zeile.Einkommen.Value(), zeile.IndexProzent.Value(), 1.0 * jahr - zeile.Jahr);
    return betrag;
}

}  // namespace

CEinkommen CSteuerdaten::GetEinkommen(int jahr) const {
    CEinkommen zeile = GeltendesEinkommensjahr(jahr);
    zeile.Einkommen = Einkommensbetrag(zeile, jahr);
    return zeile;
}

const CEinkommen& CSteuerdaten::GeltendesEinkommensjahr(int jahr) const {
    // Static, because a reference to it is returned.
    static const CEinkommen keines;
    if (Einkommensjahre.empty()) return keines;
    // With rows for 2018 and 2022, the year 2020 gets the row of 2018, 2022 its own, and 2015 the
    // first one.
    const auto spaeter = std::ranges::find_if(Einkommensjahre, [=](const CEinkommen& z) { return z.Jahr > jahr; });
    return spaeter == Einkommensjahre.begin() ? Einkommensjahre.front() : *std::prev(spaeter);
}

CMoney CSteuerdaten::GetEinkommensbetrag(int jahr) const {
    return Einkommensbetrag(GeltendesEinkommensjahr(jahr), jahr);
}

bool CSteuerdaten::IstEingegebenesEinkommensjahr(int jahr) const {
    return std::ranges::find(Einkommensjahre, jahr, &CEinkommen::Jahr) != Einkommensjahre.end();
}

// Looks only at the year's own row, not at the one in force, so years in between give 0.
CMoney CSteuerdaten::GetEinkommensindexierung(int jahr) const {
    const auto zeile = std::ranges::find(Einkommensjahre, jahr, &CEinkommen::Jahr);
    return zeile != Einkommensjahre.end() ? zeile->IndexProzent : CMoney();
}

std::string CSteuerdaten::EinkommenssteigerungSatz(int jahr) const {
    const CMoney index = GetEinkommensindexierung(jahr);
    if (index == 0) return "";
    return Format("Ab %d wird von einer jährlichen Steigerung des Einkommens in Höhe von %s &#x25; ausgegangen.", jahr,
                  index.Str(2));
}

CMoney CSteuerdaten::GetEinkommensteuer(int jahr, const CMoney& einkommen) const {
    const CEinkommen& zeile = GeltendesEinkommensjahr(jahr);
    // The default argument is a marker, not an amount: an income equal to it is replaced by the
    // person's own. An income of 0 is taxed as 0.
    const double zuVersteuern = (einkommen == EigenesEinkommen ? Einkommensbetrag(zeile, jahr) : einkommen).Value();
    // With the half church tax a rate of 9 % counts as 4.5 %. The flat rate in Steuerprogression
    // plays no part here, so callers check HatDurchschnittssatz first.
    const double kirchenanteil = zeile.SteuerTabelle == CEinkommen::SplittingHalbeKirchensteuer ? 0.5 : 1;
    return Steuerlast(jahr, zuVersteuern,
                      {.splitting = zeile.SteuerTabelle != CEinkommen::Grundtabelle,
                       .kirchensteuerProzent = zeile.Kichensteuersatz * kirchenanteil});
}

int CSteuerdaten::Eigenheimzulagefaehig(int jahr) const {
    if (!EigenheimzulageFaehig) return 0;

    // The limit is that of a couple, so a single person's income is scaled up to it.
    const auto angerechnet = [this](int einkommensjahr) {
        const CEinkommen& zeile = GeltendesEinkommensjahr(einkommensjahr);
        const CMoney einkommen = Einkommensbetrag(zeile, einkommensjahr);
        if (zeile.SteuerTabelle != CEinkommen::Grundtabelle) return einkommen.Value();
        return einkommen * 2.0 - Kinder * 15000.0;
    };
    // Applies to both years together. From 2004 on a couple with one child must stay below 170000.
    // For a single person the doubling and the 15000 per child in each year amount to 70000 plus
    // 30000 per child, so 100000 with one child.
    const double grenze = Kinder * 30000.0 + (jahr < 2004 ? 163615.0 : 140000.0);
    return angerechnet(ToInt(jahr - 1.0)) + angerechnet(jahr) < grenze;
}

void CSteuerdaten::SetVerlustvortrag(const CVerlustvortrag& vortrag) {
    const auto eintrag = std::ranges::find(Verlustvortraege, vortrag.Jahr, &CVerlustvortrag::Jahr);
    if (eintrag != Verlustvortraege.end())
        *eintrag = vortrag;
    else
        Verlustvortraege.push_back(vortrag);
}

CMoney CSteuerdaten::Verlustvortrag(int jahr) const {
    const auto eintrag = std::ranges::find(Verlustvortraege, jahr, &CVerlustvortrag::Jahr);
    return eintrag != Verlustvortraege.end() ? eintrag->Betrag : CMoney();
}

// The texts must stay in the order of the enum Stand, whose values index them.
const char* CSteuerdaten::GetFamilienstandText() const {
    constexpr const char* texte[] = {"verheiratet", "ledig", "geschieden", "verwitwet"};
    return Familienstand >= 0 && Familienstand < std::ssize(texte) ? texte[Familienstand] : "";
}
