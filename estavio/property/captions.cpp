#include <cmath>

#include "estavio/property/immobilie.h"
#include "estavio/property/own_or.h"
#include "estavio/tax/monate.h"

namespace {

struct UseCaptions {
    const char* flaeche;
    const char* immobilie;
    const char* wohnung;
};

UseCaptions CaptionsOf(const CImmobilie& immo) {
    if (immo.KpNeubauGewerbe == 0) return {"Wohnfläche", "Wohnimmobilie", "Wohnung"};
    if (immo.KpNeubau + immo.KpAltbau + immo.Sanierungskosten() != 0)
        return {"Wohn- / Nutzfläche", "Immobilie", "Gebäude"};
    return {"Nutzfläche", "Gewerbeimmobilie", "Gebäude"};
}

std::string FillIfEmpty(std::string& column, const char* standard) {
    return column = OwnOr(column, standard);
}

/// Adds to a list whose items are separated by commas; an empty item is left out.
void AppendItem(std::string& list, const std::string& item) {
    if (!list.empty() && !item.empty()) list += ", ";
    list += item;
}

std::string Counted(int count, const std::string& singular, const std::string& plural) {
    return count == 0 ? "" : std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string ParkingText(const CImmobilie& immo, int garagen, int stellplaetze) {
    std::string text = Counted(garagen, immo.BezGarageS(), immo.BezGarageP());
    AppendItem(text, Counted(stellplaetze, immo.BezStellplatzS(), immo.BezStellplatzP()));
    return text;
}

std::string AfALine(const std::string& bezeichnung, const CMoney& prozent, const CMoney& betrag, int monate) {
    return Format("AfA für %s, %s &#x25; auf EUR %s, %s", bezeichnung.c_str(), prozent.Text().c_str(),
                  betrag.Text(CMoney::Dashes).c_str(), MonateText(monate).c_str());
}

}  // namespace

const char* CImmobilie::WohnflaecheTxt() const {
    return CaptionsOf(*this).flaeche;
}

const char* CImmobilie::WohnImmobilieTxt() const {
    return CaptionsOf(*this).immobilie;
}

const char* CImmobilie::WohnungTxt() const {
    return CaptionsOf(*this).wohnung;
}

std::string CImmobilie::BezeichnungEinheit(const std::string& suffix) const {
    if (Bezeichnung.empty() || Einheit.empty()) return Bezeichnung + Einheit + suffix;
    return Bezeichnung + ", " + Einheit + suffix;
}

std::string CImmobilie::BezGarageS() const {
    return OwnOr(BezGarageSingular, "Garage");
}

std::string CImmobilie::BezGarageP() const {
    return OwnOr(BezGaragePlural, "Garagen");
}

std::string CImmobilie::BezStellplatzS() const {
    return OwnOr(BezStellplatzSingular, "Stellplatz");
}

std::string CImmobilie::BezStellplatzP() const {
    return OwnOr(BezStellplatzPlural, "Stellplätze");
}

std::string CImmobilie::TextSpalteVerwaltung() const {
    return OwnOr(TextVerwaltung, "Verwaltung");
}

std::string CImmobilie::TextGaragen() const {
    return ParkingText(*this, AnzahlGarage, 0);
}

std::string CImmobilie::TextStellplaetze() const {
    return ParkingText(*this, 0, AnzahlStellplatz);
}

std::string CImmobilie::TextGaragenStellplaetze() const {
    return ParkingText(*this, AnzahlGarage, AnzahlStellplatz);
}

std::string CImmobilie::TextGaragenStellplaetzeVermietet() {
    return ParkingText(*this, GetAnzahlGarageVermietet(), GetAnzahlStellplatzVermietet());
}

std::string CImmobilie::TextGaragenStellplaetzeSelbstgenutzt() {
    return ParkingText(*this, GetAnzahlGarageSelbstgenutzt(), GetAnzahlStellplatzSelbstgenutzt());
}

std::string CImmobilie::AfAKuecheText(int jahr) {
    const int monate = KuecheAfAMonate(jahr);
    return AfALine(KuecheBezeichnung, KuecheAfAProzent(), GetKueche(), monate);
}

std::string CImmobilie::AfAMoebelText(int jahr) {
    const int monate = MoebelAfAMonate(jahr);
    return AfALine(MoebelBezeichnung, MoebelAfAProzent(), GetMoebel(), monate);
}

std::string CImmobilie::BankGebBez() {
    return FillIfEmpty(BankgebBez, "Bankbearbeitungsgebühren");
}

std::string CImmobilie::MietGarantieText() {
    return FillIfEmpty(MietgarantieText, "Mietgarantiegebühr");
}

std::string CImmobilie::MietpoolText() {
    return Mietpoolhinweis ? "" : MietGarantieText();
}

std::string CImmobilie::AB_EinbaukuecheText1() {
    return FillIfEmpty(
        ABEinbaukuecheText1,
        "Hiermit erteilt/erteilen der/die Unterzeichnende(n) den Auftrag zur Planung und Einbau einer Küche in die "
        "oben genannte Eigentumswohnung inklusive der Installationsplanung für den Bauträger, dem Aufmaß vor Ort, der "
        "Koordination der Lieferung und Montage anhand des vorliegenden Grundrisses. Die Küche erhält Elektrogeräte "
        "von Bosch (Cerankochfeld, Elektroherd, Kühl-Gefrierschrank-Kombination, Dunstabzugshaube).");
}

std::string CImmobilie::AB_EinbaukuecheText2() {
    return FillIfEmpty(
        ABEinbaukuecheText2,
        "Die Dekor- und Griffauswahl erfolgt nach Standardausführung mit 2 Ausführungsvarianten (siehe Vorlage). Die "
        "Feinplanung erfolgt nach Aufmaß vor Ort ca. 3 Monate vor dem Abnahmetermin der Eigentumswohnung.");
}

CMoney CImmobilie::EkBetrag1() {
    return Eigenkapital() - EkBetrag2 - EkBetrag3;
}

std::string CImmobilie::ZusatztextEigenkapital() {
    if (EkBetrag2 + EkBetrag3 == 0) return "";
    std::string text;
    const auto add = [&](const std::string& caption, const CMoney& betrag) {
        if (betrag != 0) AppendItem(text, caption + " " + betrag.Text(CMoney::Dashes));
    };
    // Less than a euro is left over from sizing the loans.
    if (const CMoney rest = EkBetrag1(); std::abs(rest.Value()) > 0.9) add("Eigenkapital", rest);
    add(EkText2, EkBetrag2);
    add(EkText3, EkBetrag3);
    return text;
}
