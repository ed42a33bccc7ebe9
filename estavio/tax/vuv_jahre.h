#pragma once

#include <map>

#include "shared/money.h"

class CImmobilie;

/// The result from letting of the years, kept while a calculation that changes none of its inputs asks for the same
/// years again and again. Outside such a calculation it holds nothing, and every call works the figure out afresh.
class VuVJahre {
public:
    /// While one lives, `CImmobilie::VerlustausVuV` works each year out once and gives that figure when it is asked
    /// again. Open one only around code that reads the property and changes nothing the result rests on: its
    /// columns, settings, children, loans and rents. A run of the fund plan inside starts afresh, since it changes the
    /// interest of the main loan. They nest, and the outermost one forgets the figures when it ends.
    class Behalten {
    public:
        explicit Behalten(CImmobilie& immobilie);
        ~Behalten();
        Behalten(const Behalten&) = delete;
        Behalten& operator=(const Behalten&) = delete;

    private:
        VuVJahre& jahre_;
    };

    /// The figure kept for `jahr`; null outside a `Behalten` and for a year not yet worked out.
    const CMoney* Gemerkt(int jahr) const;
    void Merken(int jahr, const CMoney& betrag);
    void Vergessen() { jahre_.clear(); }

private:
    int offen_ = 0;  ///< The `Behalten` that live.
    std::map<int, CMoney> jahre_;
};
