#pragma once

#include <functional>

class CImmobilie;

/// Stores a layout that selects every kind of page, and returns its key.
unsigned LayoutWithEveryPage();

/// The largest report there is: the example property with a third loan and a fund savings plan, printed through a
/// layout that selects every kind of page and all charts.
class FullReport {
public:
    /// Extends the stored example property with this key, and stores the layout.
    explicit FullReport(unsigned property);

    /// Loads the property, lets `change` alter it, and prints a forecast of so many years to "Bericht.pdf" in the
    /// temporary folder. False on failure.
    bool Print(int years, const std::function<void(CImmobilie&)>& change = {}) const;
    /// The number of pages of the last report printed.
    static int PrintedPages();

private:
    unsigned property_;
    unsigned layout_;
};
