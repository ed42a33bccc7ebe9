#pragma once

#include <vector>

class CImmobilie;

/// One column of a forecast table, in euros and with the signs that are printed: income and expenses are both
/// positive, and below them whatever the buyers pay or deduct is negative.
struct Prognosejahr {
    int jahr = 0;

    double mieteWohnung = 0;
    double mieteStellplatz = 0;
    double einnahmen = 0;

    double zinsen = 0;  ///< With the construction-period and commitment interest that is not financed.
    double verwaltung = 0;
    double instandhaltung = 0;
    double ausgaben = 0;
    double saldo = 0;

    double abschreibung = 0;
    double werbungskosten = 0;
    double einkuenfte = 0;  ///< With the loss carried in.
    double steuererstattung = 0;
    double saldoNachSteuern = 0;

    double zusatzkosten = 0;
    double fondseinzahlung = 0;
    double sparplan = 0;  ///< Withdrawals less deposits.
    double beitraege = 0;
    double tilgungUndBeitraege = 0;
    double liquiditaet = 0;
    double liquiditaetMonatlich = 0;

    double tilgungMonatlich = 0;  ///< Positive, like the next.
    double beitragMonatlich = 0;  ///< As agreed for the main loan; the same in every year.
};

/// Whether the ground-lease rent counts as interest.
enum class Erbpacht { AlsZinsen, Ausgelassen };

/// The years `von` to `bis`. The fund plan must have been run.
std::vector<Prognosejahr> Prognosejahre(CImmobilie& immobilie, int von, int bis, Erbpacht erbpacht);
