/*
 * Appends links, buttons and forms to the HTML string that the caller passes in. Click scripts and
 * tags are put together only while writing, so the public fields can be set until then. The forms
 * share one start tag and differ in what they put after it. The dialog keeps its own copies of its
 * fields and writes them as table rows.
 */
#include "estavio/api/html_form.h"

#include "kdFundus/text.h"

namespace {

/// For use between the single quotes of a script.
std::string ScriptText(std::string text) {
    // The backslash has to come first, or it would also double the backslashes that the other
    // pairs add: it's becomes it\'s, but with the backslash last it would become it\\'s, and the
    // quote would end the string.
    constexpr std::pair<const char*, const char*> escapes[] = {
        {"\\", "\\\\"}, {"'", "\\'"}, {"\n", "\\n"}, {"\r", "\\r"}};
    for (const auto& [plain, escaped] : escapes) Replace(text, plain, escaped);
    return text;
}

void WriteDialogLink(std::string& html, const char* text) {
    CHtmlLink link(text);
    link.FontSize.SetValue("12");
    link.Write(html);
}

}  // namespace

CHtmlLink::CHtmlLink(std::string text) : Text(std::move(text)) {
    Color.SetValue("#000066");
    Cursor.SetValue("hand");
    FontFamily.SetValue("Arial, Helvetica, sans-serif");
    FontSize.SetValue("10.0");
}

// Overwrites both styles without keeping the old ones, so set "Enabled" before the first "Write".
void CHtmlLink::GreyOutIfDisabled() {
    if (Enabled) return;
    Color.SetValue("#787878");
    Cursor.SetValue("");
}

std::string CHtmlLink::ClickScript() const {
    if (!OnClick.empty()) return OnClick;
    if (FieldName.empty()) return "submit();";
    // Script escaping comes before HTML escaping because the browser undoes them the other way
    // round: it decodes the attribute, then parses the script.
    return EscapeHtml(FieldName) + ".value='" + EscapeHtml(ScriptText(FieldValue)) + "'; submit();";
}

void CHtmlLink::Write(std::string& html) {
    GreyOutIfDisabled();
    html += "<SPAN " + StyleAttribute();
    if (Enabled) {
        html += "onMouseOver=\"this.style.color='0066CC'\"; \n";
        html += "onMouseOut=\"this.style.color='#000066'\"; \n";
        html += "onClick=\"" + ClickScript() + '"';
    }
    WriteAround(html, ">" + EscapeHtml(Text) + "</SPAN>\n");
}

CHtmlButton::CHtmlButton(std::string text, std::string value) : CHtmlLink(std::move(text)) {
    FieldName = "ToDo";
    FieldValue = std::move(value);
    // Takes back the link look that the base constructor has just set.
    for (CHtmlStyle* style : {&Color, &Cursor, &FontFamily}) style->SetValue("");
    FontSize.SetValue("10pt");
}

void CHtmlButton::Write(std::string& html) {
    GreyOutIfDisabled();
    html += R"(<input class=knopf type="SUBMIT" )" + StyleAttribute() + R"(name="ToDo" )";
    // Without a value the browser shows its own caption for a submit button.
    if (!Text.empty()) html += "value=" + Quoted(Text) + " ";
    WriteAround(html, ">\n");
}

std::string CHtmlForm::StartTag(const std::string& name) const {
    return "<FORM" + Attribute("name", name) + Attribute("action", Action) + " method=" + Quoted(Method) +
           Attribute("target", Target) + ">\n";
}

std::string CHtmlForm::NextPageAndEndTag() const {
    const std::string input = R"(<INPUT type="HIDDEN" name="NextPage" value=)" + Quoted(NextPage) + ">\n";
    return (NextPage.empty() ? "" : input) + "</FORM>\n";
}

void CHtmlForm::Write(std::string& html) {
    WriteAround(html, StartTag(Name), NextPageAndEndTag());
}

void CHtmlLinkForm::Write(std::string& html) {
    // Only the start tag goes in here, so that the link can follow before the form is closed.
    WriteAround(html, StartTag(""));
    Link.FontSize = FontSize;
    Link.Write(html);
    html += NextPageAndEndTag();
}

CHtmlInput& CHtmlDialogForm::AddField(std::string label, std::string name, std::string value) {
    CHtmlInput input(std::move(name), std::move(value));
    input.Label = std::move(label);
    return AddField(input);
}

CHtmlInput& CHtmlDialogForm::AddField(const CHtmlInput& input) {
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // stay valid.
    CHtmlInput& field = fields_.emplace_back(input);
    // Applied once, on adding: a "FieldSize" set later does not reach this field.
    if (field.Size.empty()) field.Size = FieldSize;
    return field;
}

void CHtmlDialogForm::Write(std::string& html) {
    if (Method.empty()) Method = "POST";
    WriteAround(html, StartTag(""), "<TABLE cellpadding=4>\n");
    for (CHtmlInput& field : fields_) {
        html += "<TR>\n<TD>\n" + EscapeHtml(field.Label) + "</TD>\n<TD align=\"right\">\n";
        field.Write(html);
        html += "</TD>\n</TR>\n";
    }
    html += "<TR>\n<TD colspan=2 align=\"right\">\n";
    WriteDialogLink(html, "Speichern");
    html += "&nbsp;&nbsp;&nbsp;";
    WriteDialogLink(html, "Abbrechen");
    html += "</TD>\n</TR>\n</TABLE>\n</FORM>\n";
}
