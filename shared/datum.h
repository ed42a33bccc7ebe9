#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "shared/cstring.h"

enum DATUM_FORMAT {
    DATUM_LANG = 0,    ///< 05. Januar 2024
    DATUM_NORMAL = 1,  ///< 05.01.2024
    DATUM_KURZ = 2,    ///< 05.01.24
};

/// A calendar day. 0.0.0 is the empty date. Nothing checks the range except `IsValid`: a parsed day 45 stays.
class CDatum {
public:
    int Tag = 0;
    int Monat = 0;
    int Jahr = 0;

    CDatum() = default;
    CDatum(int tag, int monat, int jahr) : Tag(tag), Monat(monat), Jahr(jahr) {}
    CDatum(const char* text) { *this = text; }
    explicit CDatum(const CString& text) { *this = text; }
    template <std::integral Integer>
    explicit CDatum(Integer jjjjmmtt) {
        SetByLong(jjjjmmtt);
    }
    /// Today's local date.
    static CDatum Heute();
    /// The day that `text` writes as D.M.YYYY to DD.MM.YYYY, with nothing before or after it. Nothing for any other
    /// text, and for a day that does not exist (`IsValid`): "2024-01-01" and "01.01.24" are no day.
    static std::optional<CDatum> FromText(std::string_view text);

    CDatum& operator=(const char* text);
    /// Only a text of exactly ten characters is a date.
    CDatum& operator=(const CString& text);
    /// From the number yyyymmdd; 0 is the empty date.
    template <std::integral Integer>
    CDatum& operator=(Integer jjjjmmtt) {
        SetByLong(jjjjmmtt);
        return *this;
    }
    /// Ten characters are read by position (DD.MM.YYYY); other texts are split at the points. No century is added.
    void SetDatumByString(std::string_view text);
    /// Reads YYYY-MM-DD; any other length gives the empty date.
    void SetDatumByJJJJMMTT(std::string_view text);
    void Today();
    void SetBy_time_t(long time);
    /// This date at the present time of day.
    long Get_time_t() const;

    /// Empty for the empty date. The pointer is the object's own buffer, shared with `StrEnglish`.
    const char* Str(DATUM_FORMAT format = DATUM_NORMAL) const;
    /// `Str` as a text of its own.
    std::string Text(DATUM_FORMAT format = DATUM_NORMAL) const;
    /// "5 March 2024" or "5/3/2024".
    const char* StrEnglish(bool lang) const;
    /// "Heute", "Gestern", "Vorgestern", or the date.
    std::string TodayText(DATUM_FORMAT format = DATUM_NORMAL) const;
    const char* Monatsname() const;
    const char* Monthname() const;
    const char* Weekday() const;

    /// yyyymmdd, 0 for the empty date.
    long Long() const { return Jahr * 10000L + Monat * 100L + Tag; }
    bool IsEmpty() const { return Long() == 0; }
    /// The years that a valid date may have.
    static constexpr int ErstesJahr = 1700, LetztesJahr = 2900;
    /// An existing day of the years `ErstesJahr` to `LetztesJahr`.
    bool IsValid() const;
    bool IsLeapyear() const;
    /// The empty date first becomes today.
    int GetLastDayOfMonth();
    void SetLastDayOfMonth();
    /// The month this date counts for: the next one after the 15th, so 13 at the end of December.
    int monat() const;
    /// Completed years from this date of birth to `stichtag`.
    int GetAlter(const CDatum& stichtag) const;
    /// 0 for Sunday to 6 for Saturday.
    int DaysAfterSunday() const;

    /// Days added to the empty date count from today.
    CDatum& operator+=(int days);
    /// The empty date stays empty.
    CDatum& operator-=(int days);
    CDatum operator+(int days) const { return CDatum(*this) += days; }
    CDatum operator-(int days) const { return CDatum(*this) -= days; }
    /// Whole days from `other` to this date.
    int operator-(const CDatum& other) const;
    /// One month on; the day is cut to the new month's length.
    void AddMonth();

    bool operator==(const CDatum& other) const {
        return Tag == other.Tag && Monat == other.Monat && Jahr == other.Jahr;
    }
    std::weak_ordering operator<=>(const CDatum& other) const { return Long() <=> other.Long(); }

private:
    void SetByLong(long jjjjmmtt);

    /// Holds the text that `Str` hands out. Assigning a date leaves that text alone.
    struct Buffer {
        Buffer() = default;
        Buffer(const Buffer&) {}
        Buffer& operator=(const Buffer&) { return *this; }
        std::string text;
    };
    mutable Buffer buffer_;
};

/// Months between the two dates, each rounded with `monat()`. Never negative, whichever comes first.
int MonatsDifferenz(const CDatum& a, const CDatum& b);

/// The German name of month 1 to 12; empty for any other number.
const char* Monatsname(int monat);
