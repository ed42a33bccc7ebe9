#pragma once

#include <string>
#include <string_view>

#include "shared/datum.h"
#include "shared/zeit.h"

/// A date with a time of day, in local time.
class CDatumZeit {
public:
    CDatum Datum;
    CZeit Zeit;

    void Now();
    /// YYYY-MM-DD HH:MM:SS; a shorter text gives the empty value.
    CDatumZeit& operator=(std::string_view text);
    /// The number yyyymmddhhmmss.
    CDatumZeit& operator=(long number);
    /// Exactly the 14 characters yyyymmddhhmmss; any other length gives the empty value.
    void SetByLongString(std::string_view text);
    void SetBy_time_t(long time);

    /// YYYY-MM-DD HH:MM:SS. The pointer is the object's own buffer.
    const char* MySqlStr() const;
    /// "05.03.2024, 14:03:00"; an empty part is left out.
    std::string Str() const;
    std::string StrEnglish() const;
    /// This moment plus `seconds` as yyyymmddhhmmss; empty when there is no such moment.
    std::string GetLongString(long seconds) const;

    void AddMinutes(int minutes);
    long Get_time_t() const;
    double SecondsUntilNow() const;

private:
    mutable std::string text_;
};
