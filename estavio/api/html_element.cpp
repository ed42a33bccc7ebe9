/*
 * Builds the text of HTML elements: each one writes its markup around its children, which write
 * themselves in the order they were added. The helpers turn settings into attributes that start
 * with a blank, or into nothing when the value is empty, so that callers can simply join them.
 */
#include "estavio/api/html_element.h"

#include <algorithm>

#include "kdFundus/text.h"

CHtmlElement::CHtmlElement() {
    RegisterStyle(Color, "color");
    RegisterStyle(Cursor, "cursor");
    RegisterStyle(FontFamily, "font-family");
    RegisterStyle(FontStyle, "font-style");
    RegisterStyle(FontSize, "font-size");
    RegisterStyle(FontWeight, "font-weight");
    RegisterStyle(StyleWidth, "width");
}

// Runs the default constructor first, so that `styles_` points to this object's own members and
// not to those of `other`.
CHtmlElement::CHtmlElement(const CHtmlElement& other) : CHtmlElement() {
    HtmlSettings::operator=(other);
}

void CHtmlElement::RegisterStyle(CHtmlStyle& style, const char* name) {
    style.Name = name;
    styles_.push_back(&style);
}

void CHtmlElement::AddText(const std::string& html) {
    Add(*ownedChildren_.emplace_back(std::make_unique<CHtmlText>(html)));
}

void CHtmlElement::Add(CHtmlElement* child) {
    if (child) children_.push_back(child);
}

void CHtmlElement::Write(std::string& html) {
    WriteAround(html, "");
}

void CHtmlElement::WriteAround(std::string& html, std::string_view before, std::string_view after) {
    html += before;
    for (CHtmlElement* child : children_) child->Write(html);
    html += after;
}

std::string CHtmlElement::Quoted(std::string_view value) {
    return '"' + EscapeHtml(value) + '"';
}

std::string CHtmlElement::Bare(std::string_view value) {
    // Taken as unsigned, so that bytes above 127 count as plain and not as negative values below
    // the blank.
    const auto plain = [](unsigned char c) {
        return c > ' ' && std::string_view("\"'`=<>&").find(c) == std::string_view::npos;
    };
    // An empty value needs the quotes too, or the attribute would have none.
    return !value.empty() && std::ranges::all_of(value, plain) ? std::string(value) : Quoted(value);
}

std::string CHtmlElement::Attribute(std::string_view name, std::string_view value) {
    return value.empty() ? "" : " " + std::string(name) + "=" + Quoted(value);
}

std::string CHtmlElement::Event(std::string_view name, const std::string& script) {
    return script.empty() ? "" : " " + std::string(name) + "=\"" + script + '"';
}

std::string CHtmlElement::ClassAttribute(std::string_view name) {
    return name.empty() ? "" : " class=" + Bare(name);
}

std::string CHtmlElement::StyleAttribute() const {
    std::string properties;
    // `Color` "red" and `StyleWidth` "10px" give ` style="color:red;width:10px;" `, in the order
    // of registration.
    for (const CHtmlStyle* style : styles_)
        if (!style->Value.empty()) properties += style->Name + ":" + style->Value + ";";
    return properties.empty() ? "" : Attribute("style", properties) + " ";
}
