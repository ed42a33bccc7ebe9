/*
 * Turns callers' IDs into keys, builds select entries and runs views so that a failed read yields
 * an empty text or a message.
 */
#include "estavio/api/portal.h"

#include <fmt/format.h>

#include <utility>

#include "estavio/parties/adresse.h"
#include "kdFundus/text.h"
#include "platform/desktop/output.h"

namespace portal {

unsigned Key(long id) {
    // The check compares by value, so -1 gives 0 and not the largest key.
    return std::in_range<unsigned>(id) ? static_cast<unsigned>(id) : 0;
}

// A user ID that is no key becomes 0 and so matches only addresses without an owner, which pass
// anyway.
bool MayEdit(const CAdresse& adresse, long idUser) {
    return adresse.IDOwner == 0 || adresse.IDOwner == Key(idUser);
}

std::string Option(unsigned key, unsigned chosen, std::string_view html) {
    return fmt::format("<option {}value={}>{}</option>", key == chosen ? "selected " : "", key, html);
}

std::string Prompt(unsigned chosen, std::string_view html) {
    // Key and choice are both 0, so the entry comes out selected.
    return chosen ? "" : Option(0, 0, html);
}

std::string Read(const std::function<std::string()>& view) {
    return Answer(view).value_or("");
}

void Print(const std::function<std::string()>& view) {
    output::Write(Answer(view).value_or("<p>" + EscapeHtml(CReadWatch::Message) + "</p>\n"));
}

}  // namespace portal
