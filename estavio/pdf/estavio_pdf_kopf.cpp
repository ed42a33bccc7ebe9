// What the head and the foot of a report page say about the property.

#include "estavio/pdf/estavio_pdf.h"
#include "estavio/pdf/html_marks.h"
#include "estavio/property/immobilie.h"

namespace {

std::string Quadratmeter(const CMoney& flaeche) {
    return flaeche.Text(2) + " m²";
}

std::string FlaechenText(const CImmobilie& immo) {
    if (immo.FlaecheSelbstgenutzt == 0) return Quadratmeter(immo.Wohnflaeche);
    return Quadratmeter(immo.Wohnflaeche) + ", davon " + Quadratmeter(immo.FlaecheSelbstgenutzt) + " selbstgenutzt";
}

/// No-break spaces keep a share in one piece where the column beside a picture is narrow.
std::string ErwerberText(const CImmobilie& immo) {
    std::string text = PdfErwerberText(immo.listErwerber(0));
    Replace(text, ", Anteil ", ", Anteil\u00A0");
    Replace(text, " %", "\u00A0%");
    return text;
}

}  // namespace

/// The values stand `labelWidth` behind the labels and wrap at `right`.
void CEstavioPDF::PrintKopf(float labelWidth, float right) {
    const float valueX = X + labelWidth;
    const auto printEntry = [&](float gap, const std::string& label, const std::string& value) {
        nl(gap);
        UseFont(FontBold);
        ShowLeft(label + ":", X);
        ShowParagraph(value, valueX, right - valueX);
    };

    const CImmobilie& immo = *Immobilie;
    PrintSeitentitel(immo.Finanzierungsvorschlag, right - X);
    printEntry(2, "Erwerber", ErwerberText(immo));
    printEntry(1.5, "Objekt", immo.Bezeichnung + ", " + immo.Einheit);
    if (!immo.Zusatztext.empty()) {
        nl(0.8);
        UseFont(FontNormal, FontSize - 2);
        ShowParagraph(immo.Zusatztext, valueX, right - valueX);
    }
    printEntry(1.5, immo.WohnflaecheTxt(), FlaechenText(immo));
    if (immo.Grundflaeche != 0) printEntry(1.5, "Grundfläche", Quadratmeter(immo.Grundflaeche));
    if (static_cast<long>(immo.AnzahlGarage) + immo.AnzahlStellplatz > 0)
        printEntry(1.5, "Garagen / Stellplätze", immo.TextGaragenStellplaetze());
    UseFont(FontNormal);
}

void CEstavioPDF::PrintSeitenzahl() {
    const CImmobilie& immo = *Immobilie;
    if (immo.SeitennummerDrucken && immo.Seitenzaehler != 0 && immo.Seitenanzahl != 0)
        ShowLeft(Format("Seite %d von %d", immo.Seitenzaehler, immo.Seitenanzahl), LeftX);
}
