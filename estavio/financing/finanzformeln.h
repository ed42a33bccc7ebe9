#pragma once

// Rates are percent a year. Monthly growth is the twelfth root of the yearly factor.

/// For interest by the day. The first day is not counted, so 1 January to 31 December are 364 days.
inline constexpr int zinstageImJahr = 364;

/// `betrag` after `jahre` of compound interest. More than 600 years count as one: such a figure is a calendar year
/// from which an unset start year was subtracted.
double ZinsesZins(double betrag, double prozent, double jahre);

/// What `start` grows to in `monate` months when `rate` is paid in at the beginning of each.
double Kapitalendwert(double rate, double start, double prozent, int monate);

/// The payment at the beginning of each month that uses up `kapital`, less `abzug` percent, in `jahre` years.
double MonatlicheRente(double kapital, double prozent, int jahre, double abzug);

/// The payment at the end of each month that repays `betrag` in `monate` months; 0 for no months.
double MonatlicheAnnuitaet(double betrag, double prozent, int monate);

/// Unlike `Round`, a half goes upwards: -2.5 gives -2.
double MyRound(double wert, int stellen);
