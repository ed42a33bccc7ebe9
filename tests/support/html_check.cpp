/*
 * Reduces printed HTML to what a test wants to compare: its words, counts, order or image paths.
 * It scans plain text and builds no document tree.
 */
#include "tests/support/html_check.h"

#include <gtest/gtest.h>

// "<b>Haus</b> <i>7</i>" becomes " Haus 7 ": a tag counts as white space, and a blank is added
// only where none stands yet.
std::string VisibleText(std::string_view html) {
    std::string words;
    bool inTag = false;
    for (const char c : html) {
        inTag = inTag || c == '<';
        if (!inTag && c != '\n' && c != '\t' && c != ' ')
            words += c;
        else if (!words.ends_with(' '))
            words += ' ';
        // Cleared only after the ">" has been handled, so that it still counts as part of the tag.
        inTag = inTag && c != '>';
    }
    return words;
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // Matches do not overlap: "aa" occurs once in "aaa". `part` must not be empty, or the search
    // would never advance.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

void ExpectInOrder(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        const std::size_t found = text.find(part);
        ASSERT_NE(found, text.npos) << "no \"" << part << "\" in: " << text.substr(0, 1500);
        // Cuts off the text up to the end of the match, so the next part must begin after it.
        text.remove_prefix(found + part.size());
    }
}

std::vector<std::string> ImagePaths(std::string_view html) {
    constexpr std::string_view tag = "<img src=\"";
    std::vector<std::string> paths;
    for (std::size_t at; (at = html.find(tag)) != html.npos;) {
        html.remove_prefix(at + tag.size());
        paths.emplace_back(html.substr(0, html.find('"')));
    }
    return paths;
}
