/*
 * Builds the opening of an HTML document as one string, with the size of `h1` filled in and the
 * caller's rules added at the end of the style sheet.
 */
#include "estavio/html/stilvorlage.h"

#include "kdFundus/text.h"

// Only the literal passes through `Format`, so a percent sign in `eigeneRegeln` stays as it is.
// Standing last, those rules win over the ones above at equal specificity.
std::string HtmlKopfMitStil(int h1Punkte, std::string_view eigeneRegeln) {
    // clang-format off
    return Format(R"(<html>
<head>
<title></title>
<style type="text/css">
<!--
body {font-family: Arial, Helvetica, sans-serif; font-size:10pt}
h1 {font-family: Arial, Helvetica, sans-serif; font-size: %dpt; font-weight:bold}
h1.umbruch {font-family: Arial, Helvetica, sans-serif; font-size: 6pt; margin-top:0pt; margin-bottom:0pt}
h2 {font-family: Arial, Helvetica, sans-serif; font-size: 10pt; font-weight:bold; text-decoration:underline}
h3 {font-family: Arial, Helvetica, sans-serif; font-size: 20pt; font-weight:bold}
h4 {font-family: Arial, Helvetica, sans-serif; font-size: 8pt; font-weight:normal}
h5 {font-family: Arial, Helvetica, sans-serif; font-size: 20pt; font-weight:normal}
h6 {font-family: Arial, Helvetica, sans-serif; font-size: 18pt; font-weight:normal;margin-bottom:0px}
td {font-family: Arial, Helvetica, sans-serif; font-size: 10pt}
)", h1Punkte) + std::string(eigeneRegeln) + "-->\n</style>\n</head>\n";
    // clang-format on
}
