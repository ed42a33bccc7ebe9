/*
 * Creates the units of a project from one property and carries prices, cost items and rents over
 * from a template unit. Amounts are scaled by a factor, from the price for purchase costs and from
 * the floor area for rents. The property's row and its child rows are written in one transaction,
 * so a unit is not left with a new price and old cost items. The list of price parts is shared:
 * new units start with these parts at zero, and SetKaufpreis fills them.
 */
#include "estavio/parties/lookup.h"
#include "estavio/property/child_table.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"
#include "kdFundus/transaction.h"

namespace {

using Amount = CMoney CImmobilie::*;

/// The parts of a unit's price, without garages and parking spaces.
constexpr Amount priceParts[] = {
    &CImmobilie::KpGrund,         &CImmobilie::KpAltbau,
    &CImmobilie::KpAussenanlagen, &CImmobilie::KpNeubau,
    &CImmobilie::KpNeubauGewerbe, &CImmobilie::Sanierung,
    &CImmobilie::Denkmal,         &CImmobilie::KpErhaltungsaufwand,
};

/// The rents of a flat `faktor` times the size. The value of own use is personal and not taken over.
void Scale(CMietJahr& miete, double faktor) {
    // Garage and parking space rents do not depend on the flat's size and stay. From 50 to 75
    // square metres the factor is 1.5: a rent of 600 becomes 900, a garage at 50 remains 50.
    miete.Objekt *= faktor;
    miete.Objekt_Selbstgenutzt = miete.ProGarage_Selbstgenutzt = miete.ProStellplatz_Selbstgenutzt = 0;
    miete.IndexProzent_Selbstgenutzt = 0;
}

}  // namespace

// Takes over the key, the columns and the members listed below, but not the loaded children. A new
// member outside ImmobilieColumns has to be added to the list, or it is silently left behind.
void CImmobilie::operator=(const CImmobilie* source) {
    // Saved first because the assignment of the columns overwrites it.
    const std::string eigeneFinanzierung = Finanzierung;
    ID = source->ID;
    static_cast<ImmobilieColumns&>(*this) = *source;
    Finanzierung = eigeneFinanzierung;

    AlteKaufvertragsdaten = source->AlteKaufvertragsdaten;
    BarwertAb = source->BarwertAb;
    DeckblattBild = source->DeckblattBild;
    IDPartnerbuero = source->IDPartnerbuero;
    Maklerbezeichnung = source->Maklerbezeichnung;
    OhneErtragsrechnung = source->OhneErtragsrechnung;
    RenditeInDenkmal = source->RenditeInDenkmal;
    SanierungsBezeichnung = source->SanierungsBezeichnung;
    TextKostenzuschuss = source->TextKostenzuschuss;
    Vermittleranschrift = source->Vermittleranschrift;
    ZinssatzTilgung12Jahre = source->ZinssatzTilgung12Jahre;
}

bool CImmobilie::EinheitenAnlegen(unsigned anzahl, int start, unsigned& IDErste, unsigned& IDLetzte, bool quick) {
    if (anzahl == 0) return false;
    CImmobilie einheit;
    einheit.SetDatabase(GetDatabase());
    static_cast<ImmobilieColumns&>(einheit) = *this;
    // Prices of garages and parking spaces are not among the parts, so the new units keep them.
    for (const Amount part : priceParts) einheit.*part = 0;
    einheit.Wohnflaeche = 0;
    einheit.BauzeitzinsenBetrag = 0;
    // The mark must fit both names as they are stored.
    einheit.Bezeichnung = AsStored("Bezeichnung", Bezeichnung);

    std::string before, digits, behind;
    // Splits the unit's name around its number. "WE 01" with start 2 and three units gives "WE
    // 02", "WE 03" and "WE 04"; the width of the old number sets the leading zeros.
    ParseReverseInDigitsAndStrings(Einheit, before, digits, behind);
    unsigned erste = 0;
    const auto insert = [&] {
        // A repeated run must not keep the key of a row that was rolled back.
        erste = 0;
        for (long nummer = start; nummer < start + long{anzahl}; ++nummer) {
            einheit.Einheit =
                AsStored("Einheit", before + Format("%0*ld", static_cast<int>(digits.size()), nummer) + behind);
            // Comes after the name is set, since the mark is computed from it.
            einheit.SetChangeableSign();
            if (!(quick ? einheit.QuickInsert() : einheit.Insert())) return false;
            if (erste == 0) erste = einheit.ID;
        }
        return true;
    };
    if (!CTransaction::Retried(insert, nullptr, einheit)) return false;
    // The caller's keys are written after success, so they stay untouched on a failure.
    IDErste = erste;
    IDLetzte = einheit.ID;
    return true;
}

// An empty name stands for this property's own project.
unsigned CImmobilie::GetFirstEinheit(const std::string& bezeichnung) {
    const std::string projekt =
        parties::ColumnIs(*this, "Bezeichnung", bezeichnung.empty() ? Bezeichnung : bezeichnung);
    return parties::LoadIfFound(*this, SelectWhere("%s ORDER BY Einheit", projekt.c_str()));
}

bool CImmobilie::SetKaufpreis(unsigned IDVorlage, CMoney kaufpreis) {
    CImmobilie vorlage;
    if (!vorlage.Seek(IDVorlage)) return false;

    const double vorlagenpreis = vorlage.KaufpreisNurObjektohneKueche().Value();
    // Price 0 means the template's price per square metre. A template at 200,000 with 80 square
    // metres gives 150,000 for 60, so the factor is 0.75 and a land part of 40,000 becomes 30,000.
    if (kaufpreis == 0 && vorlage.Wohnflaeche != 0) kaufpreis = vorlagenpreis / vorlage.Wohnflaeche * Wohnflaeche;
    // A template without a price gives the factor 0, which sets all parts to zero instead of
    // dividing by zero.
    const double faktor = vorlagenpreis != 0 ? kaufpreis / vorlagenpreis : 0;
    for (const Amount part : priceParts) this->*part = vorlage.*part * faktor;
    BauzeitzinsenBetrag = vorlage.BauzeitzinsenBetrag * faktor;
    Erbpachtzinsen = vorlage.Erbpachtzinsen * faktor;

    return CTransaction::Retried([&] { return QuickUpdate() && CopyWerbungskosten(IDVorlage); }, nullptr, *this,
                                 CWerbungskosten());
}

bool CImmobilie::CopyWerbungskosten(unsigned IDVorlage) {
    // Rows under the key 0 would be loaded by every property that is not stored.
    if (ID == 0) return false;
    ChildTable<CWerbungskosten> kosten;
    // A property that is its own template already has the rows, so they are not rewritten.
    return IDVorlage == ID || kosten.ReplaceRows(ID, kosten.RowsOf(IDVorlage));
}

bool CImmobilie::SetMietenByWohnflaeche(unsigned IDVorlage, const CMoney& wohnflaeche) {
    Wohnflaeche = wohnflaeche;
    CImmobilie vorlage;
    // Without another template there are no rents to take over; the new size alone is stored.
    if (IDVorlage == ID || !vorlage.Seek(IDVorlage)) return QuickUpdate();

    // A template without a size passes its rents on unscaled.
    const double faktor = vorlage.Wohnflaeche != 0 ? Wohnflaeche / vorlage.Wohnflaeche : 1;
    const auto scale = [faktor](CMietJahr& miete) { Scale(miete, faktor); };
    ChildTable<CMietJahr> mieten;
    return CTransaction::Retried(
        [&] { return QuickUpdate() && mieten.ReplaceRows(ID, mieten.RowsOf(IDVorlage), scale); }, nullptr, *this,
        mieten);
}
