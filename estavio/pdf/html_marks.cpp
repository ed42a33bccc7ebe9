#include "estavio/pdf/html_marks.h"

#include <utility>

#include "kdFundus/text.h"

std::string PdfText(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> marks[] = {
        {"&#x25;", "%"}, {"&sup2;", "²"}, {"<b>", ""}, {"</b>", ""}, {"<br>", "\n"}, {"<BR>", "\n"}};
    for (const auto& [mark, printed] : marks) Replace(text, mark, printed);
    return text;
}

std::string PdfErwerberText(std::string text) {
    // Between two line feeds, the first and the last line need no rule of their own.
    std::string lines = "\n" + PdfText(std::move(text)) + "\n";
    Replace(lines, "\nHerrn ", "\nHerr ");
    Replace(lines, "\nHerrn\n", "\nHerr\n");
    return lines.substr(1, lines.size() - 2);
}
