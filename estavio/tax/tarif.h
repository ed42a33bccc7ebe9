#pragma once

/// How a person is assessed.
struct Veranlagung {
    bool splitting = false;
    double kirchensteuerProzent = 0;
};

/// Income tax, solidarity surcharge and church tax on a taxable income, rounded down to whole euros.
/// Years before 2002 give 0; years after the newest known tariff use that one.
double Steuerlast(int jahr, double einkommen, const Veranlagung& veranlagung = {});
