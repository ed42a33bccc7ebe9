#pragma once

#include <functional>

#include "tests/support/pdf_check.h"

/// A document of the class `Base` whose body is a function.
template <class Base>
class Sketch : public Base {
public:
    explicit Sketch(std::function<void(Sketch&)> body) : body_(std::move(body)) {}
    void Pdf() override { body_(*this); }

private:
    std::function<void(Sketch&)> body_;
};

/// Prints one bare page, with the cursor at 700 and the normal font at 10 pt.
template <class Base>
PdfCheck PrintOnePage(const std::function<void(Base&)>& draw) {
    Sketch<Base> document([&](Base& page) {
        page.CPDF::PdfPageHeader();
        draw(page);
        page.PdfLib->end_page();
    });
    return PdfCheck::Of(document);
}
