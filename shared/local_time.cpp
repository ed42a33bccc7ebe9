/*
 * Converts between epoch seconds and local dates through the C library, whose months count from 0
 * and years from 1900.
 */
#include "shared/local_time.h"

#include <ctime>

#include "shared/datum.h"
#include "shared/numeric.h"
#include "shared/zeit.h"

void ToLocalTime(long time, CDatum& datum, CZeit& zeit) {
    std::tm local{};
    const bool known = localtime_r(&time, &local) != nullptr;
    datum = known ? CDatum(local.tm_mday, local.tm_mon + 1, ToInt(local.tm_year + 1900.0)) : CDatum();
    zeit = known ? local.tm_hour * 10000L + local.tm_min * 100 + local.tm_sec : 0L;
}

long FromLocalTime(const CDatum& datum, const CZeit& zeit) {
    // With `tm_isdst` at -1, `mktime` itself works out summer time. It also carries days over:
    // 31.02.2024 counts as 02.03.2024.
    std::tm local{.tm_sec = zeit.Sekunde,
                  .tm_min = zeit.Minute,
                  .tm_hour = zeit.Stunde,
                  .tm_mday = datum.Tag,
                  .tm_mon = ToInt(datum.Monat - 1.0),
                  .tm_year = ToInt(datum.Jahr - 1900.0),
                  .tm_isdst = -1};
    return std::mktime(&local);
}
