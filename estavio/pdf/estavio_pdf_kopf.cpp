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

struct Kopfzeile {
    float gap;          ///< The lines from the entry before it.
    std::string label;  ///< Empty for a remark, which prints in a small normal font.
    std::string value;

    void UseFont(CPDF& page) const {
        page.UseFont(label.empty() ? page.FontNormal : page.FontBold, page.FontSize - (label.empty() ? 2 : 0));
    }
};

std::vector<Kopfzeile> Kopfzeilen(const CImmobilie& immo) {
    std::vector<Kopfzeile> zeilen = {{2, "Erwerber", ErwerberText(immo)}, {1.5, "Objekt", immo.BezeichnungEinheit()}};
    if (!immo.Zusatztext.empty()) zeilen.push_back({0.8, "", immo.Zusatztext});
    zeilen.push_back({1.5, immo.WohnflaecheTxt(), immo.Wohnflaeche != 0 ? FlaechenText(immo) : ""});
    if (immo.Grundflaeche != 0) zeilen.push_back({1.5, "Grundfläche", Quadratmeter(immo.Grundflaeche)});
    if (static_cast<long>(immo.AnzahlGarage) + immo.AnzahlStellplatz > 0)
        zeilen.push_back({1.5, "Garagen / Stellplätze", immo.TextGaragenStellplaetze()});
    // A line whose value was never given is left out; the first keeps the gap below the title.
    std::erase_if(zeilen, [](const Kopfzeile& zeile) { return zeile.value.empty(); });
    if (!zeilen.empty()) zeilen.front().gap = 2;
    return zeilen;
}

}  // namespace

/// The values stand `labelWidth` behind the labels and wrap at `right`.
void CEstavioPDF::PrintKopf(float labelWidth, float right) {
    const float valueX = X + labelWidth;
    PrintSeitentitel(Immobilie->Finanzierungsvorschlag, right - X);
    for (const Kopfzeile& zeile : Kopfzeilen(*Immobilie)) {
        nl(zeile.gap);
        zeile.UseFont(*this);
        if (!zeile.label.empty()) ShowLeft(zeile.label + ":", X);
        ShowParagraph(zeile.value, valueX, right - valueX);
    }
    UseFont(FontNormal);
}

/// How far `PrintKopf` moves the cursor.
float CEstavioPDF::KopfHoehe(float valueWidth) {
    float height = 0;
    for (const Kopfzeile& zeile : Kopfzeilen(*Immobilie)) {
        zeile.UseFont(*this);
        height +=
            zeile.gap * LineHeight + GetHeightWhenShowBoxed(zeile.value, X, Y, valueWidth, "left") - CurrentFontSize();
    }
    UseFont(FontNormal);
    return height;
}

bool CEstavioPDF::PrintSeitenzahl() {
    const CImmobilie& immo = *Immobilie;
    if (!immo.SeitennummerDrucken || immo.Seitenzaehler == 0 || immo.Seitenanzahl == 0) return false;
    ShowLeft(Format("Seite %d von %d", immo.Seitenzaehler, immo.Seitenanzahl), LeftX);
    return true;
}
