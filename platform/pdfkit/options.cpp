/*
 * Reads an option list as alternating keys and values. One item is cut off at a time; the key
 * decides how its value is checked and stored, and the first refusal throws with the whole list in
 * the message. `fitmethod` and `fontstyle` in the result point into the caller's text, so they
 * must not outlive it.
 */
#include "platform/pdfkit/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/pdfkit/pdfkit.h"

namespace pdfkit {
namespace {

/// Takes the next word, or the inside of the next pair of braces, off the list.
std::string_view TakeItem(std::string_view& list) {
    list.remove_prefix(std::min(list.find_first_not_of(' '), list.size()));
    const bool braced = list.starts_with('{');
    if (braced) list.remove_prefix(1);
    const std::string_view item = list.substr(0, list.find(braced ? '}' : ' '));
    // The extra one drops the closing brace or blank, which may be absent at the end of the list,
    // hence the `min`.
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

bool ParseNumber(std::string_view text, double& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Left-over text, as in "12pt", is refused, and so are "inf" and "nan", which `from_chars`
    // accepts.
    return error == std::errc() && end == text.end() && std::isfinite(number);
}

bool ParsePoint(std::string_view numbers, Point& point) {
    const std::string_view first = TakeItem(numbers);
    const std::string_view second = TakeItem(numbers);
    return ParseNumber(first, point.x) && ParseNumber(second.empty() ? first : second, point.y);
}

bool ParseChoice(std::string_view word, std::initializer_list<std::string_view> choices, std::string_view& choice) {
    choice = word;
    return std::ranges::find(choices, word) != choices.end();
}

bool SetOption(Options& options, std::string_view key, std::string_view value) {
    if (key == "position") return ParsePoint(value, options.position);
    if (key == "boxsize") return ParsePoint(value, options.boxsize);
    if (key == "fitmethod") return ParseChoice(value, {"meet", "auto", "clip"}, options.fitmethod);
    if (key == "fontstyle") return ParseChoice(value, {"bold"}, options.fontstyle);
    return false;
}

}  // namespace

Options Options::Parse(std::string_view list, const char* operation) {
    Options options;
    std::string_view rest = list;
    // A last key without a value passes on an empty item, which each kind of value refuses.
    for (std::string_view key = TakeItem(rest); !key.empty(); key = TakeItem(rest))
        if (!SetOption(options, key, TakeItem(rest)))
            throw PDFlib::Exception(BadArgument, "Ungültige Optionen: " + std::string(list), operation);
    return options;
}

}  // namespace pdfkit
