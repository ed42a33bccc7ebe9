#pragma once

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "estavio/api/html_element.h"

class CDatum;
class CMoney;

/// What inputs and text areas have in common.
class CHtmlField : public CHtmlElement {
public:
    std::string Name;
    std::string MaxLength;
    CHtmlStyle TextAlign;

    /// Returns the flag as it was before.
    bool SetReadOnly(bool readOnly) { return std::exchange(readOnly_, readOnly); }

protected:
    explicit CHtmlField(std::string name);
    CHtmlField(const CHtmlField& other);

    bool readOnly_ = false;
};

/// A text input, or with the type "radio" one button of a group.
class CHtmlInput : public CHtmlField {
public:
    std::string Type = "TEXT";
    std::string Value;
    std::string Size;
    std::string RadioValue;  ///< The button is checked when `Value` equals it; an empty `Value` counts as "0".
    std::string RadioLabel;
    std::string Label;  ///< Written by a `CHtmlDialogForm`.

    CHtmlInput() : CHtmlField("") {}
    CHtmlInput(std::string name, std::string value) : CHtmlField(std::move(name)), Value(std::move(value)) {}
    CHtmlInput(std::string name, const char* value) : CHtmlInput(std::move(name), std::string(value)) {}
    CHtmlInput(std::string name, const CDatum& value);
    /// Amounts and numbers are right-aligned, and empty for zero.
    CHtmlInput(std::string name, const CMoney& value);
    CHtmlInput(std::string name, int value);

    void Write(std::string& html) override;

private:
    std::string RadioAttributes() const;
};

class CHtmlTextArea : public CHtmlField {
public:
    std::string Content;
    std::string Rows;
    std::string Cols;

    CHtmlTextArea(std::string name, std::string content) : CHtmlField(std::move(name)), Content(std::move(content)) {}

    void Write(std::string& html) override;
};

struct CHtmlOption {
    std::string Text;
    std::string Value;
    unsigned Number = 0;
    bool Selected = false;
};

/// A select whose options post either their number or their value text.
class CHtmlSelect : public CHtmlElement {
public:
    enum ValueMode { Numbers = 0, Texts = 1 };
    static constexpr unsigned NoSelection = std::numeric_limits<unsigned>::max();

    std::string Name;
    std::string Size;
    ValueMode Mode = Numbers;
    unsigned SelectedNumber = NoSelection;
    std::string SelectedText;
    std::vector<CHtmlOption> Options;

    CHtmlSelect() = default;
    CHtmlSelect(std::string name, std::string selectedText)
        : Name(std::move(name)), Mode(Texts), SelectedText(std::move(selectedText)) {}
    CHtmlSelect(std::string name, unsigned selectedNumber) : Name(std::move(name)), SelectedNumber(selectedNumber) {}

    void AddOption(const std::string& text, unsigned number, bool selected) {
        Options.push_back({text, "", number, selected});
    }
    /// The text is its own value.
    void AddOption(const std::string& text) { Options.push_back({text, text}); }

    void Write(std::string& html) override;
    /// Called first by `Write`, so that a subclass can fill its options at the last moment.
    virtual void FillOptions() {}

private:
    std::string OptionLine(const CHtmlOption& option) const;
};
