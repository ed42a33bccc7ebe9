#pragma once

class CDatum;
class CZeit;

/// Splits a calendar time into local date and time; both are empty when it lies beyond the calendar.
void ToLocalTime(long time, CDatum& datum, CZeit& zeit);

/// The calendar time of a local date and time; -1 when there is none.
long FromLocalTime(const CDatum& datum, const CZeit& zeit);
