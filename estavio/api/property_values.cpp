// The C interface: a property and its values by name.
#include <algorithm>

#include "estavio/api/estavio.h"
#include "estavio/api/handles.h"
#include "estavio/api/named_values.h"
#include "estavio/property/immobilie.h"

using namespace api;

namespace {

// clang-format off
/// The columns that are set under their own names.
constexpr std::string_view numberColumns[] = {
    // Amounts
    "Wohnflaeche", "Grundflaeche", "FlaecheSelbstgenutzt", "Instandhaltung", "Verwaltung", "VerwaltungSE",
    "VerwaltungSO", "KpGrund", "KpNeubau", "KpAltbau", "KpAussenanlagen", "KpNeubauGewerbe", "KpGarage", "Kueche",
    "KuecheProzent", "KpStellplatz", "MietgarantieMonate", "BauzeitzinsenProzent", "Sanierung", "DenkmalzuschussProQm",
    "Denkmal", "NotarProzent", "MaklerProzent", "GwStPrz", "ZusatzKosten", "ZusatzKostenMtl",
    "MindesteigenkapitalProzent", "BauzeitzinsenProzent1", "BauzeitzinsenProzent2", "BauzeitzinsenProzent3",
    "BzAnteil1", "BzAnteil2", "BzAnteil3", "BzAnteil4", "BzAnteil5", "BzAnteil6", "BzAnteil7", "BauzeitzinsenBetrag",
    "IndexKosten", "IndexObjektwert", "IF_Augabeaufschlag", "IF_EinmaligeEinzahlung", "IF_MonatlicheEinzahlungen",
    // Integers
    "KuecheKP", "Denkmalzuschuss", "ZusatzKostenMtlJahr", "Baujahr", "JahrBauantrag", "MietgarantieJahr",
    "Mietpoolhinweis", "ZinsUndTilgung", "NutzenUndLasten", "AnzahlGarage", "AnzahlStellplatz",
    "BauzeitzinsenFinanzieren", "BauzeitzinsenArt", "GrunderwerbsteuerAuf", "KuecheAfAabMonat", "KuecheAfAabJahr",
    "KuecheAfAJahre", "InvZulG3", "InvZulG3a", "IDXPic", "IndexKostenAbJahr", "Betriebsvermoegen", "Foerdergebiet",
    "GwStBerlin", "FolgejahrVon", "FolgejahrBis", "TabellenVon", "TabellenBis", "KPzusammenfassen", "IF_Automatik",
    "IF_MtlEinzAbMonat", "IF_MtlEinzAbJahr", "IF_AbzglEigenkapital", "IF_GesonderteEinzahlungen",
    "IF_UeberschuesseEinzahlen", "IF_UnterdeckungAusgleichen", "IF_Verwendung", "IF_Ende", "IF_Endjahr",
    "bFoerdermittelerstattung",
};
// Texts and dates share this list because both arrive as text. SetPropertySData tells them apart
// by the type of the field, so the place in the list does not matter. The dates Notar, Kauf,
// Fertigstellung and Bezug can also be set in parts, through names such as KaufTag in
// otherNumbers.
constexpr std::string_view textColumns[] = {
    "BezGarageSingular", "BezGaragePlural", "BezStellplatzSingular", "BezStellplatzPlural", "MietgarantieText",
    "Finanzierungsvorschlag", "Finanzierung", "BankgebBez", "KuecheBezeichnung", "Vermittler", "Bezeichnung", "Einheit",
    "Zusatztext", "ZusatzKostenText", "ZusatzKostenMtlText", "Zusatzhinweis", "Kaufvertragsdaten", "Strasse",
    "TextVerwaltung", "TextVerwaltungSO", "Plz", "Ort", "IF_Bezeichnung",
    // Dates
    "Notar", "Kauf", "Fertigstellung", "Bezug", "BzFaelligkeit1", "BzFaelligkeit2", "BzFaelligkeit3", "BzFaelligkeit4",
    "BzFaelligkeit5", "BzFaelligkeit6", "BzFaelligkeit7",
};
// clang-format on

bool SetWholeEurosOfGrant(CImmobilie& immobilie, const double& value) {
    // Cents are cut off and not rounded: 1999.99 is stored as 1999.
    return Store(immobilie.WDZuschuss, std::trunc(value));
}

// Searched only when a name is not in numberColumns, so a name in both lists would never get here.
// It holds values that need a path of their own: parts of a date, fields of the nested fund, a
// grant cut to whole euros, or a name that differs from its member, as NKErhaltungsaufwand does
// from Erhaltungsaufwand. Callers depend on the names, while the members behind them can change.
constexpr NamedNumber<CImmobilie> otherNumbers[] = {
    {"noLine", Member<&CImmobilie::noLine>},
    {"WDZuschuss", SetWholeEurosOfGrant},
    {"NKErhaltungsaufwand", Member<&CImmobilie::Erhaltungsaufwand>},

    {"KaufTag", PartOf<DatePart::Tag, &CImmobilie::Kauf>},
    {"KaufMonat", PartOf<DatePart::Monat, &CImmobilie::Kauf>},
    {"KaufJahr", PartOf<DatePart::Jahr, &CImmobilie::Kauf>},
    {"NotarTag", PartOf<DatePart::Tag, &CImmobilie::Notar>},
    {"NotarMonat", PartOf<DatePart::Monat, &CImmobilie::Notar>},
    {"NotarJahr", PartOf<DatePart::Jahr, &CImmobilie::Notar>},
    {"Fertigstellungtag", PartOf<DatePart::Tag, &CImmobilie::Fertigstellung>},
    {"FertigstellungMonat", PartOf<DatePart::Monat, &CImmobilie::Fertigstellung>},
    {"FertigstellungJahr", PartOf<DatePart::Jahr, &CImmobilie::Fertigstellung>},
    {"BezugTag", PartOf<DatePart::Tag, &CImmobilie::Bezug>},
    {"BezugMonat", PartOf<DatePart::Monat, &CImmobilie::Bezug>},
    {"BezugJahr", PartOf<DatePart::Jahr, &CImmobilie::Bezug>},

    {"InstandhaltungskostenAbsetzen", Member<&CImmobilie::InstandhaltungskostenAbsetzen>},
    {"WerterhaltInflationsbedingt", Member<&CImmobilie::WerterhaltInflationsbedingt>},
    {"OhneErtragsrechnung", Member<&CImmobilie::OhneErtragsrechnung>},
    {"RenditeInDenkmal", Member<&CImmobilie::RenditeInDenkmal>},
    {"TilgungsanteilDrucken", Member<&CImmobilie::TilgungsanteilDrucken>},
    {"AufwandNachTilgungInKurzbetrachtung", Member<&CImmobilie::AufwandNachTilgungInKurzbetrachtung>},
    {"FoerdermittelerstattungProQm", Member<&CImmobilie::FoerdermittelerstattungProQm>},
    {"BarwertAb", Member<&CImmobilie::BarwertAb>},

    {"GrafikGewinnentwicklungDrucken", Member<&CImmobilie::GrafikGewinnentwicklungDrucken>},
    {"GrafikZinsenTilgungDrucken", Member<&CImmobilie::GrafikZinsenTilgungDrucken>},
    {"GrafikSteuerlicherVergleichDrucken", Member<&CImmobilie::GrafikSteuerlicherVergleichDrucken>},
    {"GrafikMietentwicklungDrucken", Member<&CImmobilie::GrafikMietentwicklungDrucken>},
    {"GrafikGesamtaufwandDrucken", Member<&CImmobilie::GrafikGesamtaufwandDrucken>},
    {"GrafikRestschuldDrucken", Member<&CImmobilie::GrafikRestschuldDrucken>},

    {"RAPLvBeitragMtl", Member<&CImmobilie::RAPLvBeitragMtl>},
    {"DivadiDrucken", Member<&CImmobilie::DivadiDrucken>},
    {"DivadiBedingungenDrucken", Member<&CImmobilie::DivadiBedingungenDrucken>},
    {"RAPRenteZinssatz", Member<&CImmobilie::RAPRenteZinssatz>},
    {"RAPRenteAusgabeaufschlag", Member<&CImmobilie::RAPRenteAusgabeaufschlag>},
    {"RAPLiqZinssatz", Member<&CImmobilie::RAPInvestmentfonds, &CInvestmentfonds::Fondszinssatz>},
    {"RAPLiqAusgabeaufschlag", Member<&CImmobilie::RAPInvestmentfonds, &CInvestmentfonds::Ausgabeaufschlag>},
};

// The counterpart of otherNumbers for texts, asked after textColumns. A chart's title and text are
// set here, but the switch that prints the chart is a number in otherNumbers.
constexpr NamedText<CImmobilie> otherTexts[] = {
    {"BerechnungsNummer", Member<&CImmobilie::BerechnungsNummer>},
    {"Text_Wertsteigerung", Member<&CImmobilie::Text_Wertsteigerung>},
    {"Maklerbezeichnung", Member<&CImmobilie::Maklerbezeichnung>},
    {"TextKostenzuschuss", Member<&CImmobilie::TextKostenzuschuss>},
    {"SanierungsBezeichnung", Member<&CImmobilie::SanierungsBezeichnung>},

    {"RAPLvBezeichnung", Member<&CImmobilie::RAPLvBezeichnung>},
    {"RAPHinweise", Member<&CImmobilie::RAPHinweise>},
    {"RAPLiqName", Member<&CImmobilie::RAPInvestmentfonds, &CInvestmentfonds::Fondsbezeichnung>},

    {"GrafikGewinnentwicklungTitel", Member<&CImmobilie::GrafikGewinnentwicklungTitel>},
    {"GrafikGewinnentwicklungText", Member<&CImmobilie::GrafikGewinnentwicklungText>},
    {"GrafikZinsenTilgungTitel", Member<&CImmobilie::GrafikZinsenTilgungTitel>},
    {"GrafikZinsenTilgungText", Member<&CImmobilie::GrafikZinsenTilgungText>},
    {"GrafikSteuerlicherVergleichTitel", Member<&CImmobilie::GrafikSteuerlicherVergleichTitel>},
    {"GrafikSteuerlicherVergleichText", Member<&CImmobilie::GrafikSteuerlicherVergleichText>},
    {"GrafikMietentwicklungTitel", Member<&CImmobilie::GrafikMietentwicklungTitel>},
    {"GrafikMietentwicklungText", Member<&CImmobilie::GrafikMietentwicklungText>},
    {"GrafikGesamtaufwandTitel", Member<&CImmobilie::GrafikGesamtaufwandTitel>},
    {"GrafikGesamtaufwandText", Member<&CImmobilie::GrafikGesamtaufwandText>},
    {"GrafikRestschuldTitel", Member<&CImmobilie::GrafikRestschuldTitel>},
    {"GrafikRestschuldText", Member<&CImmobilie::GrafikRestschuldText>},
};

/// Dates that every calculation hangs on: they may be moved, never cleared.
constexpr std::string_view requiredDates[] = {"Kauf"};

/// Null unless the name is one of `names`.
template <std::size_t size>
const CFeld* Column(CImmobilie& immobilie, const std::string_view (&names)[size], std::string_view name) {
    // The list decides before the field is looked up, so a caller cannot reach a column that is
    // not listed, such as ID. A new column therefore has to be entered in numberColumns or
    // textColumns before the C interface can set it. Names are compared exactly, upper and lower
    // case included.
    return std::ranges::count(names, name) > 0 ? immobilie.GetFeld(name) : nullptr;
}

}  // namespace

// The caller gets a handle in place of a pointer and passes it to the other functions until
// DeleteProperty ends it.
int CreateProperty() {
    return Guard([] {
        // A property that is given no purchase is bought today, as a stored one with an old purchase is when loaded.
        auto immobilie = std::make_unique<CImmobilie>();
        immobilie->Kauf = CDatum::Heute();
        // The handle takes over the ownership. If something fails before that, the unique_ptr
        // still frees the property while the guard deals with the error.
        return handles::Own(std::move(immobilie));
    });
}

int DeleteProperty(int Property) {
    // With first makes sure that the handle leads to a property, so the handle of a loan or a
    // buyer is not ended here by mistake. The lambda leaves its reference unnamed, since the
    // property must not be used once its handle has ended.
    return handles::With<CImmobilie>(Property, [&](CImmobilie&) { handles::End(Property); });
}

int SetPropertyData(int Property, const char* Name, double Value) {
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        // The listed columns are tried first and otherNumbers afterwards. A new plain column needs
        // just its name in numberColumns, because its type is taken from the field.
        const CFeld* column = Column(immobilie, numberColumns, Text(Name));
        if (!column) return SetByName(otherNumbers, immobilie, Text(Name), Value);
        // As gives access to the value inside the property, so storing there changes the property
        // itself although the field description is const. The result of Store is passed on, so a
        // refused amount is reported to the caller.
        if (column->type == CFeld::Money) return Store(column->As<CMoney>(), Value);
        // Whatever is not Money is treated as an integer here. numberColumns may therefore hold
        // only amounts and integers; a text or date column would be written in the wrong way.
        column->SetInt(Integer(Value));
        // SetInt reports nothing, so a listed integer column always counts as set.
        return true;
    });
}

int SetPropertySData(int Property, const char* Name, const char* Value) {
    return handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) {
        const CFeld* column = Column(immobilie, textColumns, Text(Name));
        // Dates have to be sorted out before the last line, which takes the field for a string.
        if (column && column->type == CFeld::Date) {
            // An empty text for Kauf is refused before anything is stored, so the old purchase
            // date stays. For the other dates, such as Notar, an empty text goes on to Store.
            if (Text(Value).empty() && std::ranges::count(requiredDates, Text(Name)) > 0) return false;
            return Store(column->As<CDatum>(), Text(Value));
        }
        // Has to come before the last line, which uses the column without testing it for null.
        if (!column) return SetByName(otherTexts, immobilie, Text(Name), Text(Value));
        // What is left is a listed column that is no date. Every other entry of textColumns must
        // therefore be a std::string field, or As would read it as the wrong type.
        return Store(column->As<std::string>(), Text(Value));
    });
}

void XRQInvestmentfondsmodell(int Property, int On) {
    // The result of With is dropped, so the caller does not learn whether the handle led to a
    // property.
    handles::With<CImmobilie>(Property, [&](CImmobilie& immobilie) { immobilie.XRQSetInvestmentfondsModell(On); });
}
