/*
 * Lists the names of the values of a property, a loan and a buyer, each with the Kind that tells
 * RandomValues what a sensible value for it looks like. Names builds the three lists during static
 * initialisation, and they stay constant afterwards; a static object in another source file must
 * not count on finding them filled. RandomCaller::SetValues takes such a list together with a
 * chance for each name and two setters, one for numbers and one for texts.
 */
#include "tests/system/value_names.h"

#include <sstream>
#include <utility>

namespace {

// Splits the words of each group at white space and gives every word the kind of its group. Order,
// spelling and case are kept, repeated names are not merged, and a group without words adds
// nothing.
std::vector<ValueName> Names(std::initializer_list<std::pair<Kind, const char*>> groups) {
    std::vector<ValueName> names;
    for (const auto& [kind, list] : groups) {
        std::istringstream words(list);
        for (std::string name; words >> name;) names.push_back({name, kind});
    }
    return names;
}

}  // namespace

// Adjacent literals are joined without a gap, so each piece that another follows must end in a
// space. Without it "MindesteigenkapitalProzent " and "IndexKosten" would become one name. The
// kind sets the range and nothing ties values together: BzAnteil1 to BzAnteil7 are shares of 0 to
// 100 each, so sensible ones can add up to anything from 0 to 700.
const std::vector<ValueName> propertyNames = Names({
    {Kind::Amount,
     "Verwaltung VerwaltungSE VerwaltungSO KpGrund KpNeubau KpAltbau KpAussenanlagen KpNeubauGewerbe KpGarage Kueche "
     "KpStellplatz Sanierung Denkmal ZusatzKosten ZusatzKostenMtl BauzeitzinsenBetrag IF_EinmaligeEinzahlung "
     "IF_MonatlicheEinzahlungen NKErhaltungsaufwand WDZuschuss RAPLvBeitragMtl"},
    {Kind::Area, "Wohnflaeche Grundflaeche FlaecheSelbstgenutzt DenkmalzuschussProQm FoerdermittelerstattungProQm"},
    {Kind::Percent,
     "Instandhaltung KuecheProzent BauzeitzinsenProzent NotarProzent MaklerProzent GwStPrz MindesteigenkapitalProzent "
     "IndexKosten IndexObjektwert IF_Augabeaufschlag BarwertAb RAPRenteZinssatz RAPRenteAusgabeaufschlag "
     "RAPLiqZinssatz RAPLiqAusgabeaufschlag"},
    {Kind::Share,
     "BauzeitzinsenProzent1 BauzeitzinsenProzent2 BauzeitzinsenProzent3 BzAnteil1 BzAnteil2 BzAnteil3 BzAnteil4 "
     "BzAnteil5 BzAnteil6 BzAnteil7"},
    {Kind::Switch,
     "KuecheKP Denkmalzuschuss Mietpoolhinweis BauzeitzinsenFinanzieren InvZulG3 InvZulG3a Betriebsvermoegen "
     "Foerdergebiet GwStBerlin KPzusammenfassen IF_Automatik IF_AbzglEigenkapital IF_GesonderteEinzahlungen "
     "IF_UeberschuesseEinzahlen IF_UnterdeckungAusgleichen IF_Verwendung IF_Ende bFoerdermittelerstattung noLine "
     "InstandhaltungskostenAbsetzen WerterhaltInflationsbedingt OhneErtragsrechnung RenditeInDenkmal "
     "TilgungsanteilDrucken AufwandNachTilgungInKurzbetrachtung DivadiDrucken DivadiBedingungenDrucken "
     "GrafikGewinnentwicklungDrucken GrafikZinsenTilgungDrucken GrafikSteuerlicherVergleichDrucken "
     "GrafikMietentwicklungDrucken GrafikGesamtaufwandDrucken GrafikRestschuldDrucken"},
    {Kind::Code, "ZinsUndTilgung NutzenUndLasten BauzeitzinsenArt GrunderwerbsteuerAuf"},
    {Kind::Count, "MietgarantieMonate AnzahlGarage AnzahlStellplatz KuecheAfAJahre IDXPic"},
    {Kind::Year,
     "ZusatzKostenMtlJahr Baujahr JahrBauantrag MietgarantieJahr KuecheAfAabJahr IndexKostenAbJahr FolgejahrVon "
     "FolgejahrBis TabellenVon TabellenBis IF_MtlEinzAbJahr IF_Endjahr KaufJahr NotarJahr FertigstellungJahr "
     "BezugJahr"},
    {Kind::Month, "KuecheAfAabMonat IF_MtlEinzAbMonat KaufMonat NotarMonat FertigstellungMonat BezugMonat"},
    {Kind::Day, "KaufTag NotarTag Fertigstellungtag BezugTag"},
    {Kind::Text,
     "BezGarageSingular BezGaragePlural BezStellplatzSingular BezStellplatzPlural MietgarantieText "
     "Finanzierungsvorschlag Finanzierung BankgebBez KuecheBezeichnung Vermittler Bezeichnung Einheit Zusatztext "
     "ZusatzKostenText ZusatzKostenMtlText Zusatzhinweis Kaufvertragsdaten Strasse TextVerwaltung TextVerwaltungSO Plz "
     "Ort IF_Bezeichnung BerechnungsNummer Text_Wertsteigerung Maklerbezeichnung TextKostenzuschuss "
     "SanierungsBezeichnung RAPLvBezeichnung RAPHinweise RAPLiqName GrafikGewinnentwicklungTitel "
     "GrafikGewinnentwicklungText GrafikZinsenTilgungTitel GrafikZinsenTilgungText GrafikSteuerlicherVergleichTitel "
     "GrafikSteuerlicherVergleichText GrafikMietentwicklungTitel GrafikMietentwicklungText GrafikGesamtaufwandTitel "
     "GrafikGesamtaufwandText GrafikRestschuldTitel GrafikRestschuldText"},
    {Kind::Date,
     "Notar Kauf Fertigstellung Bezug BzFaelligkeit1 BzFaelligkeit2 BzFaelligkeit3 BzFaelligkeit4 BzFaelligkeit5 "
     "BzFaelligkeit6 BzFaelligkeit7"},
});

// A name moved to another group gets other numbers: Tilgungsart as a Code is sensibly 0 to 4, but
// as a Share it would be 0, 10, 20 and so on up to 100.
const std::vector<ValueName> loanNames = Names({
    {Kind::Amount, "Brutto Beitrag BeitragNeu Ablaufleistung"},
    {Kind::Percent,
     "NominalProzent ZinsNfProzent EffektivProzent TilgungProzent DisagioProzent BearbeitungProzent BeitragIndex "
     "BeitragNeuIndex"},
    {Kind::Code, "Tilgungsart"},
    {Kind::Count, "Festschreibung"},
    {Kind::Year, "BeitragNeuAbJahr AblaufJahr"},
    {Kind::Month, "BeitragNeuAbMonat AblaufMonat"},
    {Kind::Text, "LVText"},
});

// Sensible texts come from one pool whatever the name, so Plz may get "Frau" as easily as "04229".
// Strasse, Plz and Ort are also property names, so a change to them here leaves the other list as
// it is.
const std::vector<ValueName> buyerNames = Names({
    {Kind::Share, "Anteil Steuerprogression"},
    {Kind::Code, "Kinder Familienstand"},
    {Kind::Switch, "EigenheimzulageFaehig"},
    {Kind::Year, "GeburtsJahr"},
    {Kind::Month, "GeburtsMonat"},
    {Kind::Day, "GeburtsTag"},
    {Kind::Text, "Anrede Titel Vorname Name Strasse Plz Ort"},
});
