#pragma once

#include <string>
#include <vector>

#include "tests/support/ui/dialog_test.h"

/// A dealer with the articles A-1 (key 1), A-2 (2) and B'1 (3), the customers Müller (1) and Schulz (2), and the
/// supplier Alpen AG (3), whose manufacturer "ALP" (1) bills in CHF. A piece's serial number is "S" and its key.
///
///     piece  article  life
///     1      A-1      ordered, received, reserved for order 1, delivery note 1, invoice 1
///     2      A-1      ordered, received, reserved for order 1, delivery note 1
///     3      A-1      ordered, received, delivery note 1, invoice 1, credit note 1; in stock, reserved for order 2
///     4      A-1      ordered, received, out on approval (note 2), back, out again (note 3)
///     5, 6   A-1      ordered
///     7      A-2      received, out in a collection (note 4)
///     8, 9   B'1      received; in stock
///     10     A-2      consumed by conversion 2
///
/// Müller's order 1 is for 3 A-1 and 1.5 B'1, Schulz's order 2 for 2 A-1. The other customer documents are Müller's.
class HandelTest : public DialogTest {
protected:
    void SetUp() override;

    /// Adds a booking, and nothing else.
    void Book(unsigned ware, int art, unsigned parent);
    /// All rows of the tables that the dialogs write.
    Lines Dump();
};
