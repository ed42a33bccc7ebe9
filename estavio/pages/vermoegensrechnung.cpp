/*
 * Works out the rows and sentences that show what a property has brought its buyers, and the yield
 * on the cash they put in. The row methods draw on the property and its closing balance, while the
 * form decides whether tax is shown apart and how texts are worded. For the yield, Verzinsung
 * gathers one payment per year and passes them to Kapitalverzinsung::Aus with the final value less
 * the debt. Aus searches for two rates and returns zeros where none can be stated. The sentence
 * methods then put the result into words.
 */
#include "estavio/pages/vermoegensrechnung.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "estavio/financing/zinssuche.h"
#include "estavio/pages/annahmen.h"
#include "estavio/pages/zahlentexte.h"
#include "estavio/property/immobilie.h"
#include "estavio/tax/jahre.h"
#include "shared/numeric.h"

namespace {

// The 18 in the text has to follow Hoechstwert. A mean of exactly 18 is still given as a number.
std::string GenannterSatz(const Kapitalverzinsung& verzinsung) {
    return verzinsung.UeberHoechstwert() ? "über 18 &#x25;" : Renditetext(verzinsung.Mittel());
}

}  // namespace

Kapitalverzinsung Kapitalverzinsung::Aus(const std::vector<double>& zahlungen, double endwert) {
    // A payment at the end of the last year earns nothing, so no rate would balance it.
    const auto eingezahlt = [](double zahlung) { return zahlung > 0; };
    // The test for empty has to come first, since end() - 1 is not valid on an empty vector.
    // Payments of {0, 0, 500} give no rate, {500, 0, 0} go on to the search.
    if (zahlungen.empty() || std::none_of(zahlungen.begin(), zahlungen.end() - 1, eingezahlt)) return {};

    CBarwertAnalyse analyse;
    analyse.Anfangsbetrag = endwert;
    for (double zahlung : zahlungen) analyse.AddZahlung(zahlung);
    const Kapitalverzinsung verzinsung{analyse.GetBarwert(0), analyse.GetBarwert(1)};

    const auto [kleiner, groesser] = std::minmax(verzinsung.vorschuessig, verzinsung.nachschuessig);
    // If even the smaller result is a mark other than ZinsUeber30, there is no rate. If the larger
    // one is ZinsUeber30, HoechsterSuchzins stands in as the least it can be: only when the mean
    // exceeds 18 even so does "über 18" hold, and the pair is kept.
    if (IstZinsmarke(kleiner) && kleiner != ZinsUeber30) return {};
    // That mark says no more than that its rate lies beyond the range of the search.
    if (groesser == ZinsUeber30 && !Kapitalverzinsung{kleiner, HoechsterSuchzins}.UeberHoechstwert()) return {};
    return verzinsung;
}

std::string Kapitalverzinsung::Satz() const {
    return fmt::format(
        "Die Verzinsung des in der Investitions- und Vermietungsphase eingesetzten Barkapitals beträgt nach Steuern "
        "{}.",
        GenannterSatz(*this));
}

std::string Kapitalverzinsung::SatzMitVertrautenKosten(const std::string& marke) const {
    return fmt::format(
        "Unter Berücksichtigung vertrauter Kosten{} beträgt die Verzinsung des eingesetzten Barkapitals nach Steuern "
        "{}.",
        marke, GenannterSatz(*this));
}

std::string Kapitalverzinsung::MethodenSatz(const std::string& marke) {
    return fmt::format(
        "Die Berechnung erfolgte nach der Methode der Internen Kapitalverzinsung. Hierbei wurden die sich aus dem "
        "beigefügten Finanzierungsvorschlag ergebenden Jahreswerte{} sowohl vorschüssig wie nachschüssig verzinst und "
        "der Mittelwert gebildet.",
        marke);
}

// Prints both rates as they stand, so it suits only a result that is not above Hoechstwert; beyond
// it, one of them may be a search mark.
std::string Kapitalverzinsung::EinzelwerteSatz() const {
    return fmt::format("Bei vor(nach)schüssiger Verzinsung ergibt sich ein Wert von {} ({}).",
                       Renditetext(vorschuessig), Renditetext(nachschuessig));
}

const char* const Vermoegensrechnung::FussnoteEigennutzung =
    "Der Geldwerte Vorteil durch eigene Nutzung der Immobilie wurde hierbei berücksichtigt.";

std::vector<Vermoegensrechnung::Zeile> Vermoegensrechnung::Zeilen() const {
    std::vector<Zeile> zeilen{Objektwert(), Restschuld()};
    const auto add = [&](const Zeile& zeile) {
        if (zeile.betrag != 0) zeilen.push_back(zeile);
    };
    add({"./. Eigenkapitaleinsatz in der Investitionsphase", bilanz_.eigenkapital});
    // The simple form leaves out both tax rows because Liquiditaet then keeps the tax saving
    // inside the outlay. Showing them as well would count it twice.
    if (form_ != PdfEinfach) add(SteuerImKaufjahr());
    add(Liquiditaet());
    if (form_ != PdfEinfach) add(SteuerDerFolgejahre());
    add({"Auszahlung aus dem Sparplan", immobilie_.InvestmentfondsAuszahlungAmEndeDerLaufzeit()});
    add({"Geldwerter Vorteil durch eigene Nutzung der Immobilie", bilanz_.eigennutzung});
    return zeilen;
}

Vermoegensrechnung::Zeile Vermoegensrechnung::Ergebnis() const {
    return {"Überschuss", bilanz_.Gewinn()};
}

Vermoegensrechnung::Zeile Vermoegensrechnung::Objektwert() const {
    const std::string annahme = form_ != Html && immobilie_.IndexObjektwert == 0
                                    ? " (ohne " + FehlendeWertentwicklung(immobilie_) + ")"
                                    : ", bei " + AngenommeneWertentwicklung(immobilie_, form_ == Html, "<br>");
    return {fmt::format("Wert der Immobilie im Jahr {}{}", bilanz_.bis, annahme), bilanz_.objektwert};
}

Vermoegensrechnung::Zeile Vermoegensrechnung::Restschuld() const {
    Zeile zeile{"./. Darlehensrestschuld", bilanz_.restschuld};
    if (const CMoney entnahme = immobilie_.InvestmentfondsSondertilgungAmEndeDerLaufzeit(); entnahme != 0)
        zeile.anmerkungen.push_back(fmt::format("EUR {} wurden aus dem {} entnommen und zur Tilgung verwendet.",
                                                entnahme.Text(CMoney::Dashes), immobilie_.IF_Bezeichnung));
    // The last line break is trimmed before the others are replaced, so "a\nb\n" becomes "a<br>b"
    // without an empty line at the end.
    if (std::string liste = immobilie_.ListSondertilgungen(); form_ != Html && !liste.empty())
        zeile.anmerkungen.push_back(Replaced(TrimRight(liste, '\n'), "\n", "<br>"));
    return zeile;
}

Vermoegensrechnung::Zeile Vermoegensrechnung::SteuerImKaufjahr() const {
    const CMoney ersparnis = immobilie_.Steuerersparnis(bilanz_.von);
    // The label carries the sign, so the amount is turned positive: a saving of -1200 becomes a
    // "./." row of 1200.
    if (ersparnis < 0) return {"./. Zusätzliche Steuerlast der Investitionsphase", -ersparnis};
    return {"Steuerersparnis der Investitionsphase", ersparnis};
}

/// The outlay without what has rows of its own: the fund's payout and, in the full form, the tax.
Vermoegensrechnung::Zeile Vermoegensrechnung::Liquiditaet() const {
    const bool vorSteuern = form_ != PdfEinfach;
    // The payout is added back because Zeilen lists it separately. With an outlay of 8000, a tax
    // saving of 2000 and no fund, the full form shows 10000 before tax and the simple one 8000. A
    // result of 0 would be labelled "Überschuss", but Zeilen drops that row.
    double bedarf = bilanz_.aufwand + immobilie_.InvestmentfondsAuszahlungAmEndeDerLaufzeit();
    if (vorSteuern) bedarf += bilanz_.steuerersparnis;
    return {fmt::format("{}{} in der {}", bedarf > 0 ? "./. Liquiditätsbedarf" : "Überschuss",
                        vorSteuern ? " (vor Steuern)" : "",
                        immobilie_.Selbstnutzer() ? "Bewirtschaftungsphase" : "Vermietungsphase"),
            std::abs(bedarf)};
}

Vermoegensrechnung::Zeile Vermoegensrechnung::SteuerDerFolgejahre() const {
    // Starts a year after SteuerImKaufjahr, so no year is counted in both rows: for 2010 to 2020
    // this one covers 2011 to 2020.
    const int von = ToInt(bilanz_.von + 1.0);
    const CMoney ersparnis = immobilie_.Steuerersparnis(von, bilanz_.bis);
    if (ersparnis < 0)
        return {fmt::format("./. Zusätzliche Steuerlast von {} bis {} für Einkünfte aus VuV", von, bilanz_.bis),
                -ersparnis};
    return {fmt::format("Steuerersparnis von {} bis {} durch den Erwerb der Immobilie", von, bilanz_.bis), ersparnis};
}

Kapitalverzinsung Vermoegensrechnung::Verzinsung() const {
    return Verzinsung(false);
}

Kapitalverzinsung Vermoegensrechnung::VerzinsungMitVertrautenKosten() const {
    return Verzinsung(true);
}

Kapitalverzinsung Vermoegensrechnung::Verzinsung(bool vertrauteKostenAbziehen) const {
    std::vector<double> zahlungen;
    for (int jahr : Jahre(bilanz_.von, bilanz_.bis)) {
        // An outlay of 2000 less 500 for own use, plus equity of 30000 in the first year, makes a
        // payment of 31500; deducting familiar costs of 1500 leaves 30000. Later years carry no
        // equity and may turn negative.
        double zahlung = immobilie_.Aufwand(jahr) - immobilie_.GeldwerterVorteilSelbsnutzer(jahr);
        if (jahr == bilanz_.von) zahlung += bilanz_.eigenkapital;
        if (vertrauteKostenAbziehen) zahlung -= immobilie_.sumVertrauteKostenN(jahr);
        zahlungen.push_back(zahlung);
    }
    return Kapitalverzinsung::Aus(zahlungen, bilanz_.objektwert - bilanz_.restschuld);
}

// The result is never empty, so this text always takes number 1 among the footnotes of the PDF
// page.
std::string Vermoegensrechnung::Fussnote(const std::string& zeilenende) const {
    std::string text;
    if (const CMoney erhaltung = immobilie_.NKErhaltungsAufwand(0); erhaltung != 0)
        text = fmt::format("Kaufpreis in Höhe von EUR {} zzgl. Erhaltungsaufwand in Höhe von EUR {}.{}",
                           immobilie_.Kaufpreis().Text(CMoney::Dashes), erhaltung.Text(CMoney::Dashes), zeilenende);
    return text + "Bitte beachten Sie den beigefügten Finanzierungsvorschlag vom " + CDatum::Heute().Text() + ".";
}
