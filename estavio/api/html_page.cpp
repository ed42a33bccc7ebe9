/*
 * Renders a whole page into one string, which is then either sent to the output or written to a
 * file. Both ways render anew, so they show the body as it is at that moment.
 */
#include "estavio/api/html_page.h"

#include "estavio/api/entry.h"
#include "estavio/api/estavio.h"
#include "kdFundus/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/output.h"

namespace {

constexpr char documentType[] =
    R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">)";
/// Every page ends in a note; there is none to give, and the heading says so.
constexpr char closingNote[] = "<h1>leer</h1>";

}  // namespace

void CHtmlBody::Write(std::string& html) {
    WriteAround(html, "<BODY" + Event("onLoad", OnLoad) + ">\n", "</BODY>\n");
}

std::string CHtmlPage::Render() {
    // The parentheses make the right side a std::string first; two character arrays cannot be
    // added.
    std::string html = documentType + ("\n<HTML>\n<HEAD>\n<TITLE>" + EscapeHtml(Title) + "</TITLE>\n");
    if (!StyleSheet.empty()) html += "<LINK href=\"" + EscapeHtml(StyleSheet) + "\" type=text/css rel=stylesheet>\n";
    html += "</HEAD>\n";
    Body.Write(html);
    return html + "</HTML>\n" + closingNote;
}

void CHtmlPage::Print() {
    output::Write(Render());
}

bool CHtmlPage::WriteFile(const std::string& name, bool open) {
    // The title "Tabelle" without a name gives "Tabelle.html". The title is used here as it
    // stands, without escaping.
    const std::string path = (name.empty() ? Title : name) + Extension;
    // The file is opened only after it was written successfully.
    return desktop::WriteFile(path, Render()) && (!open || desktop::Open(path));
}

void Test() {
    api::Guard([] {
        CHtmlPage page;
        page.Title = "Einkommensteuertabelle";
        page.Print();
    });
}
