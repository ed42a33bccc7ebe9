#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "estavio/financing/darlehen_spalten.h"
#include "estavio/financing/satzstufen.h"
#include "estavio/pdf/estavio_pdf.h"
#include "kdFundus/tabelle.h"
#include "shared/datum.h"
#include "shared/money.h"

/// One calendar year of a loan's plan.
struct CKreditJahr {
    int Jahr = 0;
    CMoney Zinsen;
    CMoney Tilgung;     ///< The regular repayment only, without what the `TilgungDurch...` functions give.
    CMoney Restschuld;  ///< After the year's last month.
    int ZinsMonate = 0;
};

/// A loan of a property: a stored record, its month-by-month amortisation, and the page that prints its plan.
///
/// The plan is calculated when a result is first asked for, and again after a setter has changed a term. A date after
/// the 15th counts from the next month. Setters ignore values beyond their limits. Nothing is rounded.
class CDarlehen : public CTabelle, public CEstavioPDF, public CDarlehenSpalten {
public:
    /// No plan and no savings contract is followed for longer.
    static constexpr int MaxJahre = 1000;

    int Nummer = 0;  ///< Position among the loans of its property, from 1.

    // The record (darlehen.cpp)

    CDarlehen() = default;
    CDarlehen(const CDarlehen&) = default;
    /// Takes the columns, the number and the dates. Rate steps, `DisagioNoLimit` and the fund's repayment stay.
    CDarlehen& operator=(const CDarlehen* other);
    CDarlehen& operator=(const CDarlehen& other) { return *this = &other; }
    /// The stored columns of a loan, without steps and dates; a new loan with ID 0 when there is no such row.
    static CDarlehen Load(unsigned id, CDatenbank* database);

    std::string TableName() const override { return "darlehen"; }
    /// Reloads the steps of interest and repayment from their tables.
    void SetZinssaetze();
    /// Takes the terms of the bank condition with the lowest effective rate and updates the loan's row, if any.
    void SetBestKondition();
    /// Deletes the stored steps, and with `mitDarlehen` the loan's row. False on failure.
    bool DeleteComplete(bool mitDarlehen);
    /// Deletes the loans whose property is gone, but not their steps.
    void DeleteUnuseables() override;
    /// Gives the loans whose `LVText` begins with the ten characters `idForeign` to the property `id`, and takes the
    /// key out of the text. False on failure.
    bool SetIDAdrByIDForeignAdr(const char* idForeign, unsigned id);

    // Amounts and fees (darlehen_konditionen.cpp). A fee is at most 20 %.

    CMoney GetBrutto() const { return Brutto; }
    void SetBrutto(CMoney betrag) { Change(Brutto, betrag); }
    CMoney GetNettobetrag() const { return Brutto - GetDisagiobetrag(); }
    /// Sets the disagio; an amount above `Brutto` raises that.
    void SetNettobetrag(CMoney betrag);
    CMoney GetDisagioProzent() const { return DisagioProzent; }
    void SetDisagioProzent(CMoney prozent);
    CMoney GetDisagiobetrag() const { return Brutto * DisagioProzent / 100; }
    void SetDisagiobetrag(CMoney betrag);
    /// The part of the disagio that falls into `jahr`: up to 5 % of `Brutto` into the first year of the fixed rate,
    /// the rest evenly into its other years. With `DisagioNoLimit` all falls into the first.
    CMoney Disagiobetrag(int jahr) const;
    void SetDisagioNoLimit(int ohneGrenze) { Change(DisagioNoLimit, ohneGrenze); }
    /// The payout in percent.
    CMoney Auszahlung() const { return 100 - DisagioProzent; }
    CMoney GetAuszahlungProzent() const { return Auszahlung(); }
    void SetAuszahlungProzent(CMoney prozent) { SetDisagioProzent(100 - prozent); }
    CMoney GetBearbeitungProzent() const { return BearbeitungProzent; }
    void SetBearbeitungProzent(CMoney prozent);
    CMoney Bearbeitungbetrag() const { return Brutto * BearbeitungProzent / 100; }
    void SetBearbeitungbetrag(CMoney betrag);

    // Dates. The property sets start, start of the fixed rate and end; they are not stored.

    /// The deviating start, if there is one, holds over both starts.
    CDatum GetBeginn() const;
    /// A start of the fixed rate that is empty or was the same moves along.
    void SetBeginn(const CDatum& datum);
    /// The start as it is shown: the first or the last day of its month.
    CDatum GetDarlehensbeginn() const;
    /// The start of the fixed-rate period.
    CDatum GetDisagioBeginn() const;
    void SetDisagioBeginn(const CDatum& datum) { Change(DisagioBeginn, datum); }
    /// All three dates at once; an empty start of the fixed rate is the start. Recalculates only what changed.
    void SetTermine(const CDatum& beginn, const CDatum& disagioBeginn, const CDatum& ende);
    /// The plan runs to the end of this year. One before the start becomes the start year + 50.
    CDatum GetEnde() const { return Ende; }
    void SetEnde(const CDatum& datum) { Change(Ende, datum); }
    /// The first of the month; empty without a year.
    CDatum GetAbwBeginn() const;
    void SetAbwBeginn(const CDatum& datum);
    int GetAbwBeginnMonat() const { return AbwBeginnMonat; }
    void SetAbwBeginnMonat(int monat);
    int GetAbwBeginnJahr() const { return AbwBeginnJahr; }
    void SetAbwBeginnJahr(int jahr);

    // Interest

    CMoney GetNominalProzent() const { return NominalProzent; }
    void SetNominalProzent(CMoney prozent) { ChangeTerm(NominalProzent, prozent); }
    /// The rate of the first step, or `NominalProzent` without steps.
    CMoney GetNominalZinssatz() const { return Zinssaetze.empty() ? NominalProzent : GetZinssatz(0); }
    CMoney GetZinsNfProzent() const { return ZinsNfProzent; }
    void SetZinsNfProzent(CMoney prozent) { Change(ZinsNfProzent, prozent); }
    /// The rate after the fixed period that a new loan assumes: the setting "ESTAVIO Default Zins nach
    /// Festschreibung", 4.5 % unless changed.
    void SetStandardZinsNf();
    int GetFestschreibung() const { return Festschreibung; }
    void SetFestschreibung(int jahre) { ChangeTerm(Festschreibung, jahre); }
    /// The year of the last month at the fixed rate.
    int GetJahrEndeFestschreibung() const;
    int GetAnzahlZinssaetze() const { return static_cast<int>(Zinssaetze.size()); }
    /// Counts from 0; 0 for a step that does not exist.
    CMoney GetZinssatz(int stufe) const;
    /// Appends a step in memory only and returns the number of steps.
    int AddZinssatz(int dauer, CMoney zinssatz);
    /// `EffektivProzent`, or when that is 0 the rate of the loan taken as interest-only until the fixed rate ends,
    /// at the rate that it charges first (its first step, where it has steps).
    /// That may be a mark of a failed search (see `IstZinsmarke`).
    CMoney Effektivzins() const;
    /// `Effektivzins()` for a page, without the percent sign; empty for 0 and for a failed search.
    std::string EffektivzinsText() const;

    CMoney GetBereitstProzent() const { return BereitstProzent; }
    void SetBereitstProzent(CMoney prozent);
    /// The first of the month; empty without a year.
    CDatum GetBereitstBeginn() const;
    void SetBereitstBeginn(const CDatum& datum);
    void SetBereitstAbMonat(int monat) { SetBereitstBeginn({1, monat, BereitstAbJahr}); }
    void SetBereitstAbJahr(int jahr) { SetBereitstBeginn({1, BereitstAbMonat, jahr}); }

    // Repayment by annuity

    int GetTilgungsart() const { return Tilgungsart; }
    void SetTilgungsart(int art) { Change(Tilgungsart, art); }
    CMoney GetTilgungProzent() const { return TilgungProzent; }
    void SetTilgungProzent(CMoney prozent) { Change(TilgungProzent, prozent); }
    /// The rate of the first step, or `TilgungProzent` without steps.
    CMoney GetAnfaenglichenTilgungssatz() const { return Tilgungssaetze.empty() ? TilgungProzent : GetTilgungssatz(0); }
    CMoney GetTilgungsSatz() const { return GetAnfaenglichenTilgungssatz(); }
    void SetAnfaenglichenTilgungssatz(CMoney prozent);
    int GetAnzahlTilgungssaetze() const { return static_cast<int>(Tilgungssaetze.size()); }
    CMoney GetTilgungssatz(int stufe) const;
    int AddTilgungssatz(int dauer, CMoney prozent);
    /// The first monthly instalment, whatever the kind of repayment. Setting it sets the first repayment rate.
    CMoney GetAnnuitaetMonatlich() const;
    void SetAnnuitaetMonatlich(CMoney rate);
    /// The first yearly instalment; 0 for other kinds. Setting it sets `TilgungProzent` and looks at no steps.
    CMoney GetAnnuitaet() const;
    void SetAnnuitaet(CMoney rate);
    CMoney GetKapitaldienst() const { return GetAnnuitaet() / 12; }
    void SetKapitaldienst(CMoney rate) { SetAnnuitaet(12 * rate); }
    CMoney GetSondertilgPa() const { return Tilgungsart == TILGUNGSART_ANNUITAET ? SondertilgPa : CMoney(); }
    void SetSondertilgPa(CMoney prozent) { Change(SondertilgPa, prozent); }

    // Linear repayment

    /// The repayment of each interval, in euros: `Tilgungsbetrag` where one is set, else the first repayment rate's
    /// share of `Brutto` a year spread over the year's intervals, to the cent.
    CMoney GetTilgungsbetrag() const;
    void SetTilgungsbetrag(CMoney betrag) { Change(Tilgungsbetrag, betrag); }
    int GetTilgungsverrechnung() const { return Tilgungsverrechnung; }
    void SetTilgungsverrechnung(int intervall) { Change(Tilgungsverrechnung, intervall); }
    const char* GetTilgungsverrechnungString() const;
    int GetTilgungsverrechnungMonate() const;

    // Repayment at maturity

    CMoney GetAblaufleistung() const { return Ablaufleistung; }
    /// 0 for other kinds.
    CMoney GetAblaufleistungBetrag() const { return Tilgungsart == TILGUNGSART_ENDFAELLIG ? Ablaufleistung : CMoney(); }
    void SetAblaufleistung(CMoney betrag) { Change(Ablaufleistung, betrag); }
    int GetAblaufMonat() const { return AblaufMonat; }
    void SetAblaufMonat(int monat) { Change(AblaufMonat, monat); }
    int GetAblaufJahr() const { return AblaufJahr; }
    void SetAblaufJahr(int jahr) { Change(AblaufJahr, jahr); }
    /// What is paid in `jahr` into the vehicle or the building-savings contract; 0 for other kinds.
    CMoney Beitragbetrag(int jahr);
    /// The months of `jahr` for which `Beitragbetrag` pays a contribution.
    int BeitragMonate(int jahr);

    // Special repayments. They are not limited to the debt, which may turn negative.

    CMoney GetSondertilgung() const { return Sondertilgung; }
    void SetSondertilgung(CMoney betrag) { Change(Sondertilgung, betrag); }
    int GetSTMonat() const { return STMonat; }
    void SetSTMonat(int monat) { Change(STMonat, monat); }
    int GetSTJahr() const { return STJahr; }
    void SetSTJahr(int jahr) { Change(STJahr, jahr); }
    CMoney GetSondertilgung2() const { return Sondertilgung2; }
    void SetSondertilgung2(CMoney betrag) { Change(Sondertilgung2, betrag); }
    int GetSTMonat2() const { return STMonat2; }
    void SetSTMonat2(int monat) { Change(STMonat2, monat); }
    int GetSTJahr2() const { return STJahr2; }
    void SetSTJahr2(int jahr) { Change(STJahr2, jahr); }
    void SetInvestmentfondsSondertilgung(CMoney betrag, int monat, int jahr);
    /// A sentence that ends in a line feed; empty without an amount.
    std::string GetSondertilgungsText() const;
    std::string GetSondertilgungsText2() const;

    // The building-savings contract (darlehen_bausparen.cpp). It saves from the start of the fixed-rate period.

    int GetBSV_Monat() const { return BSV_Monat; }
    void SetBSV_Monat(int monat) { Change(BSV_Monat, monat); }
    int GetBSV_Jahr() const { return BSV_Jahr; }
    void SetBSV_Jahr(int jahr) { Change(BSV_Jahr, jahr); }
    CMoney GetBSV_Nominal() const { return BSV_Nominal; }
    void SetBSV_Nominal(CMoney prozent) { Change(BSV_Nominal, prozent); }
    CMoney GetBSV_Tilgung() const { return BSV_Tilgung; }
    void SetBSV_Tilgung(CMoney prozent) { Change(BSV_Tilgung, prozent); }
    CMoney GetBSV_Guthabenzins() const { return BSV_Guthabenzins; }
    void SetBSV_Guthabenzins(CMoney prozent) { Change(BSV_Guthabenzins, prozent); }
    CMoney GetBSV_Startguthaben() const { return BSV_Startguthaben; }
    void SetBSV_Startguthaben(CMoney betrag) { Change(BSV_Startguthaben, betrag); }
    CMoney GetBSV_Eigenkapital() const { return BSV_Eigenkapital; }
    void SetBSV_Eigenkapital(CMoney betrag) { Change(BSV_Eigenkapital, betrag); }
    CMoney GetBSV_Rate() const { return BSV_Rate; }
    void SetBSV_Rate(CMoney betrag) { Change(BSV_Rate, betrag); }
    /// These two store the start of the fixed-rate period in place of a 0.
    int GetBSV_RateMonat();
    int GetBSV_RateJahr();
    void SetBSV_RateMonat(int monat) { Change(BSV_RateMonat, monat); }
    void SetBSV_RateJahr(int jahr) { Change(BSV_RateJahr, jahr); }
    CMoney GetBSV_AbschlussgebuehrProzent() const { return BSV_AbschlussgebPrz; }
    void SetBSV_AbschlussgebuehrProzent(CMoney prozent) { Change(BSV_AbschlussgebPrz, prozent); }
    /// Paid out of the first savings rates; 0 for other kinds.
    CMoney GetBSV_Abschlussgebuehr() const;
    void SetBSV_Abschlussgebuehr(CMoney betrag);
    /// With a fixed amount the savings repay nothing at the allotment.
    CMoney GetBSV_Darlehen() const { return BSV_Darlehen; }
    void SetBSV_Darlehen(CMoney betrag) { Change(BSV_Darlehen, betrag); }
    CMoney GetBSV_DarlehensbetragBerechnet() { return Brutto - GetBSV_Guthaben(BSV_Jahr); }
    CMoney GetBSV_Darlehensbetrag() { return BSV_Darlehen != 0 ? BSV_Darlehen : GetBSV_DarlehensbetragBerechnet(); }
    /// The monthly instalment after the allotment. Setting it sets `BSV_Tilgung`.
    CMoney GetBSV_Annuitaet();
    void SetBSV_Annuitaet(CMoney rate);
    /// The savings at the end of `jahr`, or at the allotment in its year; 0 outside the years of saving.
    CMoney GetBSV_Guthaben(int jahr);
    /// The savings rates paid in `jahr`.
    CMoney GetBSV_Jahresrate(int jahr);
    /// The months of `jahr` in which a savings rate is paid.
    int BSV_Ratenmonate(int jahr);
    /// The contract in sentences; empty for other kinds.
    std::string GetBSV_Text_Tilgung();

    // The plan (darlehen_tilgung.cpp). A year outside it gives 0.

    /// Builds the yearly rows unless they are current. It stores the start month in place of a month of 0.
    void Calculate();
    /// A row for every year from the start to the end, also after the loan is repaid.
    const std::vector<CKreditJahr>& GetKreditjahre();
    CMoney Zinsen(int jahr) { return Kreditjahr(jahr).Zinsen; }
    CMoney Tilgung(int jahr) { return Kreditjahr(jahr).Tilgung; }
    CMoney Restschuld(int jahr) { return Kreditjahr(jahr).Restschuld; }
    int ZinsMonate(int jahr) { return Kreditjahr(jahr).ZinsMonate; }
    CMoney RestschuldAmEndeDerFestschreibung();

    /// What leaves the debt in a year, or in a month, besides `Tilgung`.
    double TilgungDurchSondertilgung(int jahr) const { return jahr == STJahr ? Sondertilgung.Value() : 0; }
    double TilgungDurchSondertilgung2(int jahr) const { return jahr == STJahr2 ? Sondertilgung2.Value() : 0; }
    double TilgungDurchAblaufleistung(int jahr) const;
    double TilgungDurchInvestmentfonds(int jahr) const { return jahr == IFSTJahr ? IFSondertilgung.Value() : 0; }
    double TilgungDurchBSV(int jahr) { return TilgungDurchBSV(BSV_Monat, jahr); }
    double TilgungDurchSondertilgung(int monat, int jahr);
    double TilgungDurchSondertilgung2(int monat, int jahr);

    // The term (darlehen_laufzeit.cpp)

    /// The year of maturity, or the first that ends without debt, or the last of the plan.
    int Tilgungsjahr();
    /// Years from the start to `Tilgungsjahr()`.
    int GetGesamtlaufzeit();
    std::string GetGesamtlaufzeitString();
    /// Moves the maturity, or fits `TilgungProzent` to 2 to 100 years; without a fit the rate stays as it was.
    void SetGesamtlaufzeit(int jahre);
    /// The months that begin with a debt; 0 for more than 1200.
    int GetGesamtMonate();
    /// Fits `TilgungProzent` of an annuity loan to 24 to 1200 months; without a fit the last trial stays.
    void SetGesamtMonate(int monate);

    // The text file (darlehen_datei.cpp), which holds the main terms, the dates and the steps.

    bool SaveBinary(const char* path);
    /// A file that is incomplete gives false and changes nothing.
    bool LoadBinary(const char* path);
    /// These report a failure in the state of the stream.
    friend std::ostream& WriteDarlehen(std::ostream& stream, CDarlehen* darlehen);
    friend std::istream& ReadDarlehen(std::istream& stream, CDarlehen* darlehen);

    // The printed plan (pages/tilgungsplan.cpp). It ends with the year in which the loan is repaid.

    /// Writes the plan alone, like `MakePdfFile`, and opens it.
    bool Tilgungsplan(const char* path) { return MakePdfFile(path, true); }
    /// The pages carry no number, and do not move the property's page counter.
    void Pdf() override;
    /// Measures in the fonts of the report while the loan is attached to it, else in Helvetica.
    int PageCount() override;
    void PdfPageHeader() override;
    using CEstavioPDF::PdfPageFooter;
    void PdfPageFooter() override;
    /// The bar above and below the table.
    void PDFBlueLine();
    /// The yearly table as an HTML fragment.
    std::string HtmlTabelle();

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    struct Rechenlauf;
    struct Sparstand;
    struct Dateifeld;

    template <class Value>
    void Change(Value& member, const Value& value) {
        if (member == value) return;
        member = value;
        Neuberechnen = true;
    }
    /// A term that the effective rate depends on. A stored effective rate holds only for the terms it was found for,
    /// so a new value drops it, and it is computed afresh. False when the value is the old one.
    template <class Value>
    bool ChangeTerm(Value& member, const Value& value, bool neuberechnen = true) {
        if (member == value) return false;
        member = value;
        EffektivProzent = 0;
        Neuberechnen = Neuberechnen || neuberechnen;
        return true;
    }
    int MonatOderBeginn(int monat) const { return monat != 0 ? monat : GetBeginn().Monat; }
    /// The contributions of a year and the months in which they are paid.
    struct Beitragsjahr {
        double betrag = 0;
        int monate = 0;
    };
    Beitragsjahr LvBeitrag(int jahr) const;

    const CKreditJahr& Kreditjahr(int jahr);
    void CalculateMonat(Rechenlauf& lauf, int monat, int jahr);
    double RegulaereTilgung(Rechenlauf& lauf, double zinssatz, double zinsen) const;
    double NominalZinssatz(int monatNr) const;
    double TilgungsSatz(int monatNr) const;
    double AnnuitaetMonatlich(Rechenlauf& lauf, double zinssatz, double tilgungssatz) const;
    double TilgungDurchAblaufleistung(int monat, int jahr);
    double TilgungDurchInvestmentfonds(int monat, int jahr) const;
    bool FitTilgungProzent(int (CDarlehen::*laufzeit)(), int gesucht);

    double TilgungDurchBSV(int monat, int jahr);
    bool IstZuteilung(int monat, int jahr) const;
    /// Whether the building-savings loan has taken over.
    bool GetBSV_Darlehen(int monat, int jahr) const;
    void FillSparbeginn();
    Sparstand Ansparen(int bisJahr);
    std::string VerzinsungText();

    std::vector<Dateifeld> Dateifelder();

    CDatum Beginn;
    CDatum DisagioBeginn;
    CDatum Ende;
    int DisagioNoLimit = 0;
    CMoney IFSondertilgung;
    int IFSTMonat = 0;
    int IFSTJahr = 0;
    std::vector<CZinssatz> Zinssaetze;
    std::vector<CTilgungssatz> Tilgungssaetze;

    bool Neuberechnen = true;
    std::vector<CKreditJahr> Kreditjahre;
    int GesamtMonate = 0;
    CMoney RestschuldEndeFestschreibung;
};

std::ostream& WriteDarlehen(std::ostream& stream, CDarlehen* darlehen);
std::istream& ReadDarlehen(std::istream& stream, CDarlehen* darlehen);
