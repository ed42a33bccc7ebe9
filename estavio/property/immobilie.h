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

    // (tax result, subsidies, buyers' texts, outlay)

    // ---- estavio/html ----

    // (pages)

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    void RegisterTabellenSpalten();
    void RegisterSetValues();
};
