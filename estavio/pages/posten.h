#pragma once

#include <string>

#include "shared/money.h"

/// A labelled amount that the PDF and the HTML form of a page both print. The label may carry the marks that
/// `PdfText` converts, and is not yet made safe for HTML.
struct Posten {
    std::string text;
    CMoney betrag;
};
