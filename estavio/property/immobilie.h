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
#include "estavio/tax/miete.h"
#include "kdFundus/tabelle.h"

class CDarlehen;
class CErwerber;
class CWerbungskosten;

/// One unit of a building project: a row of "immobilien", and the object on which the whole calculation runs.
///
/// Fill a new one by hand, or `Seek` a stored one and complete it with `SetImmobilienDaten`. Getters compute from the
/// present values on every call. The operations are grouped by the folder that defines them.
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
    void delDarlehen(CDarlehen* darlehen);

    CSpalte* addCSpalte(std::string_view name);
    void delCSpalte();

    void AddTabellenSpalte(std::string_view name, bool summieren);
    /// Null unless the name matches exactly.
    CITabellenSpalte* GetITabellenSpalte(std::string_view name);
    /// Zeroes values and sums for a new table.
    void ClearITabellenSpalten();

    // ---- estavio/property: loading ----

    /// Completes a property whose row was read: moves dates older than five years to today, keeps the table years
    /// within 50 years of the purchase, and loads children and settings. The buyers are those of `IDUser`.
    /// It writes too: the main loan is created or resized, and the first buyer gets an equity note.
    /// With a `target` that property is completed instead of this one.
    void SetImmobilienDaten(unsigned IDUser, CImmobilie* target, unsigned IDOwner);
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

    // (loans, fund savings plan, commitment interest)

    // ---- estavio/tax: costs, depreciation and rents ----

    // (prices, fees, depreciation, running costs, rents)

    // ---- estavio/tax: income tax and outlay ----

    /// The shares of the living area, from 0 to 1; both are 0 without living area.
    CMoney AnteilSelbstgenutzt() const;
    CMoney AnteilVermietet() const;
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
    /// The result from letting; a loss is positive.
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
    /// Repayment and contributions per month.
    CMoney Tilgungsanteil(int jahr);
    /// The profit of a sale at the end of `jahr`; 0 before interest and repayment start.
    CMoney GewinnVerlust(int jahr);
    /// Runs the fund plan and tells whether the whole forecast ends with a profit.
    bool GetUeberschuss();

    /// Null for an empty slot and for a number out of range.
    CErwerber* GetErwerber(int slot) const { return Erwerber[slot]; }
    /// The buyers up to the first empty slot, with "<BR>" for line ends: for `mode` 0 names and shares, for 1
    /// addresses. Not yet made safe for HTML.
    std::string listErwerber(int mode) const;
    /// These three are about the buyer in the first slot, and empty without one. The age is that at the purchase.
    std::string GetFamilienstand(int declined, int capitalised) const;
    CDatum GetErwerberGeburtsdatum() const;
    std::string GetErwerberAlter() const;
    /// These print HTML table rows: the incomes that the forecast assumes, and a year's income and tax without and
    /// with the property.
    void BerechnungsgrundlageTabelleEinkommen() const;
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
    /// Prints nothing: only the PDF report has the tax form.
    void AnlageVDrucken() {}

    int XRQ() const { return XRQAktiv; }
    /// Switches the partner concept's savings account on or off. It takes the surpluses and repays the main loan at
    /// the end of the fixed-rate period, and exists only for a listed building.
    void XRQSetInvestmentfondsModell(int on);

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    void RegisterTabellenSpalten();
    void RegisterSetValues();
};
