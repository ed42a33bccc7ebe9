#include "estavio/pages/jahresgrafik.h"

#include <utility>
#include <vector>

#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"

namespace {

constexpr int rot = 0xFF0000;
constexpr int blau = 0x6666FF;
constexpr int gruen = 0x00FF00;
constexpr int dunkelgruen = 0x006600;
constexpr int gelb = 0xF0F000;

/// No more bars than these can be told apart, and only a mistyped year asks for them.
constexpr int maxJahre = 150;

struct Werte {
    CMoney reihe1;
    CMoney reihe2;
};

int ErstesJahr(const CImmobilie& immobilie) {
    return immobilie.DatumFuer(immobilie.ZinsUndTilgung).Jahr;
}

/// What has been paid into the repayment vehicles, until the last of them has repaid its loan.
CMoney AngesparteBeitraege(CImmobilie& immobilie, int jahr) {
    if (jahr >= immobilie.GetMaxJahrLvTilgung()) return 0;
    return SummeDerJahre(ErstesJahr(immobilie), jahr, [&](int vorjahr) { return immobilie.sumBeitrag(vorjahr); });
}

using Reihe = std::vector<Werte>;

/// The profit of each year rests on the outlay of all years before it, which is added up once for the whole chart.
Reihe Gewinn(CImmobilie& immobilie, int von, int bis) {
    Reihe reihe;
    for (const CMoney& gewinn : immobilie.GewinnVerlustJahre(von, bis)) reihe.push_back({gewinn, 0});
    return reihe;
}

/// What the year costs in the loans: a fund that will repay one counts with the year's deposit, as a repayment does.
Werte ZinsenUndTilgung(CImmobilie& immobilie, int jahr) {
    return {immobilie.sumZinsen(jahr), immobilie.sumTilgung(jahr) + immobilie.InvestmentfondsEinzahlung(jahr) +
                                           AngesparteBeitraege(immobilie, jahr)};
}

Werte SteuerOhneUndMitImmobilie(CImmobilie& immobilie, int jahr) {
    return {immobilie.sumSteuern(jahr), immobilie.sumNeuSteuern(jahr)};
}

Werte KostenUndMiete(CImmobilie& immobilie, int jahr) {
    return {immobilie.Instandhaltungskosten(jahr) + immobilie.Verwaltungskosten(jahr), immobilie.Mieteinnahmen(jahr)};
}

Werte GesamtaufwandUndWert(CImmobilie& immobilie, int jahr) {
    return {immobilie.Gesamtaufwand(), immobilie.Objektwert(jahr)};
}

/// The debt is shown less the savings that will repay it.
Werte RestschuldUndWert(CImmobilie& immobilie, int jahr) {
    CInvestmentfonds& fonds = immobilie.Investmentfonds;
    CMoney restschuld = immobilie.sumRestschuld(jahr);
    if (immobilie.IF_Verwendung == CImmobilie::FondsTilgt && jahr < fonds.Fondsende.Jahr)
        restschuld -= fonds.GetStand(jahr);
    return {restschuld - AngesparteBeitraege(immobilie, jahr), immobilie.Objektwert(jahr)};
}

/// A chart whose values of a year need no other year.
template <Werte (*werte)(CImmobilie&, int jahr)>
Reihe JahrFuerJahr(CImmobilie& immobilie, int von, int bis) {
    Reihe reihe;
    for (int jahr : Jahre(von, bis)) reihe.push_back(werte(immobilie, jahr));
    return reihe;
}

template <class Art>
Jahresgrafik::Diagramm Als() {
    return Art();
}

struct Bauplan {
    const char* datei;
    Jahresgrafik::Diagramm (*diagramm)();
    /// The values of the years from `von` to `bis`, in ascending order.
    Reihe (*werte)(CImmobilie&, int von, int bis);
    int farbe1;
    int farbe2;
};

constexpr Bauplan bauplaene[CImmobilie::ChartCount] = {
    {"GewinnVerlust.png", Als<CBalkenDiagramm>, Gewinn, blau, rot},
    {"ZinsenTilgung.png", Als<CFlaechenDiagramm3D>, JahrFuerJahr<ZinsenUndTilgung>, rot, blau},
    {"SteuerlicherVergleich.png", Als<CFlaechenDiagramm>, JahrFuerJahr<SteuerOhneUndMitImmobilie>, rot, dunkelgruen},
    {"MietUndKostenentwicklung.png", Als<CDoppelBalkenDiagramm>, JahrFuerJahr<KostenUndMiete>, rot, gruen},
    {"GesamtaufwandWertentwicklung.png", Als<CDoppelBalkenDiagramm>, JahrFuerJahr<GesamtaufwandUndWert>, gelb, blau},
    {"RestschuldWertentwicklung.png", Als<CDoppelBalkenDiagramm>, JahrFuerJahr<RestschuldUndWert>, rot, gruen},
};

}  // namespace

std::vector<Jahresgrafik> Jahresgrafik::Gewaehlte(CImmobilie& immobilie) {
    immobilie.InvestmentfondsKalkulieren();
    immobilie.SteuerBerechnenBis(immobilie.GetTabellenBis());

    std::vector<Jahresgrafik> grafiken;
    for (int index = 0; index < CImmobilie::ChartCount; ++index)
        if (immobilie.Grafik(index).Drucken) grafiken.push_back(Jahresgrafik(immobilie, index));
    return grafiken;
}

Jahresgrafik::Jahresgrafik(CImmobilie& immobilie, int index)
    : index_(index),
      titel_(immobilie.Grafik(index).Titel),
      text_(immobilie.Grafik(index).Text),
      diagramm_(bauplaene[index].diagramm()) {
    const Bauplan& plan = bauplaene[index];
    CDiagramm& daten = Daten();
    daten.Farbe1 = plan.farbe1;
    daten.Farbe2 = plan.farbe2;
    const auto jahre = Jahre(ErstesJahr(immobilie), immobilie.GetTabellenBis()) | std::views::take(maxJahre);
    if (jahre.empty()) return;
    for (const Werte& werte : plan.werte(immobilie, jahre.front(), jahre.back())) {
        daten.AddWert({werte.reihe1.Value()}, 1);
        daten.AddWert({werte.reihe2.Value()}, 2);
    }
}

std::string Jahresgrafik::Text(std::string_view zeilenende) const {
    return Replaced(Replaced(text_, "\n", ""), "\r", zeilenende);
}

CDiagramm& Jahresgrafik::Daten() {
    return std::visit([](CDiagramm& daten) -> CDiagramm& { return daten; }, diagramm_);
}

std::string Jahresgrafik::Speichern(const std::string& ordner) {
    return Speichern(ordner, charts::Render(DateiEntwurf(ordner)));
}

MemBlock Jahresgrafik::AlsJpeg() {
    return AlsJpeg(charts::Render(JpegEntwurf()));
}

std::string Jahresgrafik::Pfad(const std::string& ordner) const {
    return ordner.empty() ? "" : ordner + bauplaene[index_].datei;
}

charts::Drawing Jahresgrafik::DateiEntwurf(const std::string& ordner) {
    // The empty first line keeps the title off the raised rim.
    Daten().Titel = "\n" + titel_;
    return Entwurf(Pfad(ordner).c_str(), false);
}

std::string Jahresgrafik::Speichern(const std::string& ordner, std::string bild) {
    const std::string pfad = Pfad(ordner);
    return CDiagramm::Schreiben(bild, pfad.c_str()) ? pfad : "";
}

charts::Drawing Jahresgrafik::JpegEntwurf() {
    Daten().Titel.clear();
    return Entwurf(nullptr, true);
}

MemBlock Jahresgrafik::AlsJpeg(std::string bild) {
    return Daten().Ablegen(std::move(bild), nullptr, true);
}

charts::Drawing Jahresgrafik::Entwurf(const char* datei, bool pdf) {
    return std::visit([&](auto& diagramm) { return diagramm.Entwurf(diagramm.Art(), datei, pdf); }, diagramm_);
}
