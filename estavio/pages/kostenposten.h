#pragma once

#include <string>
#include <vector>

#include "estavio/pages/posten.h"

class CImmobilie;

/// The items that the PDF and the HTML form of the costs page have in common. Their amounts may be 0.
namespace kostenposten {

inline constexpr char erbpachtHinweis[] = "(zzgl. 0,36 &#x25; auf kapitalisierte Erbpachtzinsen)";

/// A part of the developer's grant. It is called `standardtext` unless the settings name it.
Posten Zuschuss(const CImmobilie& immobilie, const std::string& standardtext, const CMoney& betrag);
Posten Neubauzuschuss(const CImmobilie& immobilie);
/// The part of the developer's grant that falls on no building part, so that the rows add up to the total.
Posten UebrigerZuschuss(const CImmobilie& immobilie);
std::vector<Posten> GaragenUndStellplaetze(const CImmobilie& immobilie);
/// The renovation and the grant on it; nothing without renovation costs.
std::vector<Posten> Sanierung(const CImmobilie& immobilie, const std::string& text);
/// Whether the renovation is listed above transfer tax and fees, because they are charged on it too.
bool SanierungVorGebuehren(const CImmobilie& immobilie);

Posten Grunderwerbsteuer(CImmobilie& immobilie);
Posten Makler(CImmobilie& immobilie);
/// Interest and rent guarantee as far as they are financed, and the maintenance expense.
std::vector<Posten> Mitfinanziertes(CImmobilie& immobilie);
Posten Fondseinlage(const CImmobilie& immobilie);
Posten Bauspareinlage(const CImmobilie& immobilie);
/// The standard label of the subsidy for rent-bound housing.
std::string Foerderprogramm();

/// ", Aussenanlagen" and their price, to follow that of the land; empty without one.
std::string Aussenanlagen(const CImmobilie& immobilie, int stellen);
/// Whether the financing need and the disagio are shown on the way to the loan need.
bool MitDisagio(CImmobilie& immobilie);

}  // namespace kostenposten
