#pragma once

#include <string>
#include <string_view>

/// The head of a printed HTML page, from `<html>` to `</head>`: one style sheet for the report pages and the
/// invoices. They differ only in the size of `h1`, in points, and in the rules that a page adds after the cells'.
std::string HtmlKopfMitStil(int h1Punkte, std::string_view eigeneRegeln);
