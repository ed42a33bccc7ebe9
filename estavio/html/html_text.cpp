#include "estavio/html/html_text.h"

#include "kdFundus/text.h"

namespace {

/// The length of the formatting tag that `text` begins with; 0 when it begins with none.
std::size_t FormattingTagLength(std::string_view text) {
    constexpr std::string_view tags[] = {"<br>", "<br/>", "<br />", "</br>",   "<b>",      "</b>",  "<i>",
                                         "</i>", "<u>",   "</u>",   "<small>", "</small>", "<sup>", "</sup>"};
    for (std::string_view tag : tags)
        if (CompareNoCase(text.substr(0, tag.size()), tag) == 0) return tag.size();
    return 0;
}

}  // namespace

std::string HtmlText(std::string_view text) {
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '>') {
            html += "&gt;";
        } else if (text[i] != '<') {
            html += text[i];
        } else if (const std::size_t length = FormattingTagLength(text.substr(i))) {
            html += text.substr(i, length);
            i += length - 1;
        } else {
            html += "&lt;";
        }
    }
    return html;
}

std::string HtmlAttribute(std::string_view text) {
    std::string value(text);
    Replace(value, "&", "&amp;");
    Replace(value, "\"", "&quot;");
    Replace(value, "<", "&lt;");
    return value;
}
