/*
 * Produces the texts that a property prints from templates and notes. For the sheet with the
 * contract data, `SheetFields` collects pairs of placeholder and value from the buyers, the
 * property and the loans, and `KaufvertragsdatenText` puts them into the stored template. The
 * default template holds only lines to fill in by hand. `Zusatzhinweise` turns the property's own
 * note and the attached ones into HTML.
 */
#include <utility>

#include "estavio/financing/darlehen.h"
#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

namespace {

// A template can name "Erwerber1" and "Erwerber2", and "Darlehen1" to "Darlehen3". Placeholders
// with higher numbers are not replaced and stay visible in the text.
constexpr int buyersOnSheet = 2;
constexpr std::size_t loansOnSheet = 3;

/// Names of placeholders with their values, in the order of replacing.
using Fields = std::vector<std::pair<std::string, std::string>>;

Fields BuyerFields(CErwerber& erwerber) {
    CPerson& person = erwerber.Person;
    CAdresse& adresse = erwerber.Adresse;
    return {
        {"Anrede", person.Anrede},
        {"Nachname", person.Name},
        {"Vorname", person.Vorname},
        {"Geburtsname", person.Geburtsname},
        {"Geburtsort", person.Geburtsort},
        {"Beruf", person.Beruf},
        {"Geburtsdatum", person.Geburtsdatum.Text()},
        {"PLZ", adresse.Plz},
        {"Strasse", adresse.Strasse},
        {"Ort", adresse.Ort},
        {"Telefon", adresse.GetTelefon()},
        {"Telefax", adresse.GetTelefax()},
        {"Mobiltelefon", person.GetMobiltelefon()},
        {"Familienstand", erwerber.GetFamilienstand(0, 0)},
        {"Güterstand", erwerber.GetGueterstand()},
    };
}

Fields LoanFields(CDarlehen& darlehen) {
    return {{"Kreditinstitut", darlehen.Kreditinstitut}, {"Nettobetrag", darlehen.GetNettobetrag().Text()}};
}

// These names carry no number, unlike those of buyers and loans, and are used as they stand here.
Fields PropertyFields(CImmobilie& immo) {
    return {
        {"Objekt Bezeichnung", immo.Bezeichnung},
        {"Objekt Einheit", immo.Einheit},
        {"Objekt Zusatztext", immo.Zusatztext},
        {"Objekt Strasse", immo.Strasse},
        {"Objekt Plz", immo.Plz},
        {"Objekt Ort", immo.Ort},
        {"Objekt Garage/Stellplatz", immo.TextGaragenStellplaetze()},
        {"Notartermin", immo.Notar.Text()},
        {"Fertigstellung", immo.Fertigstellung.Text()},
        {"Kaufpreis Grundstück", immo.KpGrund.Text()},
        {"Kaufpreis Wohnung", immo.KaufpreisNurObjekt().Text()},
        {"Kaufpreis Garage/Stellplatz", CMoney(immo.KaufpreisGarage() + immo.KaufpreisStellplatz()).Text()},
        {"Kaufpreis Küche", immo.GetKueche().Text()},
        {"Kaufpreis Möbel", immo.GetMoebel().Text()},
        {"Kaufpreis Gesamt", CMoney(immo.KaufpreisObjekt() + immo.GetKueche() + immo.GetMoebel()).Text()},
    };
}

/// Appends the fields of a buyer or loan, their names led by `label`. Those of a missing child are empty.
template <class Child>
void AddChild(Fields& fields, const std::string& label, Child* child, Fields (*fieldsOf)(Child&)) {
    // Supplies the names when there is no child; its values are discarded. The placeholders of a
    // missing second buyer are thus still found and replaced by nothing.
    Child missing;
    for (const auto& [name, value] : fieldsOf(child ? *child : missing))
        fields.emplace_back(label + " " + name, child ? value : "");
}

// The order has an effect: a value that contains the placeholder of a later field gets it filled
// in, as when a buyer's text names «Objekt Ort».
Fields SheetFields(CImmobilie& immo) {
    Fields fields;
    for (int i = 0; i < buyersOnSheet; ++i)
        AddChild(fields, Format("Erwerber%d", i + 1), immo.Erwerber[i], BuyerFields);
    for (auto& field : PropertyFields(immo)) fields.push_back(std::move(field));
    for (std::size_t i = 0; i < loansOnSheet; ++i) {
        // The loans are checked against their number first, whereas `Erwerber` is indexed directly
        // and its result may be null.
        CDarlehen* darlehen = i < immo.Darlehen.size() ? immo.Darlehen[i].get() : nullptr;
        AddChild(fields, Format("Darlehen%zu", i + 1), darlehen, LoanFields);
    }
    return fields;
}

// The closing mark belongs to the search text, so a name never matches the beginning of a longer
// one.
std::string Placeholder(const std::string& name) {
    return "«" + name + "»";
}

std::string LineEnds(int count) {
    std::string text;
    while (count-- > 0) text += "\r\n";
    return text;
}

std::string SignatureLines(const char* signer) {
    return std::string(26, '_') + std::string(31, ' ') + std::string(28, '_') + LineEnds(1) +  //
           "Ort, Datum" + std::string(65, ' ') + signer;
}

// Leaves two empty lines between the caption and the line to write on.
std::string LineToFillIn(const char* caption) {
    return caption + LineEnds(3) + std::string(61, '_');
}

// The pair has to go first: "a\r\nb" then gives one break, while replacing the single characters
// first would give two.
std::string WithHtmlBreaks(std::string text) {
    Replace(text, "\r\n", "\n");
    Replace(text, "\r", "\n");
    Replace(text, "\n", "<BR>\n");
    return text;
}

}  // namespace

std::string CImmobilie::KaufvertragsdatenDefaultText() {
    return LineEnds(3) + SignatureLines("Unterschrift Kunde") +                //
           LineEnds(3) + LineToFillIn("Notariat / Notar / KV-Datum:") +        //
           LineEnds(3) + LineToFillIn("Finanzierungszusage liegt vor von:") +  //
           LineEnds(5) + SignatureLines("Unterschrift Kunde/ Vermittler");
}

// Works on a copy, so the stored template keeps its placeholders. The first pass fills in the
// values in order; the second removes known placeholders that remain. If a loan's bank were
// entered as «Erwerber1 Ort», that text would appear after its turn and be removed, not filled in.
std::string CImmobilie::KaufvertragsdatenText() {
    const Fields fields = SheetFields(*this);
    std::string text = Kaufvertragsdaten;
    for (const auto& [name, value] : fields) Replace(text, Placeholder(name), value);
    // A value may have brought in a placeholder whose turn was over.
    for (const auto& [name, value] : fields) Replace(text, Placeholder(name), "");
    return Trim(text);
}

std::string CImmobilie::Zusatzhinweise() const {
    std::string text;
    // With printing switched on, an empty note still yields one break.
    if (ZusatzhinweisDrucken) text = Zusatzhinweis.empty() ? "<BR>\n" : WithHtmlBreaks(Zusatzhinweis);
    // The attached notes do not depend on `ZusatzhinweisDrucken`. Two breaks set each apart from
    // what precedes it.
    for (const CTexte& hinweis : HinweisTexte) text += "<BR>\n<BR>\n" + WithHtmlBreaks(hinweis.Text);
    return text;
}
