#pragma once

#include <string>

#include "estavio/api/html_element.h"

class CHtmlBody : public CHtmlElement {
public:
    std::string OnLoad;

    void Write(std::string& html) override;
};

/// A whole page: add the elements to `Body`, then print it or write it to a file.
class CHtmlPage {
public:
    std::string Title;
    std::string StyleSheet;
    std::string Extension = ".html";
    CHtmlBody Body;

    virtual ~CHtmlPage() = default;

    void Print();
    /// Writes the file `name` plus the extension, named after the title when `name` is empty, and with `open` shows
    /// it to the user. False when writing or opening failed.
    bool WriteFile(const std::string& name, bool open);

private:
    std::string Render();
};

class CHtmlPhpPage : public CHtmlPage {
public:
    CHtmlPhpPage() { Extension = ".php"; }
};
