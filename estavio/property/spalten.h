#pragma once

#include <string>

#include "shared/money.h"

/// A column chosen for the HTML year table.
class CSpalte {
public:
    std::string Spaltenname;  ///< The `Name` of a `CITabellenSpalte`.
};

/// A figure that year tables can show: its value in the current row and its sum over the rows so far.
class CITabellenSpalte {
public:
    bool Summieren = false;  ///< False for values of a moment, such as a debt; their sum stays 0.
    std::string Name;
    double Wert = 0;
    double Summe = 0;
    std::string Text;

    void SetWert(const CMoney& value) { SetWert(value, value); }

    /// The sum adds `summand` in place of the value: a value that holds what earlier years carried into it would
    /// count that twice.
    void SetWert(const CMoney& value, const CMoney& summand) {
        Wert = value.Value();
        if (Summieren) Summe += summand.Value();
    }
};
