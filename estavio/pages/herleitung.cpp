/*
 * Derives line by line how the price of each building part leads to its depreciation base. `Alle`
 * calls one method per part, in print order. Each opens an entry with `Begin`, and the `Add`
 * methods then append to the newest entry, so none of them may run before `Begin`. The lines are
 * not added up here: the result comes from the property, so a new component in its calculation
 * needs a line here as well.
 */
#include "estavio/pages/herleitung.h"

#include "estavio/pages/kostenposten.h"
#include "estavio/property/immobilie.h"

namespace {

constexpr const char* notarOhneKapitalbeschaffung = "Notar- und Gerichtskosten ohne Kapitalbeschaffungskosten";
// With `Foerdergebiet` set, `Denkmal` uses this title too. Two entries can then have the same
// heading, so a title does not identify an entry.
constexpr const char* sanierungstitel = "Abschreibung der Sanierungskosten";

/// A new building that was applied for from this year on is written off in equal amounts.
constexpr int ersteLineareNeubauAfA = 2006;

/// Collects the derivations of a property, line by line.
class Herleiter {
public:
    Herleiter(CImmobilie& immobilie, Berichtsform form) : immo_(immobilie), html_(form == Berichtsform::Html) {}

    // Can be called once per object, since the collected entries are moved out at the end.
    std::vector<Herleitung> Alle() {
        // An owner-occupier writes off only the outdoor facilities and the listed building.
        const bool vermietet = !immo_.Selbstnutzer();
        if (vermietet) {
            Altbau();
            Neubau();
            SonderAfA();
            if (!html_) Gewerbeneubau();
        }
        Aussenanlagen();
        if (vermietet) Sanierung();
        Denkmal();
        if (vermietet) Erhaltungsaufwand();
        // Entries are built first and judged afterwards: a base of 0 removes the whole entry, even
        // if it has collected lines.
        std::erase_if(alle_, [](const Herleitung& herleitung) { return herleitung.ergebnis.betrag == 0; });
        return std::move(alle_);
    }

private:
    void Altbau() {
        Begin("lineare Abschreibung", immo_.BemessungsgrundlageAltbau());
        AddPreis(Gebaeudeteil::Altbau, "Kaufpreis Altbausubstanz" + Stellplaetze(CImmobilie::ZumAltbau));
        AddNebenkosten(Gebaeudeteil::Altbau, "Altbausubstanz", notarOhneKapitalbeschaffung);
        AddKostenzuschuss("Kostenzuschuss", immo_.AltbauZuschuss());
        Add("./. " + Foerderprogramm("Altbausubstanz"), immo_.AltbauFGMZuschuss());
    }

    void Neubau() {
        // A year of 0 means that no application is recorded, and the year of purchase takes its
        // place. With 0 and a purchase in 2007 the test sees 2007, so the title says linear unless
        // `MitDegressiverAfA` holds. The choice affects the title alone; the base and the lines
        // are the same either way.
        const int antrag = immo_.JahrBauantrag != 0 ? immo_.JahrBauantrag : immo_.Kauf.Jahr;
        const bool linear = !immo_.MitDegressiverAfA() && antrag >= ersteLineareNeubauAfA;
        Begin(linear ? "lineare Neubauabschreibung" : "degressive Abschreibung", immo_.BemessungsgrundlageNeubau());
        AddNeubaupreis("");
        AddNebenkosten(Gebaeudeteil::Neubau, "Gebäudekosten", notarOhneKapitalbeschaffung);
        AddNeubauzuschuesse();
    }

    void SonderAfA() {
        Begin("Sonderabschreibung Neubau, §7b EStG", immo_.BemessungsgrundlageNeubau7b());
        // The limit per square metre is added to the text of the result line, which `Begin` has
        // just created.
        alle_.back().ergebnis.text +=
            " (maximal EUR " + immo_.Neubau7bHoechstbetragProQm().Text(CMoney::Dashes) + "/m²)";
        // An area of 0 gives a price of 0 per square metre instead of a division by zero. A price
        // of 300,000 for 100 m² gives 3,000.
        const CMoney proQm = immo_.Wohnflaeche != 0 ? immo_.NeubauKaufpreis() / immo_.Wohnflaeche : 0;
        AddNeubaupreis(" (" + proQm.Text(CMoney::Dashes) + " EUR/m²)");
        // The special depreciation is taken on the costs as the straight line counts them, fees included.
        AddNebenkosten(Gebaeudeteil::Neubau, "Gebäudekosten", notarOhneKapitalbeschaffung);
        AddNeubauzuschuesse();
    }

    void Gewerbeneubau() {
        Begin("Gewerbeneubauabschreibung", immo_.BemessungsgrundlageNeubauGewerbe());
        AddPreis(Gebaeudeteil::NeubauGewerbe, "Herstellungskosten gewerblicher Neubau");
        AddNebenkosten(Gebaeudeteil::NeubauGewerbe, "Gebäudekosten", notarOhneKapitalbeschaffung);
    }

    void Aussenanlagen() {
        Begin("Aussenanlagen", immo_.BemessungsgrundlageAussenanlagen());
        AddPreis(Gebaeudeteil::Aussenanlagen, "Kaufpreis Aussenanlagen");
        AddNebenkosten(Gebaeudeteil::Aussenanlagen, "Aussenanlagen", notarOhneKapitalbeschaffung);
    }

    void Sanierung() {
        const std::string name = html_ ? "Sanierungkosten" : "Sanierungskosten";
        Begin(sanierungstitel, immo_.BemessungsgrundlageSanierung());
        AddPreis(Gebaeudeteil::Sanierung, name);
        AddNebenkosten(Gebaeudeteil::Sanierung, name, Notaranteil(name));
    }

    void Denkmal() {
        // In a `Foerdergebiet` the same building part is presented as renovation, so the name and
        // the title change while the base and the amounts still come from the `Denkmal` part.
        const bool gebiet = immo_.Foerdergebiet;
        const std::string name = gebiet ? "Sanierungskosten" : "Denkmalschutzkosten";
        Begin(gebiet ? sanierungstitel : "Abschreibung der Denkmalschutzkosten", immo_.BemessungsgrundlageDenkmal());
        // Parking spaces are mentioned here only if `GaragenNach7H` holds, in addition to the
        // tests in `Stellplaetze`.
        AddPreis(Gebaeudeteil::Denkmal, immo_.GaragenNach7H() ? name + Stellplaetze(CImmobilie::ZumDenkmal) : name);
        AddNebenkosten(Gebaeudeteil::Denkmal, name, Notaranteil(name));
        AddKostenzuschuss("Sanierungskostenzuschuss", immo_.DenkmalZuschuss());
        Add((html_ && !gebiet ? "" : "./. ") + Foerderprogramm(name), immo_.DenkmalFGMZuschuss());
        Add("./. Zuschuss aus KfW-Förderprogramm", immo_.WdZuschuss(0));
    }

    void Erhaltungsaufwand() {
        const std::string name = "Erhaltungsaufwand";
        Begin("Abschreibung des Erhaltungsaufwands", immo_.BemessungsgrundlageErhaltungsaufwand());
        Add(name, immo_.ErhaltungsaufwandKaufpreis());
        AddNebenkosten(Gebaeudeteil::Erhaltungsaufwand, name, Notaranteil(name));
    }

    // The base is stored as the result at once; the lines that follow do not change it.
    void Begin(const std::string& wofuer, const CMoney& basis) {
        alle_.push_back({"Bemessungsgrundlage für " + wofuer, {}, {"Bemessungsgrundlage", basis}});
    }

    /// A line of 0 is left out, in either form.
    void Add(const std::string& text, const CMoney& betrag) {
        // Only an amount of exactly 0 is skipped; a negative one is still printed.
        if (betrag != 0) alle_.back().posten.push_back({text, betrag});
    }

    // The price appears gross, with the tax as a deduction below it. A gross price of 119,000 with
    // 19,000 tax gives two lines that leave 100,000.
    void AddPreis(Gebaeudeteil teil, const std::string& text) {
        const Anschaffungskosten kosten = immo_.Anschaffung(teil);
        Add(text, kosten.brutto);
        Add("./. Mehrwertsteuer", kosten.MwSt());
    }

    // The caption for the notary is passed in because the parts differ: some use the fixed text
    // without financing costs, others name the part through `Notaranteil`.
    void AddNebenkosten(Gebaeudeteil teil, const std::string& name, const std::string& notar) {
        const Anschaffungskosten kosten = immo_.Anschaffung(teil);
        Add("auf " + name + " entfallende Grunderwerbsteuer", kosten.grunderwerbsteuer);
        Add(notar, kosten.notar);
        Add(immo_.Maklerbezeichnung + " (anteilig)", kosten.makler);
    }

    /// Without a caption in the settings the PDF says "Kostenzuschuss" for every part.
    void AddKostenzuschuss(const char* imHtml, const CMoney& betrag) {
        Add(kostenposten::Zuschuss(immo_, html_ ? imHtml : "Kostenzuschuss", betrag).text, betrag);
    }

    // The regular and the special depreciation of a new building share these lines; `zusatz` lets
    // the latter insert its price per square metre.
    void AddNeubaupreis(const std::string& zusatz) {
        AddPreis(Gebaeudeteil::Neubau, "Herstellungskosten Neubau" + zusatz + Stellplaetze(CImmobilie::ZumNeubau));
        Add("./. Fördermittelerstattung", immo_.Foerdermittelerstattung(0));
    }

    void AddNeubauzuschuesse() {
        AddKostenzuschuss("Herstellungskostenzuschuss", immo_.NeubauZuschuss());
        Add("./. " + Foerderprogramm("Gebäudekosten"), immo_.NeubauFGMZuschuss());
    }

    // The note goes to the part that the garages are assigned to. With two garages assigned to the
    // new building, both of its derivations carry it and the old building's does not.
    std::string Stellplaetze(CImmobilie::Garagenzuordnung zuordnung) const {
        const bool vorhanden = long{immo_.AnzahlGarage} + immo_.AnzahlStellplatz > 0;
        return vorhanden && immo_.GaragenZuordnung() == zuordnung ? " inkl. Stellplätze" : "";
    }

    static std::string Notaranteil(const std::string& name) {
        return "auf " + name + " entfallende Notar- und Gerichtskosten";
    }

    static std::string Foerderprogramm(const std::string& name) {
        return "auf " + name + " entfallender Zuschuss aus Förderprogramm gebundener Mietwohnraum";
    }

    CImmobilie& immo_;
    bool html_;
    std::vector<Herleitung> alle_;
};

}  // namespace

std::vector<Herleitung> Herleitungen(CImmobilie& immobilie, Berichtsform form) {
    return Herleiter(immobilie, form).Alle();
}
