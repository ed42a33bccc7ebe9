#pragma once

#include <string>
#include <vector>

#include "shared/datum.h"
#include "shared/money.h"

/// One calendar year of a fund account.
struct CIFJahr {
    int Jahr = 0;
    CMoney EinzahlungBetrag;
    CMoney AuszahlungBetrag;    ///< The withdrawal, as far as the balance covered it.
    CMoney UnterdeckungBetrag;  ///< The rest of the withdrawal.
    CMoney StandBetrag;         ///< Balance at the end of the year.
    CMoney VortragBetrag;       ///< Balance carried in.
};

/// A savings account or investment fund, simulated in memory. Amounts are booked by calendar year, in ascending
/// order, and flow in twelve equal monthly parts.
///
/// The account covers `MaxJahre` years from the year of `Fondsbeginn`; any other year reads as 0 and ignores bookings.
class CInvestmentfonds {
public:
    static constexpr int MaxJahre = 100;

    std::string Fondsbezeichnung;
    CMoney Fondszinssatz;     ///< Percent a year.
    CMoney Ausgabeaufschlag;  ///< Percent of each monthly deposit.
    CDatum Fondsbeginn{1, 1, 2003};
    CDatum Fondsende;  ///< Only its year counts.

    // Every booking adds to the totals, also one that replaces an earlier booking of its year.
    CMoney SummeEinzahlungen;
    CMoney SummeAuszahlungen;
    CMoney SummeUnterdeckung;

    virtual ~CInvestmentfonds() = default;

    /// Zeroes all rows and totals for a new run of bookings.
    void ClearBuchungen();
    /// `zumJahresende` is the part of `betrag` that is credited at the end of the year, without interest and load.
    void Einzahlung(int jahr, CMoney betrag, CMoney zumJahresende);
    /// Pays out at most the balance carried in. A year's withdrawal takes precedence over its deposit.
    void Auszahlung(int jahr, CMoney betrag);

    /// Never null; the row belongs to the account.
    CIFJahr* GetJahr(int jahr);
    /// Balance at the end of the year; 0 for a year that was not booked.
    CMoney GetStand(int jahr) { return GetJahr(jahr)->StandBetrag; }
    /// Calendar years from the start to the end, both included.
    int LaufzeitInJahren() const;
    /// How many of these years the account covers, from 0 to `MaxJahre`: the bound for loops over its years.
    int Buchungsjahre() const;
    /// True once a deposit other than 0 was booked, in any run.
    bool EsLiegenEinzahlungenVor() const { return EinzahlungenVorhanden; }

    /// The monthly deposit with which the balance reaches `ziel`, to ten euros, in the end year; 0 when `ziel` is
    /// below 1 or out of reach. Books its trials on this account.
    CMoney GetMtlEinzahlungByKe(CMoney ziel);

protected:
    void StandBerechnen(CIFJahr* zeile) const;

private:
    bool Covers(int jahr) const;
    CMoney Vortrag(int jahr);
    double Endstand(double jahresbetrag);

    /// Empty, or `MaxJahre` slots. A year's slot is its remainder, so rows stay in place when the start moves.
    std::vector<CIFJahr> Jahre;
    CIFJahr ausserhalb_;
    bool EinzahlungenVorhanden = false;
};
