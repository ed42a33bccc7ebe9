#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/money.h"

class QWidget;

/// What the article list tells the host's stock dialog.
struct WarenbestandAufruf {
    int Modus = 0;
    std::string Referenz;
    unsigned IDParent = 0;  ///< The document to book for.
    bool AlleArtikel = false;
};

/// Runs the host's stock dialog and returns the quantity booked; nothing when it was cancelled.
/// The host assigns it, so that the trade module need not link against the host. Empty counts as cancelled.
using WarenbestandDialog = std::function<std::optional<CMoney>(const WarenbestandAufruf& aufruf, QWidget* parent)>;
WarenbestandDialog& WarenbestandHook();
