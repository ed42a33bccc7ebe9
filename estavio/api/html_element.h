#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small object model for HTML pages: elements form a tree and write themselves into the page's text.
// Every value is escaped when it is written, except the text of a `CHtmlText` and the event scripts.

/// One property of an element's style; it is written when it has a value.
struct CHtmlStyle {
    std::string Name;
    std::string Value;

    void SetValue(std::string value) { Value = std::move(value); }
};

/// What can be set on every element. Each kind of element writes only those that apply to it.
struct HtmlSettings {
    std::string CellClass;
    std::string SelectClass;
    CHtmlStyle Color;
    CHtmlStyle Cursor;
    CHtmlStyle FontFamily;
    CHtmlStyle FontStyle;
    CHtmlStyle FontSize;
    CHtmlStyle FontWeight;
    CHtmlStyle StyleWidth;
    std::string OnChange;
    std::string OnClick;
    std::string OnKeyDown;
    bool Enabled = true;
};

/// The base of all elements; by itself it writes only its children.
class CHtmlElement : public HtmlSettings {
public:
    CHtmlElement();
    /// A copy takes the settings, not the children.
    CHtmlElement(const CHtmlElement& other);
    CHtmlElement& operator=(const CHtmlElement&) = delete;
    virtual ~CHtmlElement() = default;

    virtual void Enable(int enabled) { Enable(enabled != 0); }
    virtual void Enable(bool enabled) { Enabled = enabled; }
    /// Appends a `CHtmlText` that belongs to this element.
    virtual void AddText(const std::string& html);
    /// Appends a child, which the caller keeps alive until the element is written.
    virtual void Add(CHtmlElement* child);
    virtual void Add(CHtmlElement& child) { Add(&child); }
    /// Appends the element to `html`.
    virtual void Write(std::string& html);

    /// Names a style member of this element and appends it to those that are written.
    void RegisterStyle(CHtmlStyle& style, const char* name);

protected:
    /// ` name="value"`; nothing for an empty value.
    static std::string Attribute(std::string_view name, std::string_view value);
    /// The same for an event, whose script is written as it is.
    static std::string Event(std::string_view name, const std::string& script);
    /// ` class=name`; nothing for an empty name.
    static std::string ClassAttribute(std::string_view name);
    static std::string Quoted(std::string_view value);
    /// A plain word stands without quotes; anything else gets them, or a blank would end the value.
    static std::string Bare(std::string_view value);
    std::string StyleAttribute() const;

    bool HasChildren() const { return !children_.empty(); }
    /// Writes the children between two pieces of markup.
    void WriteAround(std::string& html, std::string_view before, std::string_view after = {});

private:
    std::vector<CHtmlElement*> children_;
    std::vector<std::unique_ptr<CHtmlElement>> ownedChildren_;
    std::vector<const CHtmlStyle*> styles_;
};

/// Markup that is written as it is. Pass stored or posted values through `EscapeHtml` first.
class CHtmlText : public CHtmlElement {
public:
    explicit CHtmlText(std::string html = {}) : text_(std::move(html)) {}

    void SetText(std::string html) { text_ = std::move(html); }
    void AppendText(const std::string& html) { text_ += html; }
    void Write(std::string& html) override { WriteAround(html, text_); }

private:
    std::string text_;
};
