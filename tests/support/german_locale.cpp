/*
 * Switches number formatting in both worlds, since C++ streams follow the global std::locale and C
 * functions follow setlocale. The destructor goes back to the classic locale, whatever was set
 * before.
 */
#include "tests/support/german_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>

namespace {

struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: 1234567.5 prints as 1.234.567,5.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

GermanLocale::GermanLocale() {
    // The locale owns the facet and deletes it. Having no name, it leaves the C locale alone,
    // which is why setlocale follows.
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // The build puts the locale beside the programs, so the machine need not have it.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Must be set before setlocale, which looks there for the locale.
    setenv("LOCPATH", (programs / "../locale").c_str(), 1);
    EXPECT_TRUE(std::setlocale(LC_ALL, "de_DE"));
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

GermanLocale::~GermanLocale() {
    unsetenv("LOCPATH");
    // The classic locale has a name, so this resets the C locale as well.
    std::locale::global(std::locale::classic());
}
