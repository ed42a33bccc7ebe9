#pragma once

#include <concepts>
#include <string>
#include <string_view>

enum ZEIT_FORMAT {
    ZEIT_MIT_SEKUNDEN = 0,   ///< 07:05:09
    ZEIT_OHNE_SEKUNDEN = 1,  ///< 07:05
};

/// A time of day. 00:00:00 stands for no time.
class CZeit {
public:
    int Stunde = 0;
    int Minute = 0;
    int Sekunde = 0;

    CZeit() = default;
    explicit CZeit(long hhmmss) { *this = hhmmss; }

    /// HH:MM or HH:MM:SS; any other length gives 00:00:00.
    CZeit& operator=(std::string_view text);
    /// More than six digits give 00:00:00.
    CZeit& operator=(long hhmmss);

    /// Empty for 00:00:00. The pointer is the object's own buffer.
    const char* Str(ZEIT_FORMAT format = ZEIT_MIT_SEKUNDEN) const;
    long Long() const { return Stunde * 10000L + Minute * 100L + Sekunde; }

    /// Sets the local time and returns it with seconds.
    const char* Now();
    void SetBy_time_t(long time);
    /// Today at this time.
    long Get_time_t() const;
    /// Wraps around midnight.
    CZeit& operator+=(int seconds);

    /// Blocks until the time of day, read as the number hhmmss, has grown by more than `n`, or midnight has passed.
    static void wait(int n);

private:
    mutable std::string text_;
};
