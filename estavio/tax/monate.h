#pragma once

#include <string>

class CDatum;

// How many months of a calendar year an amount runs.

/// Of a term of `laufzeit` months whose first month is `abMonat` of `abJahr`.
int MonateDerLaufzeit(int jahr, int abJahr, int abMonat, long laufzeit);

/// Of something that runs from `beginn` without end. A start after the 15th counts from the next month.
int MonateSeit(int jahr, const CDatum& beginn);

/// The first day of the month for a date up to the 15th, else the last. The empty date stays empty.
CDatum NaechsteMonatsgrenze(CDatum datum);

/// "1 Monat", "8 Monate".
std::string MonateText(int monate);

/// For a label: ", 8 Monate" in the year of `beginn`, empty in every other.
std::string RumpfjahrText(int jahr, const CDatum& beginn);
