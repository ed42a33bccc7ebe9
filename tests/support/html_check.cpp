#include "tests/support/html_check.h"

std::string VisibleText(std::string_view html) {
    std::string words;
    bool inTag = false;
    for (const char c : html) {
        inTag = inTag || c == '<';
        if (!inTag && c != '\n' && c != '\t' && c != ' ')
            words += c;
        else if (!words.ends_with(' '))
            words += ' ';
        inTag = inTag && c != '>';
    }
    return words;
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}
