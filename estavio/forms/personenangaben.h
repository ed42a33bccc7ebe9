#pragma once

#include <string>

#include "estavio/forms/beteiligte.h"

/// The values that the tables of applicants show of a buyer.
namespace angabe {

inline std::string Name(CErwerber& erwerber) {
    return erwerber.Person.GetAnredeName();
}

inline std::string Geburtsdatum(CErwerber& erwerber) {
    return erwerber.Person.Geburtsdatum.Text();
}

inline std::string Strasse(CErwerber& erwerber) {
    return erwerber.Adresse.Strasse;
}

inline std::string Wohnort(CErwerber& erwerber) {
    return PlzOrt(erwerber.Adresse);
}

}  // namespace angabe
