#pragma once

#include <string>
#include <vector>

class CImmobilie;
struct CIFJahr;

/// What the PDF and the HTML form of the fund progress page say, once the fund plan has run. The texts carry the
/// entity for the percent sign, and are not yet made safe for HTML.
namespace fondsverlauf {

std::string Titel(const CImmobilie& immobilie);
/// One sentence each.
std::vector<std::string> Annahmen(const CImmobilie& immobilie);
std::vector<CIFJahr> Jahre(CImmobilie& immobilie);
/// Whether anything is paid into the fund or out of it; without that its years are empty and the page has nothing
/// to show.
bool Bespart(const CImmobilie& immobilie);
/// What becomes of the final balance; empty without one.
std::string Verwendung(CImmobilie& immobilie);

}  // namespace fondsverlauf
