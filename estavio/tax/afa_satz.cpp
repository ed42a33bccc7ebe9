/*
 * Finds the depreciation percent of a year in a stepped schedule and writes the labels for such
 * rates. The functions that return a label pass a new string to those that fill the caller's
 * string, and these take the number's text from a small cache that each thread has for itself.
 */
#include "estavio/tax/afa_satz.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "estavio/tax/monate.h"
#include "shared/money.h"

double AfASatz(std::span<const AfAStufe> staffel, int abJahr, int jahr) {
    if (jahr < abJahr) return 0;
    // `ende` is the first year after the steps added so far. Steps of 8 years at 5 % and 6 at 2.5
    // % from 2000 move it to 2008, then 2014: 2007 gives 5, 2008 gives 2.5, 2014 gives 0.
    long ende = abJahr;
    for (const AfAStufe& stufe : staffel) {
        ende += stufe.jahre;
        if (jahr < ende) return stufe.prozent;
    }
    return 0;
}

namespace {

/// The rate as `CMoney::Text` writes it. The depreciation getters write their labels on every call, with few rates
/// between them, so the texts of the last rates are kept.
const std::string& RateText(double prozent) {
    struct Kept {
        double prozent;
        std::string text;
    };
    static thread_local std::array<std::optional<Kept>, 8> kept;
    static thread_local std::size_t next = 0;
    for (const auto& rate : kept)
        if (rate && std::bit_cast<std::uint64_t>(rate->prozent) == std::bit_cast<std::uint64_t>(prozent))
            return rate->text;
    // The oldest text gives way, so a returned reference holds only until its slot is filled
    // again; callers copy the text at once.
    auto& slot = kept[next];
    next = (next + 1) % kept.size();
    slot = Kept{prozent, CMoney(prozent).Text()};
    return slot->text;
}

}  // namespace

std::string AfAText(double prozent, std::string_view art) {
    std::string label;
    AfATextSetzen(label, prozent, art);
    return label;
}

std::string AfAText(double prozent, std::string_view art, int monate) {
    std::string label;
    AfATextSetzen(label, prozent, art, monate);
    return label;
}

void AfATextSetzen(std::string& label, double prozent, std::string_view art) {
    label.assign(RateText(prozent)).append(" &#x25; ").append(art);
}

void AfATextSetzen(std::string& label, double prozent, std::string_view art, int monate) {
    AfATextSetzen(label, prozent, art);
    label.append(", ").append(MonateText(monate));
}
