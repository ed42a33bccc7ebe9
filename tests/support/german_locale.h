#pragma once

/// Puts the C and C++ locales of the process to German, with its decimal comma, for a scope.
class GermanLocale {
public:
    GermanLocale();
    ~GermanLocale();
};
