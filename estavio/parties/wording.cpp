/*
 * Puts names, greetings and telephone numbers together from parts that may be empty, and returns
 * each result as a new string.
 */
#include "estavio/parties/wording.h"

#include <algorithm>

#include "kdFundus/text.h"

namespace parties {

std::string SingleBlanks(std::string text) {
    // Only blanks count as equal, so double letters stay.
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text;
}

std::string JoinWords(std::initializer_list<std::string_view> words) {
    std::string text;
    // An empty word adds a blank too: "Frau", "", "Maier" gives two blanks in the middle and one
    // at the end, which the next line removes.
    for (std::string_view word : words) text.append(word).push_back(' ');
    return Trimmed(SingleBlanks(text));
}

bool IsPersonalSalutation(std::string_view anrede) {
    return anrede == "Herr" || anrede == "Herrn" || anrede == "Frau";
}

std::string FormalGreeting(std::string_view anrede, const std::string& name) {
    if (!IsPersonalSalutation(anrede)) return "Sehr geehrte Damen und Herren,";
    // "Herrn" also arrives here and is greeted as "Herr".
    return (anrede == "Frau" ? "Sehr geehrte Frau " : "Sehr geehrter Herr ") + name + ",";
}

std::string PhoneText(const std::string& vorwahl, const std::string& nummer) {
    return vorwahl.empty() ? nummer : vorwahl + " / " + nummer;
}

std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

}  // namespace parties
