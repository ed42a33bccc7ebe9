#pragma once

#include <string>
#include <string_view>

/// What the functions of the web portal share.
namespace portal {

/// A caller's ID as a key. One that no row can have gives 0, and does not wrap around to another row's.
unsigned Key(long id);

/// An entry of a select whose values are keys, selected when `key` is the `chosen` one. `html` is inserted as it is.
std::string Option(unsigned key, unsigned chosen, std::string_view html);

/// The entry that asks the user to choose; empty when something is chosen already.
std::string Prompt(unsigned chosen, std::string_view html);

}  // namespace portal
