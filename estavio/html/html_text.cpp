#include "estavio/html/html_text.h"

#include <algorithm>
#include <vector>

#include "kdFundus/text.h"

namespace {

/// A formatting tag that callers use on purpose.
struct Tag {
    std::string_view text;
    std::string_view formats;  ///< The element that it opens or closes; empty for a line break.
    bool closing = false;
};

constexpr Tag tags[] = {{"<br>"},
                        {"<br/>"},
                        {"<br />"},
                        {"</br>"},
                        {"<b>", "b"},
                        {"</b>", "b", true},
                        {"<i>", "i"},
                        {"</i>", "i", true},
                        {"<u>", "u"},
                        {"</u>", "u", true},
                        {"<small>", "small"},
                        {"</small>", "small", true},
                        {"<sup>", "sup"},
                        {"</sup>", "sup", true}};

/// The formatting tag that `text` begins with; null when it begins with none.
const Tag* FormattingTag(std::string_view text) {
    for (const Tag& tag : tags)
        if (CompareNoCase(text.substr(0, tag.text.size()), tag.text) == 0) return &tag;
    return nullptr;
}

}  // namespace

std::string HtmlText(std::string_view text) {
    std::string html;
    // What the text opened and has not closed, innermost last. It ends where the text ends, so that the text cannot
    // format what follows it on the page.
    std::vector<std::string_view> offen;
    const auto schliessen = [&](std::string_view element) { html += "</" + std::string(element) + ">"; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '>') {
            html += "&gt;";
        } else if (text[i] != '<') {
            html += text[i];
        } else if (const Tag* tag = FormattingTag(text.substr(i))) {
            if (!tag->closing && !tag->formats.empty()) {
                offen.push_back(tag->formats);
            } else if (const auto it = std::find(offen.rbegin(), offen.rend(), tag->formats); it != offen.rend()) {
                // What was opened inside it closes first, so the markup stays nested.
                for (auto inner = offen.rbegin(); inner != it; ++inner) schliessen(*inner);
                offen.erase(std::next(it).base(), offen.end());
            }
            html += text.substr(i, tag->text.size());
            i += tag->text.size() - 1;
        } else {
            html += "&lt;";
        }
    }
    std::for_each(offen.rbegin(), offen.rend(), schliessen);
    return html;
}

std::string HtmlAttribute(std::string_view text) {
    std::string value(text);
    Replace(value, "&", "&amp;");
    Replace(value, "\"", "&quot;");
    Replace(value, "<", "&lt;");
    return value;
}
