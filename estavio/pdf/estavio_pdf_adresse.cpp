#include <algorithm>
#include <cmath>

#include "estavio/parties/adresse.h"
#include "estavio/pdf/estavio_pdf.h"
#include "platform/desktop/desktop.h"

namespace {

constexpr int blockLines = 7;
constexpr float pointsPerMillimetre = 72 / 25.4F;

/// How far letters reach above and below their baseline, in points of the font, accents of capitals included.
constexpr float ascent = 0.931F, descent = 0.225F;

/// The parts of an address block, in the order in which they give way when the block does not fit.
enum Teil { Anrede, Abteilung, ZuHaenden, Name, Strasse, Ort };

struct Zeile {
    Teil teil;
    std::string text;
};

/// The block's lines, each part wrapped at `width` (not at all for 0). Empty parts leave no line, and the town
/// follows the street directly.
std::vector<Zeile> Zeilen(CAdresse& address, const PDFlib& pdf, float width) {
    std::vector<Zeile> lines;
    const std::pair<Teil, std::string> parts[] = {
        {Anrede, address.GetAnrede(0)}, {Name, address.GetName()},       {Abteilung, address.FirmenName2},
        {ZuHaenden, address.GetZHd()},  {Strasse, address.GetStrasse()}, {Ort, address.GetLandPlzOrt()},
    };
    for (const auto& [teil, text] : parts) {
        if (text.empty()) continue;
        for (std::string& part : width > 0 ? CPDF::WrapLines(pdf, text, width) : std::vector{text})
            lines.push_back({teil, std::move(part)});
    }
    return lines;
}

/// Leaves out parts, whole, in the order of `Teil`, until no more than `room` lines are left, and returns them. A
/// name or a street that still needs too many lines loses its last ones; the town stays.
std::vector<std::string> Kuerzen(std::vector<Zeile>& lines, std::size_t room) {
    std::vector<std::string> omitted;
    const auto leaveOut = [&](std::vector<Zeile>::iterator line) {
        omitted.push_back(line->text);
        return lines.erase(line);
    };
    // A part goes whole: half a department helps nobody.
    for (const Teil teil : {Anrede, Abteilung, ZuHaenden}) {
        if (lines.size() <= room) break;
        for (auto line = lines.begin(); line != lines.end();) line = line->teil == teil ? leaveOut(line) : line + 1;
    }
    for (const Teil teil : {Name, Strasse})
        while (lines.size() > room && std::ranges::count(lines, teil, &Zeile::teil) > 1) {
            const auto last = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                                   [&](const Zeile& line) { return line.teil == teil; });
            leaveOut(std::prev(last.base()));
        }
    return omitted;
}

}  // namespace

void CEstavioPDF::AdrPDFOutput(CAdresse& address, PDFlib& pdf, float x, float& y, float lineheight, float width) {
    const std::vector<Zeile> lines = Zeilen(address, pdf, width);
    for (std::size_t line = 0; line < lines.size(); ++line)
        pdf.fit_textline(lines[line].text, x, y - static_cast<float>(line) * lineheight, "position {0 0}");
    y -= static_cast<float>(std::max<std::size_t>(lines.size(), blockLines)) * lineheight;
}

std::vector<std::string> CEstavioPDF::AdrPDFFenster(CAdresse& address, PDFlib& pdf, float x, float& y,
                                                    float lineheight) {
    const float size = static_cast<float>(pdf.get_value("fontsize"));
    const float top = A4Height - Anschriftzone.top * pointsPerMillimetre;
    const float bottom = A4Height - Anschriftzone.bottom * pointsPerMillimetre;
    // From the first baseline to the last one.
    const float span = top - bottom - (ascent + descent) * size;

    std::vector<Zeile> lines = Zeilen(address, pdf, Anschriftzone.right * pointsPerMillimetre - x);
    // Lines come closer, down to the font's own size, before any is left out.
    const auto room = static_cast<std::size_t>(std::floor(span / size + 1e-4F)) + 1;
    std::vector<std::string> omitted = Kuerzen(lines, room);
    const float pitch = lines.size() < 2
                            ? lineheight
                            : std::clamp(span / static_cast<float>(lines.size() - 1), size, std::max(size, lineheight));

    const float first = top - ascent * size;
    for (std::size_t line = 0; line < lines.size(); ++line)
        pdf.fit_textline(lines[line].text, x, first - static_cast<float>(line) * pitch, "position {0 0}");
    const float below = first - static_cast<float>(lines.size()) * pitch;
    y = std::min(y - blockLines * lineheight, below);
    return omitted;
}

void CEstavioPDF::MeldeGekuerzteAnschrift(CAdresse& address, const std::vector<std::string>& omitted) {
    if (omitted.empty()) return;
    std::string list;
    for (const std::string& line : omitted) list += (list.empty() ? "" : "; ") + line;
    desktop::ShowMessage("Die Anschrift von \"" + address.GetName() +
                             "\" passt nicht in das Fenster des Umschlags. Nicht gedruckt: " + list,
                         "Kandora - Hinweis");
}

float CEstavioPDF::PrintVermerk(CPDF& page, std::string_view label, const std::string& value, float labelX,
                                float size) {
    constexpr float gap = 4;
    PDFlib& pdf = *page.PdfLib;
    page.UseFont(page.FontBold, size);
    page.ShowLeft(label, labelX);
    const auto room = static_cast<float>(page.RightX - pdf.get_value("textx") - gap);
    page.UseFont(page.FontNormal, size);
    const float smallest = std::min(SmallestReadableSize, size);
    const std::vector<std::string> lines =
        pdf.stringwidth(value) * smallest / size <= room ? std::vector{value} : CPDF::WrapLines(pdf, value, room);
    const float distance = 1.25F * size;
    for (std::size_t line = 0; line < lines.size(); ++line)
        page.ShowFitted(lines[line], page.RightX, page.Y - static_cast<float>(line) * distance, room, PDF_RIGHT);
    return static_cast<float>(lines.size() - 1) * distance;
}
