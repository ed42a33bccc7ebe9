#pragma once

#include <memory>

#include "estavio/property/immobilie.h"

// The property that tests and benchmarks calculate and print: a let flat of 80 square metres with a parking space in
// a listed building in Leipzig, bought on 1 March 2024 for 315,000 euros, renovated by 1 December and let from
// 1 January 2025. A married couple buys it 60 to 40 with a bank loan and a KfW loan. All figures are in the .cpp file.

/// The user whose buyers the couple are, and the owner of the settings.
inline constexpr unsigned exampleUser = 7;
inline constexpr unsigned exampleOwner = 3;

/// Stores the property with its loans, rents, cost items, note and buyers in the default database and returns its
/// key. Buyers belong to the user, so call it once for each database.
unsigned StoreExampleProperty();

/// Reads the stored property and completes it with `SetImmobilienDaten`, as on a day in 2024 whatever the clock says.
std::unique_ptr<CImmobilie> LoadExampleProperty(unsigned id);

/// Both steps in one.
inline std::unique_ptr<CImmobilie> ExampleProperty() {
    return LoadExampleProperty(StoreExampleProperty());
}

/// Figures to follow in one's head: land for 100,000 bought on 1 January 2024 on a loan of 100,000 at 3 % that is
/// never repaid, and let for 500 a month from then on. There are no costs and nobody pays tax. Not stored; its tables
/// run from 2024 to `bis`.
std::unique_ptr<CImmobilie> PlainLetProperty(int bis);
