// Merging several units into one property that is calculated as a whole.

#include <algorithm>
#include <array>
#include <utility>

#include "estavio/property/child_table.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/miete.h"
#include "estavio/tax/werbungskosten.h"
#include "kdFundus/read_watch.h"
#include "shared/connection.h"
#include "shared/datenbank.h"
#include "shared/numeric.h"

namespace {

using Columns = ImmobilieColumns;

constexpr char abgelehnt[] = "Die Einheiten konnten nicht zusammengefasst werden<br><br>";

/// Why the units could not be read: the server could not be reached, or a read failed.
std::string Lesefehler(const CTabelle& record) {
    const CDatenbank* database = record.GetDatabase();
    const auto connection = database ? database->OpenConnection() : nullptr;
    if (connection && connection->Lost()) return "Der Datenbankserver konnte nicht erreicht werden.<br>";
    return CReadWatch::Message + std::string("<br>");
}
/// The rents are added for so many years from the current one.
constexpr int mietjahre = 9;

constexpr CMoney Columns::*summierteSpalten[] = {
    &Columns::KpAltbau,
    &Columns::KpAussenanlagen,
    &Columns::KpGrund,
    &Columns::KpNeubau,
    &Columns::KpNeubauGewerbe,
    &Columns::Kueche,
    &Columns::Moebel,
    &Columns::Denkmal,
    &Columns::Sanierung,
    &Columns::KpErhaltungsaufwand,
    &Columns::Marketing,
    &Columns::Zimmer,
    &Columns::Grundflaeche,
    &Columns::Verwaltung,
    &Columns::VerwaltungSO,
    &Columns::Erbpachtzinsen,
    &Columns::Erhaltungsaufwand,
    &Columns::Wohnflaeche,
};

/// The rate by which the units' old buildings are compared; 0 for a unit that writes none off.
double AltbauSatz(CImmobilie& einheit) {
    if (einheit.afaAltbau(einheit.Bezug.Jahr) == 0) return 0;
    return einheit.Baujahr < 1925 ? 2.5 : 2.0;
}

double ProStueck(const CMoney& summe, int anzahl) {
    return anzahl != 0 ? summe / anzahl : summe.Value();
}

/// The settings in which a unit differs from the merged property, as lines of HTML.
class Vergleich {
public:
    Vergleich(CImmobilie& gesamt, CImmobilie& einheit) : gesamt_(gesamt), einheit_(einheit) {
        Termine();
        Steuern();
        Ausstattung();
        Bauzeitzinsen();
    }
    const std::string& Text() const { return text_; }

private:
    void Report(const std::string& was) { text_ += was + " weicht ab.<br>"; }

    template <class... Column>
    void Compare(const std::string& was, Column... columns) {
        if ((... || (gesamt_.*columns != einheit_.*columns))) Report(was);
    }

    void Termine() {
        Compare("Das Fertigstellungsdatum", &Columns::Fertigstellung);
        Compare("Das Bezugsfähigkeitsdatum", &Columns::Bezug);
        Compare("Der Übergang von Nutzen und Lasten", &Columns::NutzenUndLasten);
        Compare("Der Beginn von Zins und Tilgung", &Columns::ZinsUndTilgung);
    }

    void Steuern() {
        Compare("Die Abschreibung von Garagen und Stellplätzen", &Columns::AfAGarageStellplatz);
        Compare("Die MwSt-Option", &Columns::MwStOption);
        if (gesamt_.GrunderwerbsteuerProzent() != einheit_.GrunderwerbsteuerProzent())
            Report("Der Grunderwerbsteuersatz");
        if (gesamt_.Mietgarantiegebuehr(0) != einheit_.Mietgarantiegebuehr(0))
            Compare("Die Fälligkeit der Mietgarantiegebühr", &Columns::MietgarantieJahr);
    }

    void Ausstattung() {
        if (gesamt_.GetKueche() != 0 && einheit_.GetKueche() != 0) {
            Compare("Der Beginn der AfA für Küche", &Columns::KuecheAfAabJahr, &Columns::KuecheAfAabMonat);
            Compare("Die Abschreibungszeit der Küche", &Columns::KuecheAfAJahre);
            Compare("Der Mietzuschlag für " + EscapeHtml(gesamt_.KuecheBezeichnung), &Columns::KuecheMietzuschlag);
        }
        if (gesamt_.GetMoebel() != 0 && einheit_.GetMoebel() != 0) {
            Compare("Der Beginn der AfA für Möblierung", &Columns::MoebelAfAabJahr, &Columns::MoebelAfAabMonat);
            Compare("Die Abschreibungszeit der Möblierung", &Columns::MoebelAfAJahre);
            Compare("Der Mietzuschlag für " + EscapeHtml(gesamt_.MoebelBezeichnung), &Columns::MoebelMietzuschlag);
        }
    }

    void Bauzeitzinsen() {
        Compare("Der Zinssatz der Bauzeitzinsen", &Columns::BauzeitzinsenProzent);
        Compare("Die Art der Bauzeitzinsen", &Columns::BauzeitzinsenArt);
        if (gesamt_.BauzeitzinsenArt != Columns::BzNachMaBV || einheit_.BauzeitzinsenArt != Columns::BzNachMaBV) return;
        Compare("Die Fälligkeiten der Bauzeitzinsen", &Columns::BzFaelligkeit1, &Columns::BzFaelligkeit2,
                &Columns::BzFaelligkeit3, &Columns::BzFaelligkeit4, &Columns::BzFaelligkeit5, &Columns::BzFaelligkeit6,
                &Columns::BzFaelligkeit7);
        Compare("Der Anteil der fälligkeiten Bauzeitzinsen", &Columns::BzAnteil1, &Columns::BzAnteil2,
                &Columns::BzAnteil3, &Columns::BzAnteil4, &Columns::BzAnteil5, &Columns::BzAnteil6,
                &Columns::BzAnteil7);
    }

    CImmobilie& gesamt_;
    CImmobilie& einheit_;
    std::string text_;
};

/// One merge: it takes the units one by one and then stores their sum.
class Zusammenfassung {
public:
    /// False when there is no such unit.
    bool Add(unsigned id);
    /// Empty while the units agree.
    const std::string& Abweichungen() const { return abweichungen_; }
    /// Returns the new key. To be called in a transaction, which tells whether all was written.
    unsigned Store(bool markSelf);

private:
    /// The monthly rents of all flats, all garages and all parking spaces.
    struct Mietsumme {
        CMoney objekt, garagen, stellplaetze;
        bool operator==(const Mietsumme&) const = default;
        void operator+=(const Mietsumme& other) {
            objekt += other.objekt;
            garagen += other.garagen;
            stellplaetze += other.stellplaetze;
        }
        double Gesamt() const { return objekt + garagen + stellplaetze; }
    };
    /// The same, each unit's grown by its yearly increase up to the year; and the sum of each unit's whole rent
    /// times its increase, which gives their rent-weighted mean.
    struct Mietstand {
        Mietsumme miete;
        double gewichteteSteigerung = 0;
    };

    void AddRents(const CImmobilie& einheit);
    void AddFees(CImmobilie& einheit);
    void CompareAltbauSatz(CImmobilie& einheit);
    void AddColumns(const CImmobilie& einheit);
    void SetFeeRates();
    void StoreRents();

    const int erstesJahr_ = CDatum::Heute().Jahr;
    std::vector<unsigned> einheiten_;
    CImmobilie gesamt_;
    std::string abweichungen_;

    /// As the units' rows state them: a merged row is written in each year in which one of these changes.
    std::array<Mietsumme, mietjahre> mieten_;
    /// What the units' rents come to in each of the years.
    std::array<Mietstand, mietjahre> stand_;
    /// Gives the merged rows what is not added up, such as the value of own use.
    CMietJahr letzteMiete_;
    // Amounts in euros, which the merged property holds as rates.
    CMoney notar_, kapitalbeschaffung_, instandhaltung_, makler_, mietgarantie_;
    double ersterAltbauSatz_ = 0;
    double letzterAltbauSatz_ = 0;
};

bool Zusammenfassung::Add(unsigned id) {
    CImmobilie einheit;
    if (!einheit.Seek(id)) return false;
    // Before the getters fill in columns that they derive.
    if (einheiten_.empty()) static_cast<Columns&>(gesamt_) = einheit;
    einheiten_.push_back(id);

    einheit.SetMieteinnahmen();
    AddRents(einheit);
    AddFees(einheit);
    CompareAltbauSatz(einheit);
    if (einheiten_.size() == 1) return true;

    abweichungen_ += Vergleich(gesamt_, einheit).Text();
    if (abweichungen_.empty()) AddColumns(einheit);
    return true;
}

void Zusammenfassung::AddRents(const CImmobilie& einheit) {
    for (int i = 0; i < mietjahre; ++i) {
        const int jahr = erstesJahr_ + i;
        letzteMiete_ = einheit.GetMietJahr(jahr);
        const Mietsumme miete{letzteMiete_.Objekt, letzteMiete_.ProGarage * einheit.AnzahlGarage,
                              letzteMiete_.ProStellplatz * einheit.AnzahlStellplatz};
        const auto gesteigert = [&](const CMoney& betrag) {
            return CMoney(Gesteigert(betrag.Value(), letzteMiete_.IndexProzent, letzteMiete_, jahr));
        };
        const Mietsumme heute{gesteigert(miete.objekt), gesteigert(miete.garagen), gesteigert(miete.stellplaetze)};
        mieten_[i] += miete;
        stand_[i].miete += heute;
        stand_[i].gewichteteSteigerung += heute.Gesamt() * letzteMiete_.IndexProzent.Value();
    }
}

void Zusammenfassung::AddFees(CImmobilie& einheit) {
    notar_ += einheit.Notargebuehr();
    kapitalbeschaffung_ += einheit.Kapitalbeschaffungskosten();
    instandhaltung_ += einheit.Instandhaltung * einheit.Wohnflaeche;
    makler_ += einheit.Maklergebuehr();
    mietgarantie_ += einheit.Mietgarantiegebuehr(0);
}

/// A unit without an old building repeats the verdict on the last one that had one.
void Zusammenfassung::CompareAltbauSatz(CImmobilie& einheit) {
    if (const double satz = AltbauSatz(einheit); satz != 0) letzterAltbauSatz_ = satz;
    if (ersterAltbauSatz_ == 0) ersterAltbauSatz_ = letzterAltbauSatz_;
    if (ersterAltbauSatz_ != letzterAltbauSatz_)
        abweichungen_ += "Der AfA-Satz für lineare Abschreibung weicht ab (Baujahr).<br>";
}

void Zusammenfassung::AddColumns(const CImmobilie& einheit) {
    const CMoney garagen = gesamt_.KaufpreisGarage() + einheit.KaufpreisGarage();
    const CMoney stellplaetze = gesamt_.KaufpreisStellplatz() + einheit.KaufpreisStellplatz();
    gesamt_.AnzahlGarage = ToInt(static_cast<double>(gesamt_.AnzahlGarage) + einheit.AnzahlGarage);
    gesamt_.AnzahlStellplatz = ToInt(static_cast<double>(gesamt_.AnzahlStellplatz) + einheit.AnzahlStellplatz);
    gesamt_.SetKaufpreisGarageGesamt(garagen);
    gesamt_.SetKaufpreisStellplatzGesamt(stellplaetze);

    // These two are per garage and per parking space, so the first unit that has one decides.
    if (gesamt_.VerwaltungGA == 0) gesamt_.VerwaltungGA = einheit.VerwaltungGA;
    if (gesamt_.VerwaltungST == 0) gesamt_.VerwaltungST = einheit.VerwaltungST;
    // It may be meant per square metre, so it comes before the areas are added.
    gesamt_.VerwaltungSE = gesamt_.GetVerwaltungSE() + einheit.GetVerwaltungSE();
    for (const auto column : summierteSpalten) gesamt_.*column += einheit.*column;
}

void Zusammenfassung::SetFeeRates() {
    gesamt_.SetNotarKosten(notar_.Text());
    if (const CMoney notar = gesamt_.Notargebuehr(); notar != 0)
        gesamt_.KapitalbeschaffungProzent = 100 * kapitalbeschaffung_ / notar;
    gesamt_.Instandhaltung = gesamt_.Wohnflaeche != 0 ? instandhaltung_ / gesamt_.Wohnflaeche : 0;
    gesamt_.SetMaklerKosten(makler_.Text());
}

/// A row for each year in which a rent changes, with what the rents have grown to by then. From there the row grows
/// by the rent-weighted mean of the units' increases.
void Zusammenfassung::StoreRents() {
    Mietsumme vorjahr;
    for (int i = 0; i < mietjahre; ++i) {
        if (std::exchange(vorjahr, mieten_[i]) == mieten_[i]) continue;
        const Mietsumme& summe = stand_[i].miete;
        CMietJahr miete = letzteMiete_;
        miete.IDImmobilie = gesamt_.ID;
        miete.Jahr = erstesJahr_ + i;
        miete.Objekt = summe.objekt;
        miete.ProGarage = ProStueck(summe.garagen, gesamt_.AnzahlGarage);
        miete.ProStellplatz = ProStueck(summe.stellplaetze, gesamt_.AnzahlStellplatz);
        if (const double gesamt = summe.Gesamt(); gesamt != 0)
            miete.IndexProzent = stand_[i].gewichteteSteigerung / gesamt;
        miete.QuickInsert();
    }
}

unsigned Zusammenfassung::Store(bool markSelf) {
    SetFeeRates();
    gesamt_.Einheit = Format("%zu Einheiten", einheiten_.size());
    gesamt_.SetChangeableSign();
    gesamt_.selected = 0;  // Or the next merge of the selection would count it with its own units.
    if (!gesamt_.QuickInsert()) return 0;

    StoreRents();
    gesamt_.SetMieteinnahmen();
    gesamt_.SetMietgarantiegebuehr(mietgarantie_.Text());
    gesamt_.IDOriginal = markSelf ? gesamt_.ID : 0;
    gesamt_.IDOrigOrig = gesamt_.ID;
    gesamt_.QuickUpdate();

    ChildTable<CWerbungskosten> kosten;
    for (const unsigned id : einheiten_) kosten.AppendRows(gesamt_.ID, kosten.RowsOf(id));
    return gesamt_.ID;
}

}  // namespace

void CImmobilie::ZusammenfassenAdd(unsigned id) {
    if (std::ranges::count(ZusammenfassenIDs, id) == 0) ZusammenfassenIDs.push_back(id);
}

std::string CImmobilie::ZusammenfassenAnAuswahl() {
    const CResult auswahl = NewQuery("SELECT ID FROM %s WHERE selected ORDER BY ID", GetFullTableName());
    for (const CRow& row : auswahl) ZusammenfassenAdd(static_cast<unsigned>(row.GetLongField("ID")));
    if (!auswahl) ZusammenfassenIDs.clear();  // Units listed by hand must not be merged without the selected ones.
    return Zusammenfassen(false);
}

std::string CImmobilie::Zusammenfassen(bool markSelf) {
    const std::vector<unsigned> einheiten = std::exchange(ZusammenfassenIDs, {});
    if (einheiten.empty()) return abgelehnt + std::string("Es wurde keine Einheit ausgewählt.<br>");

    std::string antwort;
    unsigned id = 0;
    const auto merge = [&] {
        antwort.clear();
        const CReadWatch lesen;
        Zusammenfassung summe;
        for (const unsigned einheit : einheiten) {
            if (summe.Add(einheit)) continue;
            antwort = lesen.Failed() ? abgelehnt + Lesefehler(*this)
                                     : summe.Abweichungen() + "Eine der Einheiten wurde nicht gefunden!<br>";
            return false;
        }
        if (!summe.Abweichungen().empty()) {
            antwort = abgelehnt + summe.Abweichungen();
            return false;
        }
        id = summe.Store(markSelf);
        return true;
    };
    if (!CTransaction::Retried(merge, nullptr, *this, CMietJahr(), CWerbungskosten()))
        return antwort.empty() ? abgelehnt + std::string("Das Ergebnis konnte nicht gespeichert werden.<br>") : antwort;
    Seek(id);
    return {};
}
