#pragma once

#include <string>

#include "estavio/parties/vermittler.h"
#include "estavio/property/erwerber.h"

class CImmobilie;

// The parties of a sale and its object, as the forms name them.

/// A copy of the buyer in `slot`. Without one it is blank, so that a form prints with empty fields.
CErwerber ErwerberOderLeer(const CImmobilie& immo, int slot);

/// The lines of a buyer's postal address, and those of all buyers.
std::string Anschrift(const CErwerber& erwerber);
std::string Anschriften(const CImmobilie& immo);

/// "70173 Stuttgart", or the town alone.
std::string PlzOrt(const std::string& plz, const std::string& ort);
inline std::string PlzOrt(const CAdresse& adresse) {
    return PlzOrt(adresse.Plz, adresse.Ort);
}

/// Town, project and street in one line.
std::string Objektzeile(const CImmobilie& immo);

/// The stored address with this key; blank without one.
CAdresse GespeicherteAdresse(unsigned id);

/// The agent who looks after a buyer. What is not stored stays blank.
struct Betreuer {
    explicit Betreuer(const CErwerber& erwerber);

    CVermittler vermittler;
    CAdresse adresse;
};
