#pragma once

// The "monitor" is the picture button that prints a document and shows it.

class CClickField;
class CPDF;

/// Gives the button the host's pictures.
void InitMonitor(CClickField& button, const char* tooltip);

/// Writes the document into the temporary folder and opens it; on a desktop that cannot, the user is told where it is.
/// False, after a message, when it was not written.
bool ShowPdf(CPDF& document, const char* name);
