/*
 * Fills a local date and time from database text, a yyyymmddhhmmss number or epoch seconds, and
 * writes them out again. Sums in seconds go through `Get_time_t` and `SetBy_time_t`, while
 * `AddMinutes` does its own arithmetic on the clock time.
 */
#include "shared/datumzeit.h"

#include <fmt/format.h>

#include "platform/desktop/desktop.h"
#include "shared/local_time.h"
#include "shared/numeric.h"

void CDatumZeit::Now() {
    SetBy_time_t(desktop::Now());
}

CDatumZeit& CDatumZeit::operator=(std::string_view text) {
    if (text.size() < 19) return *this = 0L;
    Datum.SetDatumByJJJJMMTT(text.substr(0, 10));
    // The separator at position 10 is not looked at, and characters after the 19th are ignored.
    Zeit = text.substr(11, 8);
    return *this;
}

CDatumZeit& CDatumZeit::operator=(long number) {
    // 20240305140300 splits into 20240305 and 140300.
    Datum = number / 1'000'000;
    Zeit = number % 1'000'000;
    return *this;
}

void CDatumZeit::SetByLongString(std::string_view text) {
    *this = text.size() == 14 ? ParseLong(text) : 0L;
}

void CDatumZeit::SetBy_time_t(long time) {
    ToLocalTime(time, Datum, Zeit);
}

const char* CDatumZeit::MySqlStr() const {
    text_ = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Datum.Jahr, Datum.Monat, Datum.Tag, Zeit.Stunde,
                        Zeit.Minute, Zeit.Sekunde);
    return text_.c_str();
}

std::string CDatumZeit::Str() const {
    return Datum.Text() + (Datum.IsEmpty() || Zeit.Long() == 0 ? "" : ", ") + Zeit.Str();
}

std::string CDatumZeit::StrEnglish() const {
    return fmt::format("{}, {}", Datum.StrEnglish(true), Zeit.Str());
}

std::string CDatumZeit::GetLongString(long seconds) const {
    long time = 0;
    if (!Datum.IsValid() || __builtin_add_overflow(Get_time_t(), seconds, &time)) return {};
    CDatumZeit later;
    later.SetBy_time_t(time);
    // The padding restores leading zeros of the time: 00:05:09 is the number 509 and must print as
    // 000509.
    return later.Datum.IsValid() ? fmt::format("{:08}{:06}", later.Datum.Long(), later.Zeit.Long()) : "";
}

void CDatumZeit::AddMinutes(int minutes) {
    constexpr long day = 24 * 60;
    const long sum = Zeit.Stunde * 60L + Zeit.Minute + minutes;
    // The second modulo keeps the remainder from being negative: 00:10 minus 20 minutes gives sum
    // -10, ofDay 1430 (23:50) and a step of -1 day.
    const long ofDay = (sum % day + day) % day;
    Zeit.Stunde = static_cast<int>(ofDay / 60);
    Zeit.Minute = static_cast<int>(ofDay % 60);
    Datum += static_cast<int>((sum - ofDay) / day);
}

long CDatumZeit::Get_time_t() const {
    return FromLocalTime(Datum, Zeit);
}

double CDatumZeit::SecondsUntilNow() const {
    // Positive for a moment in the past, negative for one still to come.
    return std::difftime(desktop::Now(), Get_time_t());
}
