#include "estavio/pages/jahresgrafik.h"

#include <algorithm>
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

bool ZeigtWerte(const CDiagramm& daten) {
    const auto null = [](const CDiagrammWert& wert) { return wert.Wert == 0; };
    return !std::ranges::all_of(daten.Reihe1, null) || !std::ranges::all_of(daten.Reihe2, null);
}

/// The first year of a trend: the year after the first with a value, which may be a short one. The size of the
/// series where there is no such year.
std::size_t Trendbeginn(const std::vector<CDiagrammWert>& reihe) {
    const auto erstes = std::ranges::find_if(reihe, [](const CDiagrammWert& wert) { return wert.Wert != 0; });
    return erstes == reihe.end() ? reihe.size() : static_cast<std::size_t>(erstes - reihe.begin()) + 1;
}

/// The series rises from the first year of its trend to its last.
bool Steigt(const std::vector<CDiagrammWert>& reihe) {
    const std::size_t beginn = Trendbeginn(reihe);
    return beginn + 1 < reihe.size() && reihe.back().Wert > reihe[beginn].Wert;
}

/// Rent and costs both rise.
bool BeideSteigen(const CDiagramm& daten) {
    return Steigt(daten.Reihe1) && Steigt(daten.Reihe2);
}

/// From the first rent on, the rent stays above the costs and draws away from them.
bool KluftWaechst(const CDiagramm& daten) {
    const std::vector<CDiagrammWert>&kosten = daten.Reihe1, &miete = daten.Reihe2;
    const auto kluft = [&](std::size_t jahr) { return miete[jahr].Wert - kosten[jahr].Wert; };
    const std::size_t beginn = Trendbeginn(miete);
    if (beginn + 1 >= miete.size()) return false;
    for (std::size_t jahr = beginn - 1; jahr < miete.size(); ++jahr)
        if (kluft(jahr) <= 0) return false;
    return kluft(miete.size() - 1) > kluft(beginn);
}

/// The outlay stands above the value in the first year.
bool AufwandAnfangsHoeher(const CDiagramm& daten) {
    return !daten.Reihe1.empty() && daten.Reihe1.front().Wert > daten.Reihe2.front().Wert;
}

/// The value passes the outlay in a later year.
bool WertUeberholtAufwand(const CDiagramm& daten) {
    for (std::size_t i = 1; i < daten.Reihe2.size(); ++i)
        if (daten.Reihe2[i].Wert > daten.Reihe1[i].Wert) return true;
    return false;
}

/// A sentence of a built-in explanation that says how the figures run, and what must hold for it to stand.
struct Aussage {
    int index;
    const char* satz;
    bool (*gilt)(const CDiagramm& daten);
};

const Aussage aussagen[] = {
    {CImmobilie::ChartMietentwicklung,
     "Das Diagramm verdeutlicht den Vorteil kontinuierlich steigender Mieteinnahmen im Vergleich zu den ebenfalls "
     "steigenden Kosten für Instandhaltung und Verwaltung.",
     BeideSteigen},
    {CImmobilie::ChartMietentwicklung,
     "Da die Mieteinnahmen die Kosten übersteigen, wird die Kluft zwischen Miete und Kosten mit der Zeit größer.",
     KluftWaechst},
    {CImmobilie::ChartGesamtaufwand,
     "Der Gesamtaufwand liegt anfangs um die mit dem Erwerb der Immobilien anfallenden Nebenkosten (zum Beispiel "
     "3,5 &#x25; Grunderwerbsteuer, Disagio, etc.) höher.",
     AufwandAnfangsHoeher},
    {CImmobilie::ChartGesamtaufwand,
     "Durch Wertsteigerungen / Werterhalt liegt der Objektwert nach wenigen Jahren über dem ursprünglichen "
     "Gesamtaufwand.",
     WertUeberholtAufwand},
};

/// `text` without the lines that the chart's own values contradict.
std::string OhneWiderlegtes(const std::string& text, int index, const CDiagramm& daten) {
    std::string geprueft;
    for (std::size_t anfang = 0; anfang <= text.size();) {
        std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) ende = text.size();
        const std::string zeile = text.substr(anfang, ende - anfang);
        const bool widerlegt = std::ranges::any_of(aussagen, [&](const Aussage& aussage) {
            return aussage.index == index && zeile == aussage.satz && !aussage.gilt(daten);
        });
        if (!widerlegt) geprueft += (geprueft.empty() ? "" : "\r\n") + zeile;
        anfang = ende + 2;
    }
    return geprueft;
}

}  // namespace

std::vector<Jahresgrafik> Jahresgrafik::Gewaehlte(CImmobilie& immobilie) {
    immobilie.InvestmentfondsKalkulieren();
    immobilie.SteuerBerechnenBis(immobilie.GetTabellenBis());

    // A chart without a value would be a bare frame: it is left out with its text.
    std::vector<Jahresgrafik> grafiken;
    for (int index = 0; index < CImmobilie::ChartCount; ++index)
        if (immobilie.Grafik(index).Drucken)
            if (Jahresgrafik grafik(immobilie, index); ZeigtWerte(grafik.Daten()))
                grafiken.push_back(std::move(grafik));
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
    text_ = OhneWiderlegtes(text_, index, daten);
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
