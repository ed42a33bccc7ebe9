/*
 * Books yearly deposits and withdrawals on a fund account and searches for the monthly saving that
 * reaches a target. Each booking fetches the year's row, carries in the balance of the year before
 * and computes the new closing balance from it, so a later change to an early year does not reach
 * the rows after it. The search runs the same bookings as trials and leaves its rows and totals
 * behind.
 */
#include "estavio/financing/investmentfonds.h"

#include <algorithm>
#include <cmath>

#include "estavio/financing/finanzformeln.h"
#include "shared/numeric.h"

namespace {

constexpr double kleinsterStand = 0.1;
constexpr double maxJahresbetrag = 1'000'000;
constexpr int maxSuchschritte = 200;

double GanzeZehner(double betrag) {
    return std::trunc(betrag / 10);
}

}  // namespace

void CInvestmentfonds::ClearBuchungen() {
    std::fill(Jahre.begin(), Jahre.end(), CIFJahr());
    SummeEinzahlungen = SummeAuszahlungen = SummeUnterdeckung = 0;
}

void CInvestmentfonds::Einzahlung(int jahr, CMoney betrag, CMoney zumJahresende) {
    if (!Covers(jahr)) return;
    if (betrag != 0) EinzahlungenVorhanden = true;

    // The pointer survives the look-up of the year before, because the rows are resized to the
    // same length every time and stay where they are.
    CIFJahr* zeile = GetJahr(jahr);
    zeile->VortragBetrag = Vortrag(jahr);
    // Only the monthly part earns interest and bears the load.
    zeile->EinzahlungBetrag = std::max(betrag - zumJahresende, 0.0);
    StandBerechnen(zeile);
    zeile->StandBetrag += std::min(betrag, zumJahresende);
    // The row shows the whole deposit, but only after the balance was computed from the monthly
    // part.
    zeile->EinzahlungBetrag = betrag;
    SummeEinzahlungen += betrag;
}

void CInvestmentfonds::Auszahlung(int jahr, CMoney betrag) {
    if (!Covers(jahr)) return;

    CIFJahr* zeile = GetJahr(jahr);
    zeile->VortragBetrag = Vortrag(jahr);
    // A withdrawal equal to the balance takes the other branch and leaves exactly 0. With 1000
    // carried in and 1500 wanted, 1000 is paid out and 500 stays uncovered.
    const bool gedeckt = betrag < zeile->VortragBetrag;
    zeile->AuszahlungBetrag = gedeckt ? betrag : zeile->VortragBetrag;
    zeile->UnterdeckungBetrag = betrag - zeile->AuszahlungBetrag;
    if (gedeckt)
        StandBerechnen(zeile);
    else
        zeile->StandBetrag = 0;
    SummeAuszahlungen += zeile->AuszahlungBetrag;
    SummeUnterdeckung += zeile->UnterdeckungBetrag;
}

CIFJahr* CInvestmentfonds::GetJahr(int jahr) {
    if (!Covers(jahr)) return &(ausserhalb_ = {.Jahr = jahr});
    Jahre.resize(MaxJahre);
    // The years 2003 and 2103 share slot 3, but the account never covers both at once. The second
    // remainder keeps the index from being negative.
    CIFJahr& zeile = Jahre[(jahr % MaxJahre + MaxJahre) % MaxJahre];
    if (zeile.Jahr != jahr) zeile = {.Jahr = jahr};
    return &zeile;
}

int CInvestmentfonds::LaufzeitInJahren() const {
    return ToInt(1.0 + Fondsende.Jahr - Fondsbeginn.Jahr);
}

int CInvestmentfonds::Buchungsjahre() const {
    return std::clamp(LaufzeitInJahren(), 0, MaxJahre);
}

CMoney CInvestmentfonds::GetMtlEinzahlungByKe(CMoney ziel) {
    if (ziel < 1.0 || !Covers(Fondsende.Jahr)) return 0;

    const double gesucht = GanzeZehner(ziel.Value());
    double unten = 0;
    double oben = maxJahresbetrag;
    double jahresbetrag = oben;
    // The first trial is the upper limit itself. If even that falls short, the amount cannot rise
    // and the search ends with 0.
    for (int schritt = 0; schritt < maxSuchschritte; ++schritt) {
        const double erreicht = GanzeZehner(Endstand(jahresbetrag));
        if (erreicht == gesucht) return jahresbetrag / 12;
        if (erreicht > gesucht) {
            oben = jahresbetrag;
            jahresbetrag -= (jahresbetrag - unten) / 2;
        } else {
            unten = jahresbetrag;
            jahresbetrag += (oben - jahresbetrag) / 2;
        }
    }
    return 0;
}

void CInvestmentfonds::StandBerechnen(CIFJahr* zeile) const {
    // With a load of 5 percent, a yearly deposit of 1200 adds 95 a month.
    const double monatlich = zeile->AuszahlungBetrag != 0
                                 ? -(zeile->AuszahlungBetrag / 12)
                                 : zeile->EinzahlungBetrag / 12 * (100 - Ausgabeaufschlag) / 100;
    const double stand = Kapitalendwert(monatlich, zeile->VortragBetrag.Value(), Fondszinssatz.Value(), 12);
    zeile->StandBetrag = std::abs(stand) < kleinsterStand ? 0 : stand;
}

bool CInvestmentfonds::Covers(int jahr) const {
    return jahr >= Fondsbeginn.Jahr && long{jahr} - Fondsbeginn.Jahr < MaxJahre;
}

CMoney CInvestmentfonds::Vortrag(int jahr) {
    return jahr > Fondsbeginn.Jahr ? GetStand(jahr - 1) : CMoney();
}

/// The final balance when `jahresbetrag` is saved every year, the first one from the start month on.
double CInvestmentfonds::Endstand(double jahresbetrag) {
    SummeEinzahlungen = SummeAuszahlungen = 0;
    // A start in October leaves 3 of 12 months, so 1200 a year books 300.
    Einzahlung(Fondsbeginn.Jahr, (13.0 - Fondsbeginn.monat()) * jahresbetrag / 12, 0);
    for (int i = 1; i < Buchungsjahre(); ++i) Einzahlung(Fondsbeginn.Jahr + i, jahresbetrag, 0);
    return GetStand(Fondsende.Jahr).Value();
}
