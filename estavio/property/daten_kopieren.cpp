// Passing groups of columns, cost items, notes, rents and pictures on to other properties.

#include <span>
#include <variant>

#include "estavio/property/child_table.h"
#include "estavio/property/copy_targets.h"
#include "estavio/property/immobild.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/werbungskosten.h"

namespace {

using Columns = ImmobilieColumns;
using Column =
    std::variant<int Columns::*, unsigned Columns::*, CMoney Columns::*, CDatum Columns::*, std::string Columns::*>;
using ColumnGroup = std::span<const Column>;

// Each group lists the columns that one copying action passes on; a column that is not listed
// keeps the target's value. Copying holds spans over these arrays and not copies of them, so they
// need static storage.
constexpr Column bauzeitzinsen[] = {
    &Columns::BauzeitzinsenArt,
    &Columns::BauzeitzinsenFinanzieren,
    &Columns::BauzeitzinsenProzent,
    &Columns::BauzeitzinsenBetrag,
    &Columns::BauzeitzinsenProzent1,
    &Columns::BauzeitzinsenProzent2,
    &Columns::BauzeitzinsenProzent3,
    &Columns::BzFaelligkeit1,
    &Columns::BzFaelligkeit2,
    &Columns::BzFaelligkeit3,
    &Columns::BzFaelligkeit4,
    &Columns::BzFaelligkeit5,
    &Columns::BzFaelligkeit6,
    &Columns::BzFaelligkeit7,
    &Columns::BzAnteil1,
    &Columns::BzAnteil2,
    &Columns::BzAnteil3,
    &Columns::BzAnteil4,
    &Columns::BzAnteil5,
    &Columns::BzAnteil6,
    &Columns::BzAnteil7,
    &Columns::BzFaelligkeitAbKauf,
};
// KuecheBezeichnung and MoebelBezeichnung may arrive blank from the source; NebenkostenAnAuswahl
// fills them afterwards.
constexpr Column nebenkosten[] = {
    &Columns::BankgebBez,
    &Columns::GrunderwerbsteuerAuf,
    &Columns::KapitalbeschaffungProzent,
    &Columns::NotarProzent,
    &Columns::MaklerProzent,
    &Columns::MietgarantieText,
    &Columns::MietgarantieJahr,
    &Columns::MietgarantieMonate,
    &Columns::Mietpoolhinweis,
    &Columns::MietgaNichtFinanz,
    &Columns::MietgarantieMwSt,
    &Columns::Denkmalzuschuss,
    &Columns::DenkmalzuschussProQm,
    &Columns::GwStPrz,
    &Columns::KuecheMietzuschlag,
    &Columns::Kueche,
    &Columns::KuecheKP,
    &Columns::KuecheAfAabJahr,
    &Columns::KuecheAfAabMonat,
    &Columns::KuecheAfAJahre,
    &Columns::KuecheBezeichnung,
    &Columns::KuecheSupp,
    &Columns::MoebelMietzuschlag,
    &Columns::MoebelSupp,
    &Columns::Moebel,
    &Columns::MoebelKP,
    &Columns::MoebelZumObjektwert,
    &Columns::MoebelAfAabJahr,
    &Columns::MoebelAfAabMonat,
    &Columns::MoebelAfAJahre,
    &Columns::MoebelBezeichnung,
    &Columns::ZusatzKosten,
    &Columns::ZusatzKostenMtl,
    &Columns::ZusatzKostenMtlJahr,
    &Columns::ZusatzKostenMtlText,
    &Columns::ZusatzKostenText,
    &Columns::IF_EinmaligeEinzahlung,
    &Columns::Erhaltungsaufwand,
};
constexpr Column grundbuchUndNotar[] = {
    &Columns::Nutzflaeche, &Columns::Grundbuch,   &Columns::Blatt,    &Columns::Flur,
    &Columns::Flurstueck,  &Columns::NotarPerson, &Columns::Notariat, &Columns::Finanzierungszusage,
};
constexpr Column hinweise[] = {
    &Columns::ZinssatzNachFestschreibung, &Columns::Zusatzhinweis,        &Columns::EigenkapitalSicherheiten,
    &Columns::SchaetzBearbeitungskosten,  &Columns::ZusatzhinweisDrucken, &Columns::HaftungsausschlussUnterdruecken,
};
constexpr Column baujahrUndKosten[] = {
    &Columns::Baujahr,      &Columns::Verwaltung,   &Columns::VerwaltungSE,   &Columns::VerwaltungSO,
    &Columns::VerwaltungGA, &Columns::VerwaltungST, &Columns::Instandhaltung,
};
constexpr Column garagenbezeichnungen[] = {&Columns::BezGarageSingular, &Columns::BezGaragePlural,
                                           &Columns::BezStellplatzSingular, &Columns::BezStellplatzPlural};
constexpr Column termine[] = {&Columns::Kauf, &Columns::Fertigstellung, &Columns::Bezug, &Columns::ZinsUndTilgung,
                              &Columns::NutzenUndLasten};
// Kept apart from the other dates because ObjektdatenKopieren passes those on without this one,
// while ObjektdatenDatumAnAuswahl takes both.
constexpr Column notartermin[] = {&Columns::Notar};
constexpr Column anschrift[] = {&Columns::Strasse, &Columns::Plz, &Columns::Ort};
constexpr Column garagenpreise[] = {&Columns::KpGarage, &Columns::KpStellplatz};
constexpr Column kuechenauftrag[] = {&Columns::ABEinbaukuecheText1, &Columns::ABEinbaukuecheText2};
constexpr Column vertragstext[] = {&Columns::Kaufvertragsdaten};
constexpr Column miettext[] = {&Columns::Miettext};
constexpr Column sachverstaendiger[] = {&Columns::IDKFWSachv};

/// The page type whose picture is also the property's main picture.
constexpr unsigned deckblatt = 0;

// The variant decides the column's type, and the same member pointer is used on both sides, so the
// types always match. It changes the record in memory; storing is left to the caller.
void Assign(Columns& target, const Columns& source, ColumnGroup group) {
    for (const Column& column : group) std::visit([&](auto member) { target.*member = source.*member; }, column);
}

/// Takes the groups from `source` and stores the target.
TargetChange Copying(const CImmobilie& source, std::vector<ColumnGroup> groups) {
    // The source is held by reference and must outlive the returned function, which holds here
    // because it is used up within the same call. The groups are held by value and stay intact,
    // since the function runs once per target and again when the transaction is repeated.
    return [&source, groups = std::move(groups)](CImmobilie& target) {
        for (const ColumnGroup group : groups) Assign(target, source, group);
        return target.QuickUpdate();
    };
}

// Wraps a change so that the target's equity is the same before and after. A target with an equity
// of 20,000 is set back to 20,000 once its new columns are stored, whatever they did to its costs.
TargetChange KeepingEquity(TargetChange change) {
    return [change = std::move(change)](CImmobilie& target) {
        // The target was read from its row alone; without its cost items, rents and loans the
        // equity would come out wrong.
        LoadFinancing(target);
        // Has to be taken before the change, which alters the columns the equity may rest on.
        const CMoney eigenkapital = target.Eigenkapital();
        if (!change(target)) return false;
        target.SetDarlehen();  // The change may have moved the start of the loans.
        target.SetEigenkapital(eigenkapital, 0, 0);
        return true;
    };
}

// Replaces the target's rows by copies of the source's rows. A source without rows leaves the
// target without rows too.
template <class Record>
bool CopyRows(const CImmobilie& source, const CImmobilie& target) {
    ChildTable<Record> table;
    // The check on the key matters: key 0 gives an empty result, not a null one, so ReplaceRows
    // would delete the target's rows and put nothing in their place. The source's rows are read
    // before anything is deleted.
    return source.ID != 0 && table.ReplaceRows(target.ID, table.RowsOf(source.ID));
}

// A caption made up of blanks counts as empty.
void FillIfBlank(std::string& caption, const std::string& standard) {
    if (Trim(caption).empty()) caption = standard;
}

// Passes on the four garage and parking space rents of one year, and leaves the other rents of
// that row alone. A year the target has no row for is skipped and still counts as success: with
// source rows for 2023 and 2024 and a target row for 2024, just 2024 changes.
bool CopyParkingRents(const CMietJahr& vorlage, unsigned IDZiel) {
    for (CMietJahr& miete :
         ReadAll<CMietJahr>(CMietJahr().SelectWhere("IDImmobilie=%u AND Jahr=%d", IDZiel, vorlage.Jahr))) {
        miete.ProGarage = vorlage.ProGarage;
        miete.ProStellplatz = vorlage.ProStellplatz;
        miete.ProGarage_Selbstgenutzt = vorlage.ProGarage_Selbstgenutzt;
        miete.ProStellplatz_Selbstgenutzt = vorlage.ProStellplatz_Selbstgenutzt;
        if (!miete.QuickUpdate()) return false;
    }
    return true;
}

/// Picture 0 removes the link.
bool SetPicture(CImmobilie& target, unsigned type, unsigned picture) {
    CImmoBild link;
    // A picture key links the picture under this type; 0 deletes the property's links of this
    // type.
    const bool linked = picture != 0 ? link.Add(target.ID, type, picture)
                                     : link.QuickDelete(Format("IDImmobilie=%u AND Type=%u", target.ID, type).c_str());
    // Types other than the cover live in the link table alone. For the cover the property's own
    // column has to follow, and with picture 0 it becomes 0 as well.
    if (!linked || type != deckblatt) return linked;
    target.IDXPic = picture;
    return target.QuickUpdate();
}

}  // namespace

bool CImmobilie::BauzeitzinsenKopieren(unsigned IDZiel) const {
    // Goes through KeepingEquity, as these columns bear on the equity and on the start of the
    // loans.
    return ChangeProperty(*this, IDZiel, KeepingEquity(Copying(*this, {bauzeitzinsen})));
}

bool CImmobilie::BauzeitzinsenAnAuswahl() const {
    return ChangeSelection(*this, KeepingEquity(Copying(*this, {bauzeitzinsen})));
}

bool CImmobilie::KaufvertragsdatenKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {vertragstext, grundbuchUndNotar}));
}

// The contract text stays the target's own here, unlike in KaufvertragsdatenKopieren;
// KaufvertragsdatentextAnAuswahl passes it on.
bool CImmobilie::KaufvertragsdatenAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {grundbuchUndNotar}));
}

bool CImmobilie::KaufvertragsdatentextKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {vertragstext}));
}

bool CImmobilie::KaufvertragsdatentextAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {vertragstext}));
}

bool CImmobilie::MiettextAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {miettext}));
}

bool CImmobilie::GaragenbezeichnungKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {garagenbezeichnungen}));
}

bool CImmobilie::GaragenbezeichnungAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {garagenbezeichnungen}));
}

bool CImmobilie::GaragenpreiseKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {garagenpreise}));
}

bool CImmobilie::HinweiseKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {hinweise}));
}

bool CImmobilie::AB_EinbaukTexteAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {kuechenauftrag}));
}

bool CImmobilie::KFWSachverstaendigerAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {sachverstaendiger}));
}

bool CImmobilie::ObjektdatenKopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {anschrift, termine}));
}

bool CImmobilie::Objektdaten2Kopieren(unsigned IDZiel) const {
    return ChangeProperty(*this, IDZiel, Copying(*this, {baujahrUndKosten}));
}

bool CImmobilie::ObjektdatenDatumAnAuswahl() const {
    return ChangeSelection(*this, Copying(*this, {notartermin, termine}));
}

bool CImmobilie::HinweiseAnAuswahl() const {
    return ChangeSelection(*this, [this](CImmobilie& target) {
        Assign(target, *this, hinweise);
        // The notes are partly columns and partly rows of their own table. A failure of either
        // undoes both, for all targets.
        return CopyRows<CImmoHinweisTexte>(*this, target) && target.QuickUpdate();
    });
}

bool CImmobilie::NebenkostenAnAuswahl() const {
    // A fresh record, used for the captions it starts with.
    const ImmobilieColumns standard;
    return ChangeSelection(*this, [&](CImmobilie& target) {
        // The copy comes first, because the blank test below is meant for the captions that came
        // from the source. A source caption of two blanks thus ends as the standard caption in the
        // target.
        Assign(target, *this, nebenkosten);
        FillIfBlank(target.KuecheBezeichnung, standard.KuecheBezeichnung);
        FillIfBlank(target.MoebelBezeichnung, standard.MoebelBezeichnung);
        return CopyRows<CWerbungskosten>(*this, target) && target.QuickUpdate();
    });
}

bool CImmobilie::WerbungskostenAnAuswahl() const {
    // The cost items are rows of their own, so the property's row needs no update.
    return ChangeSelection(*this, [this](CImmobilie& target) { return CopyRows<CWerbungskosten>(*this, target); });
}

bool CImmobilie::GaragenmietenAnAuswahl() const {
    // Key 0 has to be refused here: it would find no rents, and the loop would report success
    // without copying anything.
    return ID != 0 && ChangeSelection(*this, [this](CImmobilie& target) {
               // Read again for each target, and so within the transaction.
               for (const CMietJahr& vorlage : ReadAll<CMietJahr>(ChildTable<CMietJahr>().RowsOf(ID)))
                   if (!CopyParkingRents(vorlage, target.ID)) return false;
               return true;
           });
}

bool CImmobilie::BildAnAuswahl(unsigned type) const {
    // Read inside the transaction, where a failure cannot pass for "no picture".
    const auto passOn = [&](CImmobilie& target) { return SetPicture(target, type, CImmoBild().Get(ID, type)); };
    return ID != 0 && ChangeSelection(*this, passOn);
}

// Deletes the stored rows and leaves the items in Werbkosten as they are. Key 0 matches no row.
bool CImmobilie::DeleteAllWerbungskosten() {
    return ChildTable<CWerbungskosten>().DeleteRows(ID);
}

bool CImmobilie::DeleteAllMieten() {
    // Mieten is emptied along with the rows, so that the object does not go on showing rents that
    // are gone.
    Mieten.DeleteAll();
    return ChildTable<CMietJahr>().DeleteRows(ID);
}
