#pragma once

#include <string>
#include <string_view>

// Texts of a property, its children and the settings pass through one of these where they enter a page; never when
// they are stored, and never in a producer that also feeds a PDF.

/// For the content of an element. "<" and ">" are escaped, except in the tags br, b, i, u, small and sup without
/// attributes, which callers use on purpose. "&" stays, so that entities survive.
std::string HtmlText(std::string_view text);

/// For an attribute value in double quotes.
std::string HtmlAttribute(std::string_view text);
