#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "estavio/financing/investmentfonds.h"
#include "estavio/property/immobilie_charts.h"
#include "estavio/property/immobilie_columns.h"
#include "estavio/property/immobilie_report.h"
#include "estavio/property/immobilie_results.h"
#include "estavio/property/immobilie_settings.h"
#include "estavio/property/setvalue.h"
#include "estavio/property/slots.h"
#include "estavio/property/spalten.h"
#include "estavio/property/texte.h"
#include "estavio/tax/gebaeudeteil.h"
#include "estavio/tax/miete.h"
#include "estavio/tax/vuv_jahre.h"
#include "kdFundus/tabelle.h"

class CDarlehen;
class CErwerber;
class CWerbungskosten;

/// One unit of a building project: a row of "immobilien", and the object on which the whole calculation runs.
///
/// Fill a new one by hand, or `Seek` a stored one and complete it with `SetImmobilienDaten`. Getters compute from the
/// present values on every call; only `VerlustausVuV` keeps its years while a `VuVJahre::Behalten` lives. The
/// operations are grouped by the folder that defines them.
class CImmobilie : public CTabelle,
                   public ImmobilieColumns,
                   public ImmobilieSettings,
                   public ImmobilieCharts,
                   public ImmobilieReportState,
                   public ImmobiliePensionPlan,
                   public ImmobilieResults {
public:
    CImmobilie();
    ~CImmobilie() override;
    /// The children have one owner; `operator=(const CImmobilie*)` copies the values.
    CImmobilie(const CImmobilie&) = delete;
    CImmobilie& operator=(const CImmobilie&) = delete;

    Slots<CErwerber> Erwerber;
    Slots<CWerbungskosten> Werbkosten;
    Slots<CSpalte> Spalten;                            ///< The columns of the HTML year table.
    std::vector<std::unique_ptr<CDarlehen>> Darlehen;  ///< The first is the main loan.
    CMiete Mieten;
    std::vector<CTexte> HinweisTexte;
    CInvestmentfonds Investmentfonds;     ///< The account of the fund savings plan.
    CInvestmentfonds RAPInvestmentfonds;  ///< The liquidity account of the pension programme.
    std::vector<CITabellenSpalte> TabellenSpalten;
    std::vector<CSetValue> SetValues;
    std::vector<unsigned> ZusammenfassenIDs;  ///< The units to merge.
    VuVJahre GemerkteVuV;                     ///< While a calculation keeps them: the results from letting.

    std::string TableName() const override { return "immobilien"; }

    // ---- estavio/property: children ----
    // An "add" gives null when all slots are taken. A "del" ignores a child of another property; null deletes all.

    CErwerber* addErwerber(unsigned IDOwner);
    void delErwerber(CErwerber* erwerber);
    /// Counts up to the first empty slot.
    int GetErwerberAnzahl() const { return Erwerber.Count(); }

    /// The item lives in memory only.
    CWerbungskosten* addWerbkost(int jahr, std::string_view bezeichnung, const CMoney& betrag);
    void delWerbkost(CWerbungskosten* kosten);
    /// The items of `jahr`, or with 0 all, rounded to cents.
    CMoney sumWerbkost(int jahr) const;
    /// Prints those items as HTML table rows and returns their number.
    int listWerbkost(int jahr) const;

    /// Appends a loan with the next number and the property's dates. Nothing is stored.
    CDarlehen* addDarlehen();
    /// Settles the dates before a page or a report is calculated, which calls it first. A date whose parts were set
    /// one by one becomes a whole one: without one of its parts it is empty, and a day past the end of its month
    /// becomes the month's last day. This holds for `Kauf`, `Fertigstellung`, `Bezug`, `Notar` and the buyers' dates
    /// of birth. Then every loan takes the property's dates as they are now: the loans' dates are not stored, so a
    /// purchase set or moved after a loan was added moves the loan with it.
    void TermineAbgleichen();
    void delDarlehen(CDarlehen* darlehen);

    CSpalte* addCSpalte(std::string_view name);
    void delCSpalte();

    void AddTabellenSpalte(std::string_view name, bool summieren);
    /// Null unless the name matches exactly.
    CITabellenSpalte* GetITabellenSpalte(std::string_view name);
    /// Zeroes values and sums for a new table.
    void ClearITabellenSpalten();

    // ---- estavio/property: loading ----

    /// Completes a property whose row was read: moves a purchase older than five years to today, and a completion or
    /// moving in that old or empty to the purchase; keeps the table years within 50 years of the purchase
    /// (`GetTabellenVon`, `GetTabellenBis`); and loads children and settings. The buyers are those of `IDUser`.
    /// It writes too: the main loan is created or resized, and the first buyer gets an equity note.
    /// With a `target` that property is completed instead of this one.
    /// False when something could not be read; the property must not be printed then.
    bool SetImmobilienDaten(unsigned IDUser, CImmobilie* target, unsigned IDOwner);
    /// Each of these replaces one kind of children by the stored ones.
    void SetImmoHinweisTexte();
    void SetWerbungskosten();
    void SetMieteinnahmen();
    void SetDarlehen();
    void SetErwerber(unsigned IDUser);
    /// The stored loan with the lowest key; 0 without one.
    unsigned GetIDHauptdarlehen();

    // ---- estavio/property: copies and units ----

    /// Takes the key, all columns but `Finanzierung`, and the settings that an offer keeps. No children.
    void operator=(const CImmobilie* source);
    /// Stores `anzahl` copies without prices, area and children, numbered from `start` in the last digits of
    /// `Einheit`, and gives their first and last key. This property stays as it is. False when none was stored.
    bool EinheitenAnlegen(unsigned anzahl, int start, unsigned& IDErste, unsigned& IDLetzte, bool quick);
    /// Loads the first unit of a project (empty: of its own) and returns the key; without one nothing changes.
    unsigned GetFirstEinheit(const std::string& bezeichnung);
    /// Splits `kaufpreis` like the price of the template and takes its cost items; 0 asks for the template's price
    /// per square metre. This and the next two store their result, and give false when that failed.
    bool SetKaufpreis(unsigned IDVorlage, CMoney kaufpreis);
    bool CopyWerbungskosten(unsigned IDVorlage);
    /// Sets the living area and scales the template's rents to it.
    bool SetMietenByWohnflaeche(unsigned IDVorlage, const CMoney& wohnflaeche);

    // ---- estavio/property: passing data on to other properties ----
    // "AnAuswahl" copies to all rows that are `selected`, "Kopieren" to one row; this property's own is left out.
    // Objects that hold those rows are not refreshed. Each call stores everything, or nothing and gives false.
    // Child rows are copied as they are stored, so a property that is not stored cannot pass them on.

    /// The target's main loan is resized, so that its equity stays.
    bool BauzeitzinsenKopieren(unsigned IDZiel) const;
    bool BauzeitzinsenAnAuswahl() const;
    /// Land register and notary; to a single property also the sheet `Kaufvertragsdaten`.
    bool KaufvertragsdatenKopieren(unsigned IDZiel) const;
    bool KaufvertragsdatenAnAuswahl() const;
    bool KaufvertragsdatentextKopieren(unsigned IDZiel) const;
    bool KaufvertragsdatentextAnAuswahl() const;
    bool MiettextAnAuswahl() const;
    /// These four cover the parking spaces too. Rents go only into the years that the target has.
    bool GaragenbezeichnungKopieren(unsigned IDZiel) const;
    bool GaragenbezeichnungAnAuswahl() const;
    bool GaragenpreiseKopieren(unsigned IDZiel) const;
    bool GaragenmietenAnAuswahl() const;
    bool WerbungskostenAnAuswahl() const;
    /// The cost items, fees, grants, kitchen and furniture.
    bool NebenkostenAnAuswahl() const;
    /// The property's own note and the switches; to the selection also the attached notes.
    bool HinweiseKopieren(unsigned IDZiel) const;
    bool HinweiseAnAuswahl() const;
    bool AB_EinbaukTexteAnAuswahl() const;
    bool KFWSachverstaendigerAnAuswahl() const;
    /// Address and dates; year of construction and running costs; the dates with that of the notary.
    bool ObjektdatenKopieren(unsigned IDZiel) const;
    bool Objektdaten2Kopieren(unsigned IDZiel) const;
    bool ObjektdatenDatumAnAuswahl() const;
    /// The picture of that page type. Without one the targets lose theirs.
    bool BildAnAuswahl(unsigned type) const;

    // These four reload the receiver's cost items, rents and loans, and size its main loan for the equity.

    /// Replaces the target's loans by this property's. `FinanzText` goes into its row, not into the object.
    bool FinanzierungKopieren(CImmobilie& target, CMoney eigenkapital) const;
    /// With this property's equity, for which it reloads its own children.
    bool FinanzierungAnAuswahl();
    /// Takes loans, trusted costs, `FinanzText` and equity from another property, and stores this one.
    bool CopyLoans(unsigned IDSource);
    /// Makes a copy of any stored loan the target's loan `nummer`, or a further one when it has fewer.
    /// False also when the target is this property.
    bool DarlehenZuordnen(CImmobilie& target, CMoney eigenkapital, int nummer, unsigned IDDarlehen) const;

    /// These delete the stored rows; only the rents also leave the memory.
    bool DeleteAllLoans();
    bool DeleteAllWerbungskosten();
    bool DeleteAllMieten();

    // ---- estavio/property: merging units ----

    /// Lists a unit for the next merge, unless it is listed.
    void ZusammenfassenAdd(unsigned id);
    /// Stores the sum of the listed units as a new property with rents and cost items, and loads its row into this
    /// object. What is not added up is the first unit's. With `markSelf` the row is its own `IDOriginal`.
    /// Returns the empty text, or in HTML why nothing was stored. Either way the list is empty afterwards.
    std::string Zusammenfassen(bool markSelf);
    /// Lists the selected rows and merges.
    std::string ZusammenfassenAnAuswahl();

    // ---- estavio/property: edit lock ----

    /// The check value of the present `Bezeichnung` and `Einheit`.
    std::string GetChangeableSign() const;
    void SetChangeableSign() { SKText = GetChangeableSign(); }
    /// False locks the property; true changes nothing.
    void SetChangeableSignIfAllowed(bool allowed);
    /// True while the property is not stored or its mark fits its names.
    bool IsChangeable() const { return ID == 0 || SKText == GetChangeableSign(); }

    // ---- estavio/property: the host's input form ----

    void AddSetValue(std::string fieldName, std::string caption, int longText);
    void SortSetValuesByName();
    /// The order of that sort: by `GetName`, byte by byte.
    bool operator()(const CSetValue& a, const CSetValue& b) const;
    /// A blank one for an unknown name.
    CSetValue GetSetValueByFieldName(std::string_view name) const;
    /// Hosts announce their form's variables here; the property has no use for them.
    void AddVariablenname(const std::string& /*name*/) {}

    // ---- estavio/property: texts ----

    /// Captions for a residential, a mixed or a commercial property.
    const char* WohnflaecheTxt() const;
    const char* WohnImmobilieTxt() const;
    const char* WohnungTxt() const;
    /// "Bezeichnung, Einheit", without the comma where either is empty.
    std::string BezeichnungEinheit(const std::string& suffix = {}) const;

    /// The property's own caption, or the standard one; S is the singular and P the plural.
    std::string BezGarageS() const;
    std::string BezGarageP() const;
    std::string BezStellplatzS() const;
    std::string BezStellplatzP() const;
    std::string TextSpalteVerwaltung() const;

    /// Counts with their captions, as in "2 Garagen, 1 Stellplatz"; empty for none.
    std::string TextGaragen() const;
    std::string TextStellplaetze() const;
    std::string TextGaragenStellplaetze() const;
    std::string TextGaragenStellplaetzeVermietet();
    std::string TextGaragenStellplaetzeSelbstgenutzt();

    std::string AfAKuecheText(int jahr);
    std::string AfAMoebelText(int jahr);

    /// These return a column, and first put the standard text into it when it is empty.
    std::string BankGebBez();
    std::string MietGarantieText();
    std::string AB_EinbaukuecheText1();
    std::string AB_EinbaukuecheText2();
    /// `MietGarantieText`, but empty with a rent pool.
    std::string MietpoolText();
    void SetMietpool(int mietpool) { Mietpoolhinweis = mietpool; }

    /// The equity less its two named parts.
    CMoney EkBetrag1();
    /// Lists the parts of the equity; empty unless there are named ones.
    std::string ZusatztextEigenkapital();

    /// The lines for signatures that a new contract data sheet starts with.
    static std::string KaufvertragsdatenDefaultText();
    /// `Kaufvertragsdaten` with its placeholders filled; those of a missing buyer or loan are removed.
    std::string KaufvertragsdatenText();
    /// The property's own note and the attached ones, with "<BR>" for line ends. Not yet made safe for HTML.
    std::string Zusatzhinweise() const;

    // ---- estavio/financing ----

    // Sums over all loans, rounded to cents unless it is said.
    int countDarlehen() const { return static_cast<int>(Darlehen.size()); }
    CMoney sumBrutto();
    CMoney sumNettodarlehen() const;
    CMoney sumBearbeitung();
    /// In all, and the share of one year. Not rounded.
    CMoney sumDisagio();
    CMoney sumDisagio(int jahr);
    CMoney sumZinsen(int jahr);
    /// The regular repayment only.
    CMoney sumTilgung(int jahr);
    CMoney sumRestschuld(int jahr);
    /// Contributions to repayment vehicles and building-savings contracts; the second leaves no result behind.
    CMoney sumBeitrag(int jahr);
    /// The most months of `jahr` in which any loan takes contributions.
    int BeitragMonate(int jahr) const;
    CMoney sumLvBeitrag(int jahr) const;
    CMoney sumSondertilgungen(int jahr) const;
    CMoney sumAblaufleistung(int jahr);
    /// Only in the year of the purchase.
    CMoney sumBSVAbschlussgebuehr(int jahr) const;
    CMoney sumBSVEigenkapital() const;
    CMoney sumBSVTilgung(int jahr) const;
    /// With `jahr` 0 the savings in the year of the earliest allotment.
    CMoney sumBSVGuthaben(int jahr) const;
    /// Commitment interest; with `jahr` 0 the total. Not rounded.
    CMoney sumBereitstellungsZinsen(int jahr) const;
    /// The last year in which a vehicle repays a loan; 0 when none does.
    int GetMaxJahrLvTilgung() const;
    /// The sentences on special repayments, each with a line feed. Not yet made safe for HTML.
    std::string ListSondertilgungen() const;
    /// No loan counts as one against the home-owner allowance.
    int EHZDarlehenVorhanden() const { return 0; }

    // The stored yearly amounts of "vertraute Kosten"
    CMoney sumVertrauteKostenN(int jahr) const;
    bool HasVKosten() const;
    const char* GetVKTextN() const;

    // Sizing the main loan. It is stored, and may turn out negative. The equity aimed at is `wanted` but at least
    // `Mindesteigenkapital`, or else the incidental costs. A loan whose disagio and fee reach 100 % stays as it is.

    /// Without any loan it first stores one on the best bank condition. False when nothing was sized and stored.
    bool SetHauptdarlehen(CMoney wanted, int roundToThousands, int equityIsIncidentalCosts);
    /// Creates no loan, and counts the incidental costs without kitchen and furniture. Returns the gross amount.
    CMoney SetEigenkapital(CMoney wanted, int roundToThousands, int equityIsIncidentalCosts);

    // The stored loans by their number, from 1 in the order of their keys; those in memory are not touched.
    // A missing loan reads as 0, and writing to it gives false. `which` 1 is the first special repayment, any other
    // number the second.
    unsigned GetIDDarlehenByNummer(int nummer) const;
    int GetDarlehensnummer(unsigned id) const;
    CMoney GetDarlehensBrutto(int nummer) const;
    CMoney GetDarlehensNominal(int nummer) const;
    CMoney GetDarlehensZinsNF(int nummer) const;
    CMoney GetDarlehensSondertilgung(int nummer, int which) const;
    int GetDarlehensSondertilgungMonat(int nummer, int which) const;
    int GetDarlehensSondertilgungJahr(int nummer, int which) const;
    bool SetNominalzinsByNummer(int nummer, CMoney prozent);
    bool SetZinsNFByNummer(int nummer, CMoney prozent);
    bool SetSondertilgungByNummer(int nummer, int which, CMoney betrag);
    bool SetSondertilgungMonatByNummer(int nummer, int which, const std::string& monat);
    bool SetSondertilgungJahrByNummer(int nummer, int which, const std::string& jahr);
    /// This one reloads loans, rents and cost items, and resizes the main loan so that the equity stays.
    bool SetBruttodarlehenByNummer(int nummer, CMoney betrag);

    // The fund savings plan

    /// Books the plan on `Investmentfonds` and gives the main loan its repayment from it. With `IF_Automatik` it
    /// raises `IF_MonatlicheEinzahlungen` until the debt of `TabellenBis` is repaid, as far as a deposit can do that.
    /// A second run changes nothing. The four getters after it read what the last run left.
    void InvestmentfondsKalkulieren();
    /// From `true` to `false`, the plan is worked out once for each state of the property, as in a report; the
    /// state may change in between.
    void FondsplanBehalten(bool behalten);
    /// Without the one-off deposit, which is part of the incidental costs.
    CMoney InvestmentfondsEinzahlung(int jahr);
    /// With what is paid out of the final balance.
    CMoney InvestmentfondsAuszahlung(int jahr);
    /// The final balance less what repays the main loan: all of it when it is paid out or there is no loan.
    CMoney InvestmentfondsAuszahlungAmEndeDerLaufzeit();
    /// What of the final balance repays the main loan: at most the debt of the end year's December.
    CMoney InvestmentfondsSondertilgungAmEndeDerLaufzeit();

    /// What the one-off and the monthly savings plan of the total table hold after `GetDenkmalschutzJahre`.
    CMoney GetSSPEinmalig() const;
    CMoney GetSSPMonatlich() const;
    /// The first day of a month from the purchase on.
    CDatum GetSSPMonatlichBeginn() const;

    // ---- estavio/tax: costs, depreciation and rents ----
    // Amounts are euros and not rounded unless it is said. `jahr` is a calendar year.

    // Prices
    CMoney KaufpreisGarage() const;
    CMoney KaufpreisStellplatz() const;
    /// Land and buildings with the garages and parking spaces, before renovation.
    CMoney KaufpreisObjekt() const;
    /// The same without garages and parking spaces.
    CMoney KaufpreisNurObjekt() const;
    /// Renovation, listed-building costs and the maintenance expense in the price.
    CMoney Sanierungskosten() const;
    /// Object and renovation.
    CMoney Kaufpreis() const;
    /// With the kitchen and the furniture where they count with the price.
    CMoney KaufpreisMitKueche() const;
    /// `Kaufpreis` without garages and parking spaces.
    CMoney KaufpreisNurObjektohneKueche() const;
    std::string Sanierungsbezeichnung() const;
    /// These set the price of one from that of all.
    void SetKaufpreisGarageGesamt(const CMoney& gesamt);
    void SetKaufpreisStellplatzGesamt(const CMoney& gesamt);

    // Kitchen and furniture; all 0 for an item that is left out. The surcharges are monthly.
    CMoney GetKueche() const;
    CMoney GetMoebel() const;
    CMoney GetKuecheMietzuschlagProQm() const;
    CMoney GetMoebelMietzuschlagProQm() const;
    CMoney GetKuecheMietzuschlag() const;
    CMoney GetMoebelMietzuschlag() const;

    // Dates
    /// Moves a purchase of more than ten years ago to today, and puts completion and moving in after it.
    void ClearDateFields();
    /// The date of a `Stichtag`; the purchase for any other number. Completion is never before the purchase, and
    /// moving in never before completion: an earlier, empty or never given date (`Anlagedatum`) counts as the one
    /// before it. The depreciation rate alone reads a given `Fertigstellung` before the purchase as it stands.
    CDatum DatumFuer(int stichtag) const;
    /// The completion that decides a new building's rate of depreciation: the one given, else the purchase.
    CDatum FertigstellungFuerAfA() const;
    /// The day the purchase contract was made: `Notar` where it is given, else `Kauf`. The transfer tax and the
    /// conditions of the depreciation that name the contract follow it.
    CDatum Vertragsdatum() const;
    /// Whether a new building, a commercial one or a renovation is part of the price.
    bool WirdGebaut() const;
    /// Whether `Fertigstellung` is a real day other than the one a new object has (`Anlagedatum`).
    bool FertigstellungAngegeben() const;
    /// Whether a page shows a completion: where something is built or one after the purchase is given. An old
    /// building bought as it stands has none to show; `DatumFuer` would give its purchase.
    bool FertigstellungZeigen() const;
    CDatum GetNutzenLastenDatum() const;
    /// The first and last year of the tables: `TabellenVon` and `TabellenBis` where they lie in the 50 years from the
    /// purchase year, else that year and the year 15 after it. Nothing is stored.
    int GetTabellenVon() const;
    int GetTabellenBis() const;

    // Incidental costs. Transfer tax, notary and broker are rounded to cents.
    /// With a `Plz` the rate of its state overwrites `GwStPrz`. A rate of 0 counts as 5.
    CMoney GrunderwerbsteuerProzent();
    CMoney Grunderwerbsteuer();
    CMoney Notargebuehr();
    CMoney Maklergebuehr();
    /// The share of the notary's fee that secures the loans.
    CMoney Kapitalbeschaffungskosten();
    /// These set the percent from a German amount. Without a price nothing changes, nor for a notary's fee of 0.
    void SetNotarKosten(const std::string& betrag);
    void SetMaklerKosten(const std::string& betrag);
    /// `Erhaltungsaufwand` in the purchase year and for `jahr` 0.
    CMoney NKErhaltungsAufwand(int jahr) const;
    /// All that has to be financed besides price and marketing, less the grants. Kitchen and furniture are always in
    /// it.
    CMoney Nebenkosten();
    /// Without what `KaufpreisMitKueche` adds to the price.
    CMoney NebenkostenOhneKueche();
    CMoney Gesamtaufwand();
    /// What the net loans leave of the total outlay; less than 90 cents either way count as 0.
    CMoney Eigenkapital();
    /// Of the total outlay: "25 &#x25;".
    std::string EigenkapitalInProzent();
    CMoney Mindesteigenkapital() const;
    CMoney Finanzierungsbedarf();
    /// The financing need and the disagio.
    CMoney Darlehensbedarf();

    // Grants. The first two kinds are rounded to cents.
    /// The developer's grant. It falls on listed-building costs, new and old building in turn, each up to its price.
    CMoney BautraegerZuschuss() const;
    CMoney DenkmalZuschuss() const;
    CMoney NeubauZuschuss() const;
    CMoney AltbauZuschuss() const;
    /// What is left of the developer's grant beyond those three parts: it falls on the rest of the price (land,
    /// outdoor facilities, garages, renovation) and lowers no base of depreciation.
    CMoney UebrigerZuschuss() const;
    /// `FGMZuschuss`, split in proportion to the three prices.
    CMoney AltbauFGMZuschuss() const { return FGMZuschussAuf(KpAltbau); }
    CMoney NeubauFGMZuschuss() const { return FGMZuschussAuf(KpNeubau); }
    CMoney DenkmalFGMZuschuss() const { return FGMZuschussAuf(Denkmal); }
    /// The KfW grant in its year and for `jahr` 0.
    CMoney WdZuschuss(int jahr) const;
    /// The same when it is neutral for the outlay, else 0.
    CMoney WdZuschussNeutral(int jahr) const;

    // The building parts
    /// The land's share of the price, from 0 to 1.
    CMoney Grundstuecksfaktor() const;
    /// The part whose depreciation takes the garages and parking spaces: a `Garagenzuordnung`, or another value for
    /// none. `AfAGarageStellplatz`, but the new building where it names an old building without a price.
    int GaragenZuordnung() const;
    /// The garages and parking spaces are written off with the costs in a redevelopment area.
    bool GaragenNach7H() const;
    /// All figures of one part. The getters after it give them one by one.
    Anschaffungskosten Anschaffung(Gebaeudeteil teil);
    CMoney AussenanlagenKaufpreisNetto() const { return Nettopreis(Gebaeudeteil::Aussenanlagen); }
    CMoney AussenanlagenMwSt() { return Anschaffung(Gebaeudeteil::Aussenanlagen).MwSt(); }
    CMoney AussenanlagenGrunderwerbsteuer() { return Anschaffung(Gebaeudeteil::Aussenanlagen).grunderwerbsteuer; }
    CMoney AussenanlagenNotargebuehr() { return Anschaffung(Gebaeudeteil::Aussenanlagen).notar; }
    CMoney AussenanlagenMaklergebuehr() { return Anschaffung(Gebaeudeteil::Aussenanlagen).makler; }
    CMoney AltbauKaufpreis() const { return Bruttopreis(Gebaeudeteil::Altbau); }
    CMoney AltbauKaufpreisNetto() const { return Nettopreis(Gebaeudeteil::Altbau); }
    CMoney AltbauMwSt() { return Anschaffung(Gebaeudeteil::Altbau).MwSt(); }
    CMoney AltbauGrunderwerbsteuer() { return Anschaffung(Gebaeudeteil::Altbau).grunderwerbsteuer; }
    CMoney AltbauNotargebuehr() { return Anschaffung(Gebaeudeteil::Altbau).notar; }
    CMoney AltbauMaklergebuehr() { return Anschaffung(Gebaeudeteil::Altbau).makler; }
    CMoney NeubauKaufpreis() const { return Bruttopreis(Gebaeudeteil::Neubau); }
    CMoney NeubauKaufpreisNetto() const { return Nettopreis(Gebaeudeteil::Neubau); }
    CMoney NeubauMwSt() { return Anschaffung(Gebaeudeteil::Neubau).MwSt(); }
    CMoney NeubauGrunderwerbsteuer() { return Anschaffung(Gebaeudeteil::Neubau).grunderwerbsteuer; }
    CMoney NeubauNotargebuehr() { return Anschaffung(Gebaeudeteil::Neubau).notar; }
    CMoney NeubauMaklergebuehr() { return Anschaffung(Gebaeudeteil::Neubau).makler; }
    CMoney NeubauKaufpreisNettoGewerbe() const { return Nettopreis(Gebaeudeteil::NeubauGewerbe); }
    CMoney NeubauMwStGewerbe() { return Anschaffung(Gebaeudeteil::NeubauGewerbe).MwSt(); }
    CMoney NeubauGrunderwerbsteuerGewerbe() { return Anschaffung(Gebaeudeteil::NeubauGewerbe).grunderwerbsteuer; }
    CMoney NeubauNotargebuehrGewerbe() { return Anschaffung(Gebaeudeteil::NeubauGewerbe).notar; }
    CMoney NeubauMaklergebuehrGewerbe() { return Anschaffung(Gebaeudeteil::NeubauGewerbe).makler; }
    CMoney SanierungKaufpreis() const { return Bruttopreis(Gebaeudeteil::Sanierung); }
    CMoney SanierungKaufpreisNetto() const { return Nettopreis(Gebaeudeteil::Sanierung); }
    CMoney SanierungMwSt() { return Anschaffung(Gebaeudeteil::Sanierung).MwSt(); }
    CMoney SanierungGrunderwerbsteuer() { return Anschaffung(Gebaeudeteil::Sanierung).grunderwerbsteuer; }
    CMoney SanierungNotargebuehr() { return Anschaffung(Gebaeudeteil::Sanierung).notar; }
    CMoney SanierungMaklergebuehr() { return Anschaffung(Gebaeudeteil::Sanierung).makler; }
    CMoney DenkmalKaufpreis() const { return Bruttopreis(Gebaeudeteil::Denkmal); }
    CMoney DenkmalKaufpreisNetto() const { return Nettopreis(Gebaeudeteil::Denkmal); }
    CMoney DenkmalMwSt() { return Anschaffung(Gebaeudeteil::Denkmal).MwSt(); }
    CMoney DenkmalGrunderwerbsteuer() { return Anschaffung(Gebaeudeteil::Denkmal).grunderwerbsteuer; }
    CMoney DenkmalNotargebuehr() { return Anschaffung(Gebaeudeteil::Denkmal).notar; }
    CMoney DenkmalMaklergebuehr() { return Anschaffung(Gebaeudeteil::Denkmal).makler; }
    CMoney ErhaltungsaufwandKaufpreis() const { return Nettopreis(Gebaeudeteil::Erhaltungsaufwand); }
    CMoney ErhaltungsaufwandGrunderwerbsteuer() {
        return Anschaffung(Gebaeudeteil::Erhaltungsaufwand).grunderwerbsteuer;
    }
    CMoney ErhaltungsaufwandNotargebuehr() { return Anschaffung(Gebaeudeteil::Erhaltungsaufwand).notar; }
    CMoney ErhaltungsaufwandMaklergebuehr() { return Anschaffung(Gebaeudeteil::Erhaltungsaufwand).makler; }

    // Depreciation bases: a part's net price and fees less its grants, which may exceed them; 0 without a price.
    CMoney BemessungsgrundlageAussenanlagen();
    CMoney BemessungsgrundlageAltbau();
    CMoney BemessungsgrundlageNeubau();
    CMoney BemessungsgrundlageNeubauGewerbe();
    CMoney BemessungsgrundlageSanierung();
    CMoney BemessungsgrundlageDenkmal();
    CMoney BemessungsgrundlageErhaltungsaufwand();
    /// The costs of the new building as its straight line counts them, fees in and grants out, capped per square
    /// metre; 0 unless the special depreciation is chosen and allowed.
    CMoney BemessungsgrundlageNeubau7b();
    /// The new building qualifies for the special depreciation, chosen or not.
    bool Neubau_7b_faehig();
    /// The last tax year of the special depreciation, whether its years have run out or not; 0 where the law sets
    /// none.
    int Neubau7bLetztesJahr() const;
    /// The new building qualifies for the declining balance, chosen or not: the purchase contract made in the window
    /// of the law, and the flat bought by the end of the year of completion.
    bool Neubau6x6_faehig() const;
    /// The declining balance is chosen and allowed.
    bool MitDegressiverAfA() const { return Neubau6x6 && Neubau6x6_faehig(); }
    /// The most per m² of living area on which the special depreciation is taken, by the year of the building
    /// application; 0 for a year without it.
    CMoney Neubau7bHoechstbetragProQm() const;

    // Depreciation. A kind leaves its label and amount in `ImmobilieResults`, and fills in columns that it derives.
    // An owner-occupier has only `afaDenkmalSelbstnutzer` and `afaAussenanlagen`.
    CMoney sumAfA(int jahr);
    CMoney afaAltbau(int jahr);
    /// Picks one of the regimes after it by the years of completion, building application and purchase.
    CMoney afaNeubau(int jahr);
    CMoney afaNeubauAb2006(int jahr);
    CMoney afaNeubauAb2006_mit_7b(int jahr);
    CMoney afaNeubauAb2023(int jahr);
    CMoney afaNeubauAb2023_mit_7b(int jahr);
    CMoney afaNeubau6x6(int jahr);
    /// The special depreciation, on top of `afaNeubau`.
    CMoney afaNeubau7b(int jahr);
    /// Its percent of `jahr`: 5 in the year of completion and the three after it, up to its last tax year.
    double Neubau7bProzent(int jahr) const;
    CMoney afaNeubauGewerbe(int jahr);
    CMoney afaAussenanlagen(int jahr);
    CMoney afaSani(int jahr);
    /// For the whole flat; `sumAfA` takes the let share of it.
    CMoney afaDenkmal(int jahr);
    /// For the self-used share.
    CMoney afaDenkmalSelbstnutzer(int jahr);
    int GetDenkmalschutzJahre() const;
    CMoney afaErhaltungsaufwand(int jahr);
    /// The percent of the year; with none entered, all falls in the purchase year.
    CMoney AfASatzErhaltungsaufwand(int jahr);
    /// Makes the five percents add up to 100 and stores the property. True when they did so already.
    bool CheckAfASatzErhaltungsaufwand();
    CMoney afaKueche(int jahr);
    CMoney afaMoebel(int jahr);
    CMoney KuecheAfAProzent();
    CMoney MoebelAfAProzent();
    int KuecheAfAMonate(int jahr);
    int MoebelAfAMonate(int jahr);

    // Running costs. Those without a `jahr` are the amounts of a full year before any increase.
    CMoney GetVerwaltungSE() const;
    CMoney GetVerwaltungGA() const;
    CMoney GetVerwaltungST() const;
    CMoney GetVerwaltung() const;
    CMoney Verwaltungskosten(int jahr);
    CMoney Instandhaltungsruecklage(int jahr);
    /// The reserve when it is deductible, else 0.
    CMoney Instandhaltungskosten(int jahr);
    CMoney ZusatzkostenMtlPA(int jahr);
    CMoney ErbpachtZinsen(int jahr) const;
    CMoney ErbpachtZinsen_absetzbar(int jahr) const;
    /// Sentences for the reports; the captions in them are not escaped.
    std::string InstandhaltungsText() const;
    std::string VerwaltungTextAufgeteilt() const;

    // The value of the object
    CMoney GetMoebelZumObjektwert() const;
    /// 0 before the purchase; it grows from the year after the completion.
    CMoney Objektwert(int jahr);
    /// 0 before the year in which interest and repayment start.
    CMoney ObjektwertMinusRestschuld(int jahr);

    // Rents, from the day of moving in
    const CMietJahr& GetMietJahr(int jahr) const { return Mieten.GetMietJahr(jahr); }
    CMoney Mieteinnahmen(int jahr);
    CMoney MieteinnahmenWohnung(int jahr);
    CMoney MieteinnahmenGarageStellplatz(int jahr);
    CMoney GeldwerterVorteilSelbsnutzer(int jahr);
    /// The flat's monthly rent as entered for the year after moving in, per square metre of the let area; 0 without
    /// one.
    CMoney GetMieteProQm() const;
    /// In `MietgarantieJahr` and for `jahr` 0.
    CMoney Mietgarantiegebuehr(int jahr);
    /// Sets `MietgarantieMonate` from a German amount and returns it without VAT. Without a rent nothing changes.
    CMoney SetMietgarantiegebuehr(const std::string& betrag);

    // The construction period. The instalments under the MaBV are numbered from 1.
    static constexpr int AnzahlRaten = 7;
    /// With `jahr` 0 the total.
    CMoney BauzeitZinsen(int jahr);
    /// With `BzFaelligkeitAbKauf` never before the purchase.
    CDatum GetBzFaelligkeit(int nummer) const;
    CMoney GetBzAnteil(int nummer) const;
    /// Moved to the nearer end of its month. Empty while the shares fall short of 100 or none has a date.
    CDatum GetLetzteMaBVFaelligkeit() const;
    CDatum GetBeginnKaufpreisratenzahlung() const;
    CDatum GetDarlehensbeginn() const;
    /// Start, start of the fixed rate and end of a loan, from the property's dates.
    void GibTermine(CDarlehen& darlehen) const;
    /// A notice for the user when more than the first instalment was moved to the day of purchase; else empty.
    std::string CheckBzFaelligkeitAbKauf() const;

    // ---- estavio/tax: income tax and outlay ----

    /// The shares of the living area, from 0 to 1; both are 0 without living area.
    CMoney AnteilSelbstgenutzt() const;
    CMoney AnteilVermietet() const;
    /// `Wohnflaeche` less `FlaecheSelbstgenutzt`, in square metres; never negative.
    CMoney VermieteteFlaeche() const;
    /// 1 when no living area is let, so also without any.
    int Selbstnutzer() const { return Wohnflaeche <= FlaecheSelbstgenutzt; }
    /// Without own use of the flat, all count as let.
    int GetAnzahlGarageSelbstgenutzt() const;
    int GetAnzahlGarageVermietet() const;
    int GetAnzahlStellplatzSelbstgenutzt() const;
    int GetAnzahlStellplatzVermietet() const;
    CMoney GetSummeBzAnteile() const;
    /// The year that the tax form "Anlage V" is shown for.
    int GetAnlageVJahr() const;

    /// These load another row into this object and return its key, or 0: the row that the copy `id` goes back to,
    /// the copy made for an offer of the host, and the working copy of the row `id`.
    unsigned GetOriginal(unsigned id);
    unsigned GetByIDKDCAngebot(unsigned id);
    unsigned GetByIDOriginal(unsigned id);

    /// 1 when a buyer can claim the home-owner allowance; `sumKinder` counts the children of those who can.
    int Eigenheimzulagefaehig() const;
    CMoney sumKinder() const;
    CMoney Eigenheimzulage(int jahr);
    CMoney Baukindergeld(int jahr);
    /// A loan against seven years of both allowances, what the first has repaid of it by `jahr`, and its last year.
    CMoney EHZDarlehenBrutto();
    CMoney EHZDarlehenTilgung(int jahr);
    int EHZDarlehenLetztesJahr() const;
    CMoney Investitionszulage(int jahr);
    /// Paid in the year of moving in; year 0 gives the total.
    CMoney Foerdermittelerstattung(int jahr) const;
    CMoney MwStErstattung(int jahr);

    /// The deductible expenses of the let share.
    CMoney steuerlicherVerlust(int jahr);
    /// The result from letting; a loss is positive. Kept for the year while a `VuVJahre::Behalten` lives, and then
    /// the getters that it rests on leave their labels behind only the first time.
    CMoney VerlustausVuV(int jahr);

    // A loss that exceeds a buyer's income is carried into the next year while its own year is evaluated. So whatever
    // rests on the tax needs the years in ascending order, or `SteuerBerechnenBis` first.

    /// Forgets all carried losses and evaluates the years from the purchase to `jahr`. After it every year up to
    /// the one after `jahr` can be asked for in any order. Run the fund plan before it, which changes the interest.
    void SteuerBerechnenBis(int jahr);
    /// The buyer's taxable income after the share of the result and the carried loss; never negative. Carries the
    /// excess forward.
    CMoney NeuEinkommen(CErwerber& erwerber, int jahr);
    CMoney Steuerersparnis(int jahr);
    CMoney Steuerersparnis(int von, int bis);
    /// The saving on a given result from letting; no loss is carried in or out.
    CMoney Steuerersparnis(int jahr, const CMoney& vuv);
    /// Arithmetic on amounts gives a double, which would pass for a year: wrap it in a `CMoney`.
    CMoney Steuerersparnis(int jahr, double) = delete;
    /// Sums over the buyers who have no flat tax rate; "Neu" is with the property.
    CMoney sumEinkommen(int jahr) const;
    CMoney sumVerlustvortrag(int jahr) const;
    CMoney sumSteuern(int jahr) const;
    CMoney sumNeuEinkommen(int jahr);
    CMoney sumNeuSteuern(int jahr);
    /// The income of the buyer in the first slot in the year of the purchase.
    CMoney GetEinkommen() const;

    /// What is paid in a year, before rents, tax and subsidies.
    CMoney BruttobelastungVorInvestmentfonds(int jahr);
    CMoney Bruttobelastung(int jahr);
    /// What the buyers pay in the end; a surplus is negative.
    CMoney AufwandVorInvestmentfonds(int jahr);
    CMoney AufwandVorInvestmentfonds(int von, int bis);
    CMoney Aufwand(int jahr);
    CMoney Aufwand(int von, int bis);
    CMoney AufwandOhneVK(int jahr);
    /// The months of `jahr` from the calendar month of the purchase on.
    int MonateSeitKauf(int jahr) const;
    /// The months that the running costs count, as ", 7 Monate", in the year in which they begin; else empty.
    std::string KostenmonateText(int jahr) const;
    /// Repayment and contributions per month.
    CMoney Tilgungsanteil(int jahr);
    /// The profit of a sale at the end of `jahr`; 0 before interest and repayment start.
    CMoney GewinnVerlust(int jahr);
    /// `GewinnVerlust` of each year from `von` to `bis`, in ascending order, with the same figures; each year's outlay
    /// is worked out once and added to those before it, not once more for every later year.
    std::vector<CMoney> GewinnVerlustJahre(int von, int bis);
    /// Runs the fund plan and tells whether the whole forecast ends with a profit.
    bool GetUeberschuss();

    /// Null for an empty slot and for a number out of range.
    CErwerber* GetErwerber(int slot) const { return Erwerber[slot]; }
    /// The buyers up to the first empty slot, with "<BR>" for line ends: for `mode` 0 names and shares, for 1
    /// addresses. Not yet made safe for HTML.
    std::string listErwerber(int mode) const;
    /// Whether any buyer has an address to print, so that a cover names someone after its "für".
    bool HatErwerberAnschriften() const;
    /// These three are about the buyer in the first slot, and empty without one. The age is that at the purchase.
    std::string GetFamilienstand(int declined, int capitalised) const;
    CDatum GetErwerberGeburtsdatum() const;
    std::string GetErwerberAlter() const;
    /// These print HTML table rows: the incomes that the forecast assumes of a buyer, under their heading, and a
    /// year's income and tax without and with the property.
    void BerechnungsgrundlageTabelleEinkommen(CErwerber& erwerber) const;
    void listEinkommen(int jahr) const;
    void listNeuEinkommen(int jahr);

    // ---- estavio/html ----

    /// Prints the head of a page, from the second page on with a page break. With `print` the page prints itself
    /// when it is loaded; `withHeader` adds the title, the buyers and the object.
    void HTMLKopf(int print, int withHeader);
    /// Prints the anchor of a page and adds it to the navigation list. `name` must be a literal.
    void HTMLAnker(const char* name);
    /// Prints `BerechnungsNummer`.
    void Berechnungsnummer() const;
    std::vector<const char*>* NavigationList() { return &Navigation; }

    // The pages that sum a calculation up. Each raises `Seitenzaehler`, and hands `print` to `HTMLKopf`.
    void DeckblattDrucken(int print);
    void KurzbetrachtungDrucken(int print);
    /// In the partner concept it has shorter labels, and explanations in place of the foot.
    void KostenDarlehensbedarfDrucken(int print);
    /// The table of loans on that page.
    void listDarlehen() const;
    void InvestmentfondsverlaufDrucken(int print);
    void HinweiseDrucken(int print);

    /// Prints nothing: only the PDF report has the tax form.
    void AnlageVDrucken() {}
    /// The years of the forecast with the columns of `Spalten`; with `ohneRahmen` only the table, to be embedded.
    void TabellenDrucken(int print, int ohneRahmen);
    /// The same years with a fixed set of columns. It does not count as a page.
    void GesamtTabelleDrucken(int print);

    /// The buyers, the object, the rents and the growth that the calculation assumes.
    void BerechnungsgrundlagenDrucken(int print);
    /// From the price of each building part to its depreciation base. An owner-occupier has no such page.
    void BemessungsgrundlagenDrucken(int print);
    /// The result from letting, the income tax and the outlay of one year.
    void SteuerlicheBetrachtungDrucken(int print, int Jahr);

    /// The charts that are switched on, two to a sheet. This page and the next leave their pictures in a new folder
    /// under the temporary one.
    void GrafikenDrucken(int print);
    /// The sheets that the charts which print fill, two to each: those switched on that have values.
    int GrafikPageCount();
    void WerZahltWasDrucken(int print);
    void VermoegenszuwachsbetrachtungDrucken(int print);
    /// Who buys what for how much, in one sentence. Not yet made safe for HTML.
    std::string RAPText1() const;

    /// Income, expenses, tax result and liquidity up to `TabellenBis`, ten years to a page.
    void PrognoseberechnungDrucken(int print);

    // The pension build-up programme: the property is held until `RAPEnde` and then sold for a pension.

    /// The summary, the result table and the notes. They do not count as pages. Nothing without `HatRentenplan`.
    void RAPDrucken(int print);
    /// Books the yearly results afresh on `RAPInvestmentfonds`, from the purchase to the end of `RAPEnde`'s year,
    /// which becomes that account's end.
    void RAPKalkulieren();
    /// The pension programme and the partner concept need the year in which the build-up ends.
    bool HatRentenplan() const { return RAPEnde.Jahr != 0; }
    /// The assumed sale value, cut to whole thousands.
    CMoney RAPObjektEndwert();
    /// The insurance is paid from the month of the purchase to the end of the year of `RAPEnde`.
    CMoney RAPLvBeitrag(int jahr) const;
    CMoney RAPSummeLvBeitraege() const;
    /// For how long it is paid.
    std::string RAPText2() const;

    // The partner concept: the same pension, with the loan repaid from a life insurance.

    /// The letter, the bases, the costs and the tax view; `withForecast` adds forecast, explanations and risk notes.
    /// Nothing without `HatRentenplan`.
    void XRQDrucken(int print, int withForecast);
    /// The concept's forecast up to `RAPEnde`, and one page of it. Each page counts as one.
    void XRQTabelleDrucken(int print);
    void XRQMakeTabelle(int print, int von, int bis);
    CMoney LiquiditaetsbedarfVorSteuernUndTilgung(int von, int bis);
    /// Interest and running costs less the rent, up to `RAPEnde`.
    CMoney XRQGetDurchschnittlicherMonatlicherAufwand();
    /// The same and the contributions, in the dearest year; never negative. The "ten years" are twelve.
    CMoney XRQGetHoechstenMonatlichenAufwand(int von, int bis);
    CMoney XRQGetHoechstenMonatlichenAufwandInDenErstenZehnJahren();

    int XRQ() const { return XRQAktiv; }
    /// Switches the partner concept's savings account on or off. It takes the surpluses and repays the main loan at
    /// the end of the fixed-rate period, and exists only for a listed building.
    void XRQSetInvestmentfondsModell(int on);

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    void RegisterTabellenSpalten();
    void RegisterSetValues();

    // ---- estavio/financing ----

    bool SizeHauptdarlehen(const CMoney& eigenkapital, bool roundToThousands);
    double BereitstellungsZinsen(int jahr, const CDarlehen& darlehen) const;
    void InvestmentfondsKalkulierenIntern();
    void SizeInvestmentfondsEinzahlung();
    double InvestmentfondsMonatlicheEinzahlungenPa(int jahr);
    double InvestmentfondsGeplanteEinzahlung(int jahr);

    // ---- estavio/tax: costs, depreciation and rents ----

    double AusstattungImKaufpreis() const;
    /// What notary and broker charge on.
    double Gebuehrenbasis() const;
    CMoney GrunderwerbsteuerBasis() const;
    CMoney FGMZuschussAuf(const CMoney& preis) const;
    double Bruttopreis(Gebaeudeteil teil) const;
    double Nettopreis(Gebaeudeteil teil) const;

    bool MitSonderAfA() { return Neubau_7b && Neubau_7b_faehig(); }
    /// The start of use for the old building, the kitchen and the furniture.
    CDatum AfABeginn() const;
    /// The year's months of a term of `laufzeit` months that begins with the month of completion, or of the purchase
    /// where that is later.
    int MonateAbFertigstellung(int jahr, int laufzeit) const;
    CMoney afaNeubauDegressiv(int jahr);
    CMoney afaNeubauLinear(int jahr, int prozent);
    CMoney afaNeubauLinearMit7b(int jahr, int prozent);

    CDatum Kostenbeginn() const;
    /// The first increase falls in the year after `startjahr`, or in `IndexKostenAbJahr` when that is later.
    double MitKostensteigerung(const CMoney& betrag, int startjahr, int jahr) const;
    CMoney AbBezugAnteilig(double jahresbetrag, int jahr);

    double BauzeitzinsenNachMonaten(int jahr, const CDatum& ende);
    double BauzeitzinsenAlsBetrag(int jahr, const CDatum& ende) const;
    double BauzeitzinsenNachRaten(int jahr, const CDatum& ende);
    /// The days of interest on an instalment up to `ende`: in all, and within the year of `ende`.
    static int BauzeitzinsenZinstageGesamt(const CDatum& faellig, const CDatum& ende);
    static int BauzeitzinsenZinstage(const CDatum& faellig, const CDatum& ende);

    // ---- estavio/html ----

    void PrognoseberechnungMakeTabelle(int print, int von, int bis);
    void RAPTabelle(int print);
    void XRQLumara(int print);
    void XRQErlaeuterungenKostenDarlehensbedarf();
    void XRQErlaeuterungenPrognose();
    void XRQRisikohinweise();
};
