#include "estavio/financing/zinssuche.h"

#include <cmath>

#include "estavio/financing/finanzformeln.h"

namespace {

/// The two sides of a balance. Too low a rate leaves `soll` the larger one.
struct Bilanz {
    double soll = 0;
    double haben = 0;

    void Add(double betrag) { (betrag > 0 ? haben : soll) += std::abs(betrag); }
};

/// Bisects until the sides of `bilanz(yearly factor)` match. Halving a range of doubles comes to a standstill.
template <class Function>
double SucheZins(Function bilanz) {
    double unten = 0;
    double oben = HoechsterSuchzins;
    for (double zins = oben, letzter = -1; zins != letzter; zins = (unten + oben) / 2) {
        const auto [soll, haben] = bilanz(1 + zins / 100);
        if (std::trunc(soll) == std::trunc(haben)) return zins;
        if (soll > haben && zins == HoechsterSuchzins) return ZinsUeber30;
        (soll > haben ? unten : oben) = letzter = zins;
    }
    return ZinsNichtGefunden;
}

/// Present value of 1 paid at the end of each of `monate` months.
double Rentenbarwert(double jahresfaktor, int monate) {
    const double monatszins = std::log(jahresfaktor) / 12;
    return monatszins == 0 ? monate : -std::expm1(-monatszins * monate) / std::expm1(monatszins);
}

}  // namespace

double CEffektivzins::GetEffektivzins() const {
    if (Monate <= 0 || (Auszahlung == 0 && Restschuld == 0 && Monatsrate == 0)) return 0;

    const int ganzeJahre = Monate / 12;
    const double zins = SucheZins([&](double faktor) {
        const double barwert = Restschuld / std::pow(faktor, ganzeJahre) + Monatsrate * Rentenbarwert(faktor, Monate);
        return Bilanz{.soll = barwert, .haben = Auszahlung};
    });
    return IstZinsmarke(zins) ? zins : MyRound(zins, 2);
}

double CBarwertAnalyse::GetBarwert(int verschiebung) const {
    const auto aufgezinst = [&](double faktor, double vorzeichen) {
        Bilanz bilanz;
        bilanz.Add(-vorzeichen * Anfangsbetrag);
        double jahre = static_cast<double>(Zahlungen.size()) - verschiebung;
        for (double zahlung : Zahlungen) bilanz.Add(vorzeichen * zahlung * std::pow(faktor, jahre--));
        return bilanz;
    };

    const Bilanz ohneZins = aufgezinst(1, 1);
    if (ohneZins.soll == 0 && ohneZins.haben == 0) return 0;

    const double vorzeichen = ohneZins.haben > ohneZins.soll ? -1 : 1;
    const double zins = SucheZins([&](double faktor) { return aufgezinst(faktor, vorzeichen); });
    return zins == ZinsNichtGefunden ? zins : vorzeichen * zins;
}
