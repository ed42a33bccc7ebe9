/*
 * Turns inputs, text areas and selects into their HTML tags. Dates, amounts and numbers become
 * text in the constructors, so writing an input deals with strings alone. A select asks its
 * subclass for options first and then decides for each one whether it is selected.
 */
#include "estavio/api/html_input.h"

#include "kdFundus/text.h"
#include "shared/datum.h"
#include "shared/money.h"

namespace {

const char* ReadOnlyAttributes(bool readOnly) {
    return readOnly ? " class=readonly readonly" : "";
}

}  // namespace

CHtmlField::CHtmlField(std::string name) : Name(std::move(name)) {
    RegisterStyle(TextAlign, "text-align");
}

// Used when a dialog form stores its copy of a field. The copy registers its own "TextAlign", as
// the constructor above does. A new member must be added to this list, or copies lose its value.
CHtmlField::CHtmlField(const CHtmlField& other)
    : CHtmlElement(other),
      Name(other.Name),
      MaxLength(other.MaxLength),
      TextAlign(other.TextAlign),
      readOnly_(other.readOnly_) {
    RegisterStyle(TextAlign, "text-align");
}

CHtmlInput::CHtmlInput(std::string name, const CDatum& value) : CHtmlInput(std::move(name), value.Text()) {}

CHtmlInput::CHtmlInput(std::string name, const CMoney& value) : CHtmlInput(std::move(name), value.Text()) {
    TextAlign.SetValue("right");
}

CHtmlInput::CHtmlInput(std::string name, int value) : CHtmlInput(std::move(name), value ? std::to_string(value) : "") {
    TextAlign.SetValue("right");
}

std::string CHtmlInput::RadioAttributes() const {
    // A number 0 arrives here as an empty "Value", so the button with "RadioValue" "0" has to be
    // checked then; the one with "1" is not.
    const bool checked = Value == RadioValue || (Value.empty() && RadioValue == "0");
    return " class=radio value=" + Quoted(RadioValue) + (checked ? " checked" : "");
}

void CHtmlInput::Write(std::string& html) {
    const bool radio = Type == "radio";
    // A disabled input is written as readonly, so the browser still posts its value.
    html += "<INPUT" + StyleAttribute() + ReadOnlyAttributes(readOnly_ || !Enabled) + Attribute("type", Type) +
            Attribute("name", Name) + (radio ? RadioAttributes() : Attribute("value", Value)) +
            Attribute("size", Size) + Event("onClick", OnClick) + Event("onChange", OnChange) +
            Event("onKeyDown", OnKeyDown) + Attribute("maxlength", MaxLength) + ">";
    if (radio) html += EscapeHtml(RadioLabel);
    WriteAround(html, "\n");
}

void CHtmlTextArea::Write(std::string& html) {
    html += "<TEXTAREA wrap=\"virtual\"" + StyleAttribute() + Attribute("name", Name) + ReadOnlyAttributes(readOnly_) +
            Attribute("cols", Cols) + Attribute("rows", Rows) + Event("onChange", OnChange) +
            Event("onKeyDown", OnKeyDown) + Attribute("maxlength", MaxLength) + ">";
    WriteAround(html, EscapeHtml(Content), "</TEXTAREA>\n");
}

std::string CHtmlSelect::OptionLine(const CHtmlOption& option) const {
    // The option's own flag wins over the comparison. With "Mode" at "Numbers" and
    // "SelectedNumber" 3, option 3 is selected, and so is one added with "selected" set.
    const bool selected =
        option.Selected || (Mode == Texts ? option.Value == SelectedText : option.Number == SelectedNumber);
    return std::string(selected ? "<option selected value=" : "<option value=") +
           (Mode == Texts ? Bare(option.Value) : std::to_string(option.Number)) + ">" + EscapeHtml(option.Text) +
           "</option>\n";
}

void CHtmlSelect::Write(std::string& html) {
    // Runs on each "Write", so an override that only appends would double its options the second
    // time.
    FillOptions();
    html += "<SELECT" + ClassAttribute(SelectClass) + Attribute("name", Name) + Attribute("size", Size) +
            Event("onChange", OnChange) + ">\n";
    for (const CHtmlOption& option : Options) html += OptionLine(option);
    WriteAround(html, "</SELECT>\n");
}
