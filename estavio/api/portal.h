#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kdFundus/read_watch.h"
#include "shared/datenbank.h"

class CAdresse;

/// What the functions of the web portal share.
namespace portal {

/// A caller's ID as a key. One that no row can have gives 0, and does not wrap around to another row's.
unsigned Key(long id);

/// True when the user may see and change the stored address in the edit form: it is theirs, or has no owner yet.
bool MayEdit(const CAdresse& adresse, long idUser);

/// An entry of a select whose values are keys, selected when `key` is the `chosen` one. `html` is inserted as it is.
std::string Option(unsigned key, unsigned chosen, std::string_view html);

/// The entry that asks the user to choose; empty when something is chosen already.
std::string Prompt(unsigned chosen, std::string_view html);

/// What `read` gives, or nothing when one of its reads failed or there is no database: an answer from a failed read
/// must not pass for the truth.
template <class Read>
auto Answer(Read read) -> std::optional<decltype(read())> {
    const CReadWatch reads;
    auto answer = read();
    if (reads.Failed() || !DefaultDatabase()) return std::nullopt;
    return answer;
}

/// The HTML that `view` makes of stored data; empty when a read failed or there is no database. A failed read must not
/// pass for an empty list or a blank form: the user would take it for the truth, and posting the blank form of a stored
/// address would erase it.
std::string Read(const std::function<std::string()>& view);

/// Prints the HTML of `view`, or, when a read failed, one paragraph that says so and nothing to fill in or choose.
void Print(const std::function<std::string()>& view);

}  // namespace portal
