#pragma once

#include <string>

// Texts that the HTML and the PDF report share carry HTML marks; these functions make them fit for printing.

/// The entities for the percent sign and the superscript two become their characters, "<br>" and "<BR>" a line feed,
/// and "<b>" and "</b>" are dropped.
std::string PdfText(std::string text);

/// `PdfText` for buyers and their addresses: the salutation "Herrn", as the first word of a line, becomes "Herr".
std::string PdfErwerberText(std::string text);
