#include "estavio/html/table_rows.h"

#include <string>

#include "platform/desktop/output.h"

namespace {

std::string Cell(const std::string& attributes, std::string_view text) {
    return "\t\t<td " + attributes + ">\n\t\t\t" + std::string(text) + "\n\t\t</td>\n";
}

void WriteRow(const std::string& cells) {
    output::Write("\t<tr>\n" + cells + "\t</tr>\n");
}

}  // namespace

void table_row(std::string_view a, std::string_view b, std::string_view c, int cells) {
    switch (cells) {
        case 1:
            return WriteRow(Cell("width=600 colspan=3 valign=\"top\"", a));
        case 2:
            return WriteRow(Cell("width=180 valign=\"top\"", a) + Cell("width=420 valign=\"top\"", b));
        case 3:
            return WriteRow(Cell("width=420", a) + Cell("width=150 align=\"right\"", b) +
                            Cell("width=30 align=\"right\"", c));
    }
}

void line_row(int) {
    output::Write("\t<tr height=1>\n\t\t<td width=75&#x25;>\n\t\t</td>\n" +
                  Cell(" colspan=2 width=25&#x25; align=\"right\"", "<hr noshade size=1>") + "\t</tr>\n");
}
