/*
 * Reads, writes and calculates with calendar dates held as day, month and year. Setting a date
 * does not check it: only FromText refuses impossible dates, and other callers ask IsValid.
 * Arithmetic and weekdays convert the date to a count of days since 1970 and, where a date is
 * wanted, back again. An empty date stands for no date, and several methods treat it specially or
 * replace it with today.
 */
#include "shared/datum.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/desktop/desktop.h"
#include "shared/local_time.h"
#include "shared/numeric.h"
#include "shared/zeit.h"

namespace {

namespace chrono = std::chrono;

// Index 0 is January, so a month is checked with IsMonth and lowered by one before the lookup.
constexpr const char* monatsnamen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* wochentage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};

/// Calculations stop at this year and its negative, well inside what <chrono> can represent.
constexpr long lastYear = 30'000;

bool IsMonth(int monat) {
    return monat >= 1 && monat <= 12;
}

// A month out of range gives 31, so IsValid has to check the month itself.
int DaysInMonth(const CDatum& datum) {
    if (datum.Monat == 2) return datum.IsLeapyear() ? 29 : 28;
    return datum.Monat == 4 || datum.Monat == 6 || datum.Monat == 9 || datum.Monat == 11 ? 30 : 31;
}

/// Days since 1970. Months and days beyond their range run on into the following or preceding ones.
long DayNumber(const CDatum& datum) {
    // Months are counted from January of year 0. Month 13 of 2023 gives 2023 * 12 + 12 = 24288,
    // the same as January 2024. The day is added afterwards, so 32.1.2024 becomes 1.2.2024.
    const long months = std::clamp(datum.Jahr * 12L + datum.Monat - 1, -12 * lastYear, 12 * lastYear);
    const chrono::year_month month = chrono::year(0) / chrono::January + chrono::months(months);
    return chrono::sys_days(month / 1).time_since_epoch().count() + (datum.Tag - 1L);
}

bool IsDigits(std::string_view text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

CDatum FromDayNumber(long number) {
    // The limit of 10,950,000 days is about 29,980 years on either side of 1970, so the year stays
    // within the 32767 that <chrono> allows.
    const chrono::days days(std::clamp(number, -365 * lastYear, 365 * lastYear));
    const chrono::year_month_day date{chrono::sys_days(days)};
    return {static_cast<int>(unsigned(date.day())), static_cast<int>(unsigned(date.month())), int(date.year())};
}

}  // namespace

CDatum CDatum::Heute() {
    CDatum heute;
    heute.Today();
    return heute;
}

// Strict reading: "1.2.2024" is accepted, while "1.2.24", a third dot, a sign or a blank gives
// nothing, and so does 30.2.2024, which has the right form but fails IsValid.
std::optional<CDatum> CDatum::FromText(std::string_view text) {
    const std::size_t first = text.find('.');
    const std::size_t second = first == text.npos ? text.npos : text.find('.', first + 1);
    if (second == text.npos) return {};
    const std::string_view tag = text.substr(0, first), monat = text.substr(first + 1, second - first - 1),
                           jahr = text.substr(second + 1);
    if (!IsDigits(tag, 1, 2) || !IsDigits(monat, 1, 2) || !IsDigits(jahr, 4, 4)) return {};
    const CDatum datum(ParseInt(tag), ParseInt(monat), ParseInt(jahr));
    if (!datum.IsValid()) return {};
    return datum;
}

CDatum& CDatum::operator=(const char* text) {
    SetDatumByString(text ? text : "");
    return *this;
}

CDatum& CDatum::operator=(const CString& text) {
    // Input from a field counts only when it is ten characters long; "1.2.2024" is treated like an
    // empty text, although the assignment from a plain string would read it.
    return *this = text.Text().size() == 10 ? text.Text().c_str() : "";
}

void CDatum::SetDatumByString(std::string_view text) {
    // Ten characters are read by position as TT.MM.JJJJ, whatever the separators are.
    if (text.size() == 10) {
        *this = CDatum(ParseInt(text.substr(0, 2)), ParseInt(text.substr(3, 2)), ParseInt(text.substr(6)));
        return;
    }
    *this = CDatum();
    // Shorter or longer texts are split at the dots, and what follows the last dot is the year:
    // "1.2.24" gives day 1, month 2 and year 24, without adding a century.
    for (std::size_t point; (point = text.find('.')) != text.npos; text.remove_prefix(point + 1)) {
        if (Tag == 0)
            Tag = ParseInt(text.substr(0, point));
        else if (Monat == 0)
            Monat = ParseInt(text.substr(0, point));
    }
    Jahr = ParseInt(text);
}

void CDatum::SetDatumByJJJJMMTT(std::string_view text) {
    *this = text.size() == 10
                ? CDatum(ParseInt(text.substr(8)), ParseInt(text.substr(5, 2)), ParseInt(text.substr(0, 4)))
                : CDatum();
}

void CDatum::SetByLong(long jjjjmmtt) {
    // The padding keeps the positions fixed for small numbers: 9990201 becomes "09990201", which
    // is 1.2.999.
    const std::string text = fmt::format("{:08}", jjjjmmtt);
    *this = CDatum(ParseInt(text.substr(6, 2)), ParseInt(text.substr(4, 2)), ParseInt(text.substr(0, 4)));
}

void CDatum::Today() {
    SetBy_time_t(desktop::Now());
}

void CDatum::SetBy_time_t(long time) {
    CZeit zeit;
    ToLocalTime(time, *this, zeit);
}

long CDatum::Get_time_t() const {
    // The date is combined with the present time of day, so two calls for the same date can
    // differ.
    CZeit jetzt;
    jetzt.Now();
    return FromLocalTime(*this, jetzt);
}

std::string CDatum::Text(DATUM_FORMAT format) const {
    if (*this == CDatum()) return {};
    if (format == DATUM_LANG) return fmt::format("{:02}. {} {:04}", Tag, Monatsname(), Jahr);
    // The remainder of a negative year is negative; abs keeps a minus sign out of the two digits.
    if (format == DATUM_KURZ) return fmt::format("{:02}.{:02}.{:02}", Tag, Monat, std::abs(Jahr % 100));
    return fmt::format("{:02}.{:02}.{:04}", Tag, Monat, Jahr);
}

const char* CDatum::Str(DATUM_FORMAT format) const {
    // The pointer stays good only until the next Str or StrEnglish on this object, since both
    // write the same buffer.
    buffer_.text = Text(format);
    return buffer_.text.c_str();
}

const char* CDatum::StrEnglish(bool lang) const {
    if (*this == CDatum()) return "";
    buffer_.text = lang ? fmt::format("{} {} {}", Tag, Monthname(), Jahr) : fmt::format("{}/{}/{}", Tag, Monat, Jahr);
    return buffer_.text.c_str();
}

std::string CDatum::TodayText(DATUM_FORMAT format) const {
    constexpr const char* names[] = {"Heute", "Gestern", "Vorgestern"};
    const int daysAgo = Heute() - *this;
    // A date in the future gives a negative number and, like one three or more days back, is
    // written out in the format asked for.
    return daysAgo >= 0 && daysAgo < std::ssize(names) ? names[daysAgo] : Text(format);
}

const char* CDatum::Monatsname() const {
    return ::Monatsname(Monat);
}

const char* CDatum::Monthname() const {
    return IsMonth(Monat) ? monthNames[Monat - 1] : "";
}

const char* CDatum::Weekday() const {
    // The table starts with Sunday to match the count from DaysAfterSunday.
    return wochentage[DaysAfterSunday()];
}

bool CDatum::IsValid() const {
    return IsMonth(Monat) && Jahr >= ErstesJahr && Jahr <= LetztesJahr && Tag >= 1 && Tag <= DaysInMonth(*this);
}

bool CDatum::IsLeapyear() const {
    return Jahr % 4 == 0 && (Jahr % 100 != 0 || Jahr % 400 == 0);
}

int CDatum::GetLastDayOfMonth() {
    // An empty date is changed to today here, so SetLastDayOfMonth on one yields the last day of
    // the current month.
    if (IsEmpty()) Today();
    return DaysInMonth(*this);
}

void CDatum::SetLastDayOfMonth() {
    Tag = GetLastDayOfMonth();
}

int CDatum::monat() const {
    // From the 16th on a date counts towards the next month. December then gives 13, which
    // MonatsDifferenz handles by adding twelve months for each year.
    return Tag <= 15 ? Monat : ToInt(Monat + 1.0);
}

int CDatum::GetAlter(const CDatum& stichtag) const {
    // Pairs compare the month first, then the day. For a birth on 10.5.2000, 9.5.2024 gives 23 and
    // the next day 24.
    const bool hatteGeburtstag = std::pair(stichtag.Monat, stichtag.Tag) >= std::pair(Monat, Tag);
    return ToInt(static_cast<double>(stichtag.Jahr) - Jahr - (hatteGeburtstag ? 0 : 1));
}

int CDatum::DaysAfterSunday() const {
    return static_cast<int>(chrono::weekday(chrono::sys_days(chrono::days(DayNumber(*this)))).c_encoding());
}

CDatum& CDatum::operator+=(int days) {
    // Adding to an empty date counts from today, but only for a positive number; otherwise it
    // stays empty, as it does in the subtraction below.
    if (IsEmpty() && days <= 0) return *this;
    if (IsEmpty()) Today();
    return *this = FromDayNumber(DayNumber(*this) + days);
}

CDatum& CDatum::operator-=(int days) {
    return IsEmpty() ? *this : *this = FromDayNumber(DayNumber(*this) - days);
}

int CDatum::operator-(const CDatum& other) const {
    return ToInt(static_cast<double>(DayNumber(*this) - DayNumber(other)));
}

void CDatum::AddMonth() {
    if (Monat < 12) {
        ++Monat;
    } else {
        Monat = 1;
        Jahr = ToInt(Jahr + 1.0);
    }
    // A day that the new month lacks is cut to its last: 31.1.2024 becomes 29.2.2024, and another
    // call gives 29.3.2024, not the 31st.
    Tag = std::min(Tag, DaysInMonth(*this));
}

int MonatsDifferenz(const CDatum& a, const CDatum& b) {
    // Uses the rounded months: 20.12.2023 gives 13 + 12 * 2023 = 24289, the same as 10.1.2024, so
    // the difference is 0. The order of the dates does not matter.
    return ToInt(std::abs((b.monat() + 12.0 * b.Jahr) - (a.monat() + 12.0 * a.Jahr)));
}

const char* Monatsname(int monat) {
    return IsMonth(monat) ? monatsnamen[monat - 1] : "";
}
