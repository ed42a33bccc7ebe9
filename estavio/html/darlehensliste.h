#pragma once

#include <string>

class CDarlehen;

/// How a loan is repaid, as markup for a table cell: the rate with `stellen` decimals, the fixed amount, or the
/// vehicle behind `vorMittel`. Empty for an unknown kind.
std::string HtmlTilgung(const CDarlehen& darlehen, int stellen, const std::string& vorMittel);
