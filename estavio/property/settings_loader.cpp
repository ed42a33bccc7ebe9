/*
 * Fills a property with its stored settings, some kept for the user and others for the owner. The
 * constructor reads both stores ahead, and the later lookups go to these two objects. `ApplyTo`
 * walks three tables, one for each value type, whose rows pair a key with a member and a default.
 * It then loads the charts and ends with the settings that need more than a plain assignment. A
 * further plain setting takes just a row in the table of its type.
 */
#include "estavio/property/settings_loader.h"

#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

namespace {

// Selects the store for a row: `PerUser` reads `user_`, `PerOwner` reads `owner_`.
enum Store { PerUser, PerOwner };

// One row of the tables below. The default may have a simpler type than the member, such as a
// double for a `CMoney` or a literal for a `std::string`, and is converted when it is used.
template <class Member, class Default>
struct Setting {
    Store store;
    const char* key;  ///< Without the prefix that all have.
    Member CImmobilie::*member;
    Default fallback;
};

// A stored value is found by the exact text of its key, spelling and blanks included. After a
// change to a key here, values stored under the former text are no longer found and the default
// applies.
constexpr Setting<int, int> numbers[] = {
    {PerUser, "alte Kaufvetragsdaten verwenden", &CImmobilie::AlteKaufvertragsdaten, 0},
    {PerUser, "Denkmalschutztabelle Renditebetrachtung", &CImmobilie::RenditeInDenkmal, 0},
    {PerUser, "Denkmalschutztabelle ohne Ertragsbetrachtung", &CImmobilie::OhneErtragsrechnung, 0},
    {PerOwner, "Investitionstext unter Tabelle Aufwandsumme ohne vertraute Kosten", &CImmobilie::InvestitionstextOhneVK,
     0},
    {PerOwner, "Spaltentitel des Depots mit mögl. beschriften", &CImmobilie::DepotSpaltentitelMoeglich, 0},
    {PerOwner, "monatliche Werte ab Jahr nach Fertigstellung", &CImmobilie::MonatswerteAbFolgejahr, 0},
    {PerOwner, "Verwaltung WEG und SE ausschreiben", &CImmobilie::VerwaltungAusschreiben, 0},
    {PerOwner, "Kaufpreis und Sanierungskosten zusammenfassen", &CImmobilie::KPzusammenfassen, 0},
    {PerOwner, "Beratungsprotokoll Folgeberatungen", &CImmobilie::Folgeberatungen, 0},
    {PerOwner, "Nur Barwertanalyse drucken", &CImmobilie::NurBarwertanalyse, 0},
    {PerOwner, "steuerliche Betrachtung Tilgungsanteil drucken", &CImmobilie::TilgungsanteilDrucken, 1},
    {PerOwner, "Kurzbetrachtung Aufwand nach Tilgung drucken", &CImmobilie::AufwandNachTilgungInKurzbetrachtung, 0},
    {PerOwner, "Zusätzlich DM - Angabe für Aufwand / Überschuss", &CImmobilie::ZusaetzlichDM, 0},
    {PerOwner, "Text Inflationsbeding", &CImmobilie::WerterhaltInflationsbedingt, 0},
    {PerOwner, "Instandhaltungskosten steuerlich absetzen", &CImmobilie::InstandhaltungskostenAbsetzen, 0},
};

constexpr Setting<CMoney, double> amounts[] = {
    {PerUser, "Tilgung in 12 Jahren Zinssatz", &CImmobilie::ZinssatzTilgung12Jahre, 7.71},
    {PerOwner, "Barwert drucken ab", &CImmobilie::BarwertAb, 4.0},
    {PerOwner, "Fördermittelerstattung pro m² Wohnfläche", &CImmobilie::FoerdermittelerstattungProQm, 155.0},
};

constexpr Setting<std::string, const char*> texts[] = {
    {PerUser, "Maklergebühr-Bezeichnung", &CImmobilie::Maklerbezeichnung, "Maklergebühr"},
    {PerOwner, "Wertsteigerung-Bezeichnung", &CImmobilie::Text_Wertsteigerung, "Wertsteigerung"},
    {PerOwner, "Aufwand mit/ohne VK", &CImmobilie::AufwandMitOhneVK, "ohne"},
    {PerOwner, "Bezeichnung Zuschuss", &CImmobilie::TextKostenzuschuss, ""},
    {PerOwner, "Sanierungsbezeichnung", &CImmobilie::SanierungsBezeichnung, "Sanierung laut Baubeschreibung"},
    {PerOwner, "Fertigstellungsbezeichnung", &CImmobilie::FertigstellungsBezeichnung, "Fertigstellung"},
    {PerOwner, "Bezugsbezeichnung", &CImmobilie::BezugsBezeichnung, "Bezug / Vermietung"},
    {PerOwner, "Vermittlungsauftrag Vermittleranschrift", &CImmobilie::Vermittleranschrift, ""},
};

/// The charts as their keys name them, by `ChartIndex`.
constexpr const char* chartNames[CImmobilie::ChartCount] = {
    "Gewinnentwicklung",       "Zinsen Tilgung",           "Steuerlicher Vergleich",
    "Miet- Kostenentwicklung", "Gesamtaufwand Objektwert", "Restschuld Objektwert",
};

// Puts the common prefix before a name: "Darlehen runden" becomes "ESTAVIO Darlehen runden".
std::string Key(const std::string& name) {
    return "ESTAVIO " + name;
}

// Builds three keys for each chart. For index 1 they are "ESTAVIO Grafik Zinsen Tilgung" followed
// by " drucken", " Titel" and " Text". A chart is printed unless a stored value says otherwise.
void LoadCharts(CGlobal& settings, CImmobilie& immobilie) {
    for (int index = 0; index < CImmobilie::ChartCount; ++index) {
        const std::string key = Key("Grafik ") + chartNames[index];
        // The descriptor is const, yet its members are assigned to, so they have to refer to data
        // held elsewhere. With plain members this would not compile.
        const auto grafik = immobilie.Grafik(index);
        grafik.Drucken = settings.GetZahl(key + " drucken", 1);
        // The title and text that the chart already has serve as defaults, so a setting that is
        // not stored leaves them as they are.
        grafik.Titel = settings.GetText(key + " Titel", grafik.Titel);
        grafik.Text = settings.GetText(key + " Text", grafik.Text);
    }
}

}  // namespace

SettingsLoader::SettingsLoader(unsigned IDUser, unsigned IDOwner) : user_(IDUser), owner_(IDOwner) {
    user_.Preload();
    owner_.Preload();
}

int SettingsLoader::DisagioNoLimit() {
    return user_.GetZahl(Key("Disagio über 5% sofort abschreibbar"));
}

int SettingsLoader::DarlehenRunden() {
    return user_.GetZahl(Key("Darlehen runden"));
}

int SettingsLoader::EigenkapitalGleichNebenkosten() {
    return user_.GetZahl(Key("Eigenkapital in Hoehe der Nebenkosten"));
}

void SettingsLoader::ApplyTo(CImmobilie& immobilie) {
    // The explicit reference type matters: without it the lambda would return a copy, and the
    // user's store would be cut down to a `CGlobal`.
    const auto in = [this](Store store) -> CGlobal& { return store == PerUser ? user_ : owner_; };
    for (const auto& [store, key, member, fallback] : numbers)
        immobilie.*member = in(store).GetZahl(Key(key), fallback);
    for (const auto& [store, key, member, fallback] : amounts)
        immobilie.*member = in(store).GetBetrag(Key(key), fallback);
    for (const auto& [store, key, member, fallback] : texts) immobilie.*member = in(store).GetText(Key(key), fallback);
    LoadCharts(owner_, immobilie);

    // Has to follow the loop over `amounts`, which sets the rate. A stored 7.714 becomes 7.71
    // here.
    immobilie.ZinssatzTilgung12Jahre = Round(immobilie.ZinssatzTilgung12Jahre.Value(), 2);
    // Only a stored 1 gives two decimal places; any other number gives none.
    immobilie.DezimalstellenPDF = owner_.GetZahl(Key("Dezimalstellen in PDF-Ausdruck")) == 1 ? 2 : 0;
    immobilie.IDPartnerbuero = static_cast<unsigned>(owner_.GetZahl(Key("Angebot Mietschutzpolice Partnerbüro")));
    // Not a row of `texts`, because those overwrite their member. Here a text that the property
    // already has takes precedence over the setting.
    if (immobilie.Finanzierungsvorschlag.empty())
        immobilie.Finanzierungsvorschlag =
            user_.GetText(Key("Druckoptionen Finanzierungsvorschlag"), "Finanzierungsvorschlag");
}
