#pragma once

#include <deque>
#include <string>
#include <utility>

#include "estavio/api/html_element.h"
#include "estavio/api/html_input.h"

/// A text that submits its form when clicked, unless `OnClick` says otherwise. A disabled one is grey and inert.
class CHtmlLink : public CHtmlElement {
public:
    std::string Text;
    std::string FieldName;  ///< When set, a click first puts `FieldValue` into this field of the form.
    std::string FieldValue;

    explicit CHtmlLink(std::string text);

    void Write(std::string& html) override;

protected:
    void GreyOutIfDisabled();

private:
    std::string ClickScript() const;
};

/// A submit button; it posts its text in the field "ToDo".
class CHtmlButton : public CHtmlLink {
public:
    CHtmlButton(std::string text, std::string value);

    void Write(std::string& html) override;
};

class CHtmlForm : public CHtmlElement {
public:
    std::string Name;
    std::string Action;
    std::string Method = "POST";
    std::string Target;
    std::string NextPage;  ///< Posted in a hidden field of this name.

    void Write(std::string& html) override;

protected:
    std::string StartTag(const std::string& name) const;
    std::string NextPageAndEndTag() const;
};

/// A form without a name that ends in a link, which takes the form's font size.
class CHtmlLinkForm : public CHtmlForm {
public:
    CHtmlLink Link;

    explicit CHtmlLinkForm(std::string caption) : Link(std::move(caption)) {}

    void Write(std::string& html) override;
};

/// A table of labelled fields with the links "Speichern" and "Abbrechen". It writes neither name nor next page.
class CHtmlDialogForm : public CHtmlForm {
public:
    std::string FieldSize;  ///< For fields that are added without a size.

    /// These return the form's own field, which lives as long as the form.
    CHtmlInput& AddField(std::string label, std::string name, std::string value);
    CHtmlInput& AddField(const CHtmlInput& input);

    void Write(std::string& html) override;

private:
    std::deque<CHtmlInput> fields_;
};
