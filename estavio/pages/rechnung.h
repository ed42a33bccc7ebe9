#pragma once

#include <vector>

#include "estavio/pages/posten.h"

/// The lines of a sum, in print order.
using Rechnung = std::vector<Posten>;

/// The two reports word some lines differently.
enum class Berichtsform { Pdf, Html };
