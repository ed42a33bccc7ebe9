#pragma once

#include <string>
#include <string_view>
#include <vector>

class CImmobilie;

/// The paragraphs of the disclaimer for its PDF and its HTML form. One that the property switches off is empty.
struct Haftungstexte {
    explicit Haftungstexte(const CImmobilie& immobilie);

    /// A paragraph in the lines at which the HTML page breaks it; the PDF page wraps it anew.
    struct Absatz {
        std::vector<std::string> zeilen;

        /// The lines joined by `umbruch`, between `davor` and `danach`; empty without lines.
        std::string Text(std::string_view davor, std::string_view umbruch, std::string_view danach) const;
    };

    Absatz konditionen;
    Absatz grundstuecksanteil;
    Absatz bankgebuehren;
    std::vector<Absatz> vorbehalte;
};

/// The intermediary behind the caption from the settings; empty without one, or when the settings leave the line out.
/// `standard` holds where they do not say. Not yet made safe for HTML.
std::string Vermittlerzeile(const CImmobilie& immobilie, bool standard);
