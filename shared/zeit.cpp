/*
 * Reads, writes and shifts a time of day, held in three fields and exchanged as the number hhmmss.
 * Epoch seconds are converted by the local-time helpers, and Now takes its clock from the desktop
 * layer.
 */
#include "shared/zeit.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "platform/desktop/desktop.h"
#include "shared/datum.h"
#include "shared/local_time.h"
#include "shared/numeric.h"

CZeit& CZeit::operator=(std::string_view text) {
    if (text.size() != 5 && text.size() != 8) return *this = 0L;
    Stunde = ParseInt(text.substr(0, 2));
    Minute = ParseInt(text.substr(3, 2));
    Sekunde = text.size() == 8 ? ParseInt(text.substr(6)) : 0;
    return *this;
}

CZeit& CZeit::operator=(long hhmmss) {
    const int number = hhmmss >= 0 && hhmmss <= 999'999 ? static_cast<int>(hhmmss) : 0;
    Stunde = number / 10000;
    Minute = number / 100 % 100;
    Sekunde = number % 100;
    return *this;
}

const char* CZeit::Str(ZEIT_FORMAT format) const {
    if (Long() == 0) return "";
    text_ = fmt::format("{:02}:{:02}", Stunde, Minute);
    if (format != ZEIT_OHNE_SEKUNDEN) text_ += fmt::format(":{:02}", Sekunde);
    return text_.c_str();
}

const char* CZeit::Now() {
    SetBy_time_t(desktop::Now());
    return Str();
}

void CZeit::SetBy_time_t(long time) {
    CDatum datum;
    ToLocalTime(time, datum, *this);
}

long CZeit::Get_time_t() const {
    return FromLocalTime(CDatum::Heute(), *this);
}

CZeit& CZeit::operator+=(int seconds) {
    constexpr long day = 24 * 3600;
    // The remainder keeps the sign, so a day is added before the second one: 00:00:10 less 30
    // seconds gives -20, then 86380, which is 23:59:40.
    const long sum = ((Stunde * 3600L + Minute * 60L + Sekunde + seconds) % day + day) % day;
    return *this = sum / 3600 * 10000 + sum / 60 % 60 * 100 + sum % 60;
}

void CZeit::wait(int n) {
    CZeit zeit;
    zeit.Now();
    // The numbers jump at a full minute: from 10:00:59 to 10:01:00 they grow by 41, which ends a
    // wait of 5.
    for (const long start = zeit.Long(); zeit.Long() >= start && zeit.Long() <= start + n; zeit.Now())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
