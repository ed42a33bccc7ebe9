/*
 * Defines which columns of a property the input form offers, and reads them by column name.
 * `RegisterSetValues` turns the table of names and captions into `CSetValue` entries. These hold
 * no value and no pointer to a column: each getter looks its column up in the property it is
 * given. A getter serves one column type, and `GetType` tells which one fits. The `CImmobilie`
 * members at the end fill, sort and search the list of entries.
 */
#include "estavio/property/setvalue.h"

#include <algorithm>
#include <functional>

#include "estavio/html/html_text.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/output.h"

namespace {

// A row of the table below. With an empty caption the form shows the column's name, by way of
// `CSetValue::GetName`; "Plz" is such a case.
struct FormField {
    const char* name;
    const char* caption;
    // Left out in most rows, which makes the field a single line.
    int longText = 0;
};

/// In the order of the columns. "NKErhaltungsaufwand" is no column but the calling interface's name for one.
constexpr FormField formFields[] = {
    {"Bezeichnung", "Objekt Bezeichnung"},
    {"Zusatztext", ""},
    {"Strasse", "Straße"},
    {"Plz", ""},
    {"Ort", ""},
    {"Zusatzhinweis", "", 1},
    {"KuecheBezeichnung", "Küche Bezeichnung "},
    {"ZusatzKostenText", "Text einmalige Kosten steuerneutral"},
    {"ZusatzKostenMtlText", "Text monatliche Kosten steuerneutral"},
    {"IF_Bezeichnung", "Sparkonto Bezeichnung"},
    {"KpGrund", "Kaufpreis Grundstück"},
    {"KpNeubau", "Kaufpreis Neubau"},
    {"KpNeubauGewerbe", "Kaufpreis Neubau Gewerbe"},
    {"KpAltbau", "Kaufpreis Altbau"},
    {"Sanierung", "Kaufpreis Sanierung"},
    {"Denkmal", "Kaufpreis Denkmalschutz"},
    {"KpGarage", "Kaufpreis pro Garage"},
    {"KpStellplatz", "Kaufpreis pro Stellplatz"},
    {"Zimmer", ""},
    {"Wohnflaeche", "Wohnfläche"},
    {"Instandhaltung", "Instandhaltungsrücklage monatlich in EUR/qm"},
    {"Verwaltung", "Verwaltungskosten (WEG) jährlich"},
    {"VerwaltungSE", "Verwaltung SE"},
    {"VerwaltungSO", "Verwaltung sonst. nicht umlagefähige NK"},
    {"VerwaltungGA", "Verwaltung Garage"},
    {"VerwaltungST", "Verwaltung Stellplatz"},
    {"NotarProzent", "Notar und Gericht in %"},
    {"KapitalbeschaffungProzent", "Kapitalbeschaffung in %"},
    {"MaklerProzent", "Maklergebühr in %"},
    {"Kueche", "Küche Betrag"},
    {"IndexKosten", "Steigerung Kosten in % p.a."},
    {"IndexObjektwert", "Steigerung Objektwert in % p.a."},
    {"ZusatzKosten", "einmalige Kosten steuerneutral"},
    {"ZusatzKostenMtl", "monatliche Kosten steuerneutral"},
    {"Erbpachtzinsen", "Erbpachtzinsen jährlich"},
    {"Marketing", "Kosten für Marketing"},
    {"IF_EinmaligeEinzahlung", "Sparkonto einmalige Einzahlung"},
    {"IF_MonatlicheEinzahlungen", "Sparkonto monatliche  Einzahlungen"},
    {"IF_Augabeaufschlag", "Sparkonto Augabeaufschlag"},
    {"IF_Zinssatz", "Sparkonto angenommene Wertentwicklung in % p.a."},
    {"ZusatzKostenMtlJahr", "monatliche Kosten steuerneutral ab Jahr"},
    {"Baujahr", "Baujahr des Altbaus"},
    {"TabellenVon", "Zeitraum Tabellen von Jahr"},
    {"TabellenBis", "Zeitraum Tabellen bis Jahr"},
    {"MietgarantieMonate", "Mietgarantie Anzahl Monatsmieten"},
    {"MietgarantieJahr", "Mietgarantie fällig ab Jahr"},
    {"AnzahlGarage", "Garagen Anzahl"},
    {"AnzahlStellplatz", "Stellplatz Anzahl"},
    {"Notar", "Datum Notartermin"},
    {"Kauf", "Datum Kauf"},
    {"Fertigstellung", "Datum Fertigstellung"},
    {"Bezug", "Datum Bezug"},
    {"MindesteigenkapitalProzent", "Mindesteigenkapital in %"},
    {"ZinssatzNachFestschreibung", "Zins nach Festschreibung"},
    {"Grundflaeche", "Grundfäche (nur falls größer Wohnfläche)"},
    {"KpAussenanlagen", "Kaufpreis Außenanlagen"},
    {"NKErhaltungsaufwand", "Erhaltungsaufwand"},
    {"IF_MtlEinzAbMonat", "Sparkonto monatliche  Einzahlungen ab Monat"},
    {"IF_MtlEinzAbJahr", "Sparkonto monatliche  Einzahlungen ab Jahr"},
    {"KuecheAfAJahre", "Küche AfA Jahre"},
    {"KuecheAfAabMonat", "Küche AfA ab Monat"},
    {"KuecheAfAabJahr", "Küche AfA ab Jahr"},
    {"VKText", "Text vertraute Kosten"},
    {"BzFaelligkeit1", "Bauzeitzinsen 1. Fälligkeit"},
    {"BzAnteil1", "Bauzeitzinsen 1. Fälligkeit in %"},
    {"BzFaelligkeit2", "Bauzeitzinsen 2. Fälligkeit"},
    {"BzAnteil2", "Bauzeitzinsen 2. Fälligkeit in %"},
    {"BzFaelligkeit3", "Bauzeitzinsen 3. Fälligkeit"},
    {"BzAnteil3", "Bauzeitzinsen 3. Fälligkeit in %"},
    {"BzFaelligkeit4", "Bauzeitzinsen 4. Fälligkeit"},
    {"BzAnteil4", "Bauzeitzinsen 4. Fälligkeit in %"},
    {"BzFaelligkeit5", "Bauzeitzinsen 5. Fälligkeit"},
    {"BzAnteil5", "Bauzeitzinsen 5. Fälligkeit in %"},
    {"BzFaelligkeit6", "Bauzeitzinsen 6. Fälligkeit"},
    {"BzAnteil6", "Bauzeitzinsen 6. Fälligkeit in %"},
    {"BzFaelligkeit7", "Bauzeitzinsen 7. Fälligkeit"},
    {"BzAnteil7", "Bauzeitzinsen 7. Fälligkeit in %"},
    {"WDZuschuss", "Zuschuss aus KfW"},
    {"WDZuschussJahr", "Zuschuss aus KfW im Jahr"},
    {"BankgebBez", "Text Bankbearbeitungsgebühren"},
    {"MietgarantieText", "Text Mietgarantiegebühr"},
    {"BezGarageSingular", "Text Garage Singular"},
    {"BezGaragePlural", "Text Garage Plural"},
    {"BezStellplatzSingular", "Text Stellplatz Singular"},
    {"BezStellplatzPlural", "Text Stellplatz Plural"},
    {"TextVerwaltungSO", "Text Verw. sonst. nicht umlagefähige NK"},
    {"AnlageVJahr", "Anlage V Jahr"},
    {"MoebelAfAJahre", "Möblierung AfA Jahre"},
    {"MoebelAfAabMonat", "Möblierung AfA ab Monat"},
    {"MoebelAfAabJahr", "Möblierung AfA ab Jahr"},
    {"MoebelBezeichnung", "Möblierung Bezeichnung"},
    {"Moebel", "Möblierung Betrag"},
    {"MoebelMietzuschlag", "Möblierung Mietzuschlag in EUR/qm"},
    {"KuecheMietzuschlag", "Küche Mietzuschlag in EUR/qm"},
    {"FGMZuschuss", "Zuschuss aus Förderprogramm gebundener Mietwohnraum"},
};

// What `GetType` gives for an unknown column. It must stay different from the values of
// `CFeld::Type`, or `PrintInputfield` would drop the fields of that type.
constexpr char noColumn = ' ';

/// Null when the property has no such column of this type.
const CFeld* FindColumn(CImmobilie* immobilie, const std::string& name, CFeld::Type type) {
    // A null property is allowed and counts as one without the column.
    const CFeld* feld = immobilie ? immobilie->GetFeld(name) : nullptr;
    // The type is compared before the column is handed out, so the `As` calls in the getters match
    // what the column holds.
    return feld && feld->type == type ? feld : nullptr;
}

}  // namespace

// An entry knows only its column's name, so the type is taken from a property constructed for this
// purpose. Each call constructs one, and so does each call of `PrintInputfield`; keep the result
// where it is needed repeatedly.
char CSetValue::GetType() const {
    CImmobilie blank;
    const CFeld* feld = blank.GetFeld(FieldName);
    return feld ? feld->type : noColumn;
}

// The 0 for a missing or differently typed column can't be told from a date whose `Long` is 0.
// `GetType` settles which it is.
long CSetValue::GetDatumLong(CImmobilie* immobilie) const {
    const CFeld* feld = FindColumn(immobilie, FieldName, CFeld::Date);
    return feld ? feld->As<CDatum>().Long() : 0;
}

std::string CSetValue::GetString(CImmobilie* immobilie) const {
    const CFeld* feld = FindColumn(immobilie, FieldName, CFeld::Text);
    return feld ? feld->As<std::string>() : "";
}

// Gives the amount as formatted text, not as a number to calculate with.
std::string CSetValue::GetMoneyString(CImmobilie* immobilie) const {
    const CFeld* feld = FindColumn(immobilie, FieldName, CFeld::Money);
    return feld ? feld->As<CMoney>().Text() : "";
}

// A stored 0 gives "0", while an empty result means that there is no such integer column.
std::string CSetValue::GetIntString(CImmobilie* immobilie) const {
    const CFeld* feld = FindColumn(immobilie, FieldName, CFeld::Int);
    return feld ? std::to_string(feld->As<int>()) : "";
}

// Shows the value that the caller passes and reads no property. `FieldName` only decides whether
// anything is printed and whether the value is an amount; the element's own name is the separate
// argument `name`.
void CSetValue::PrintInputfield(const std::string& cssClass, const std::string& name, const std::string& value) const {
    const char type = GetType();
    if (type == noColumn) return;
    // An amount is parsed and formatted again, so it appears in the same form however the caller
    // wrote it. Other types are shown as passed.
    const std::string shown = type == CFeld::Money ? CMoney(value).Text() : value;
    // All three texts stand between double quotes in the tag, so each goes through
    // `HtmlAttribute`. A raw quotation mark in a caption or value would end its attribute early.
    output::Write(Format(R"(<input class="%s" type="TEXT" name="%s" value="%s">)", HtmlAttribute(cssClass).c_str(),
                         HtmlAttribute(name).c_str(), HtmlAttribute(shown).c_str()));
}

// Appends to the list without clearing it, so a second call would enter each field twice. The
// entries keep the order of the table until they are sorted.
void CImmobilie::RegisterSetValues() {
    SetValues.reserve(std::size(formFields));
    for (const FormField& field : formFields) AddSetValue(field.name, field.caption, field.longText);
}

void CImmobilie::AddSetValue(std::string fieldName, std::string caption, int longText) {
    SetValues.push_back({std::move(fieldName), std::move(caption), longText});
}

// The property itself is the comparison, through its `operator()`. The algorithm takes its
// comparison by value, so `std::cref` is needed to pass a reference in place of a copy of the
// property. The registration order is lost afterwards.
void CImmobilie::SortSetValuesByName() {
    std::ranges::sort(SetValues, std::cref(*this));
}

// Orders by the name shown in the form, which is the caption or else the column's name. The
// comparison goes by character codes, not by German rules: capitals precede small letters, so
// "Zuschuss aus KfW" comes before "einmalige Kosten steuerneutral".
bool CImmobilie::operator()(const CSetValue& a, const CSetValue& b) const {
    return a.GetName() < b.GetName();
}

// Searches by column name, not by caption, and returns a copy, so changes to it do not reach the
// list. An unknown name gives an entry whose `FieldName` is empty.
CSetValue CImmobilie::GetSetValueByFieldName(std::string_view name) const {
    const auto found = std::ranges::find(SetValues, name, &CSetValue::FieldName);
    return found == SetValues.end() ? CSetValue() : *found;
}
