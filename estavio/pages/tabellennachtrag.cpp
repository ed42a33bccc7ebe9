#include "estavio/pages/tabellennachtrag.h"

#include <algorithm>

#include "estavio/pdf/html_marks.h"
#include "estavio/pdf/pdf_strip.h"

namespace {

void PrintStrich(CPDF& seite, Aufstellung::Strich strich, float links, float rechts) {
    if (strich == Aufstellung::Kraeftig) return seite.Rule(links, rechts, seite.Y - 5, 1);
    seite.Rule(links, rechts, seite.Y - 3, 0.5);
    if (strich == Aufstellung::Doppelt) seite.Rule(links, rechts, seite.Y - 5, 0.5);
}

}  // namespace

float Aufstellung::Hoehe() const {
    float hoehe = 0;
    for (const Zeile& zeile : zeilen) hoehe += zeile.abstand;
    return hoehe;
}

void Aufstellung::Print(CPDF& seite) const {
    constexpr float betragsbreite = 60;
    if (farbe != 0) seite.UseColor(farbe);
    for (const Zeile& zeile : zeilen) {
        seite.Y -= zeile.abstand;
        seite.UseFont(zeile.fett ? seite.FontBold : seite.FontNormal, zeile.groesse);
        const float x = links + zeile.einzug;
        const float ende = zeile.betraege.empty() ? rechts : betragsX.front() - betragsbreite;
        seite.ShowFitted(zeile.text, x, seite.Y, ende - x);
        for (std::size_t i = 0; i < zeile.betraege.size(); ++i) seite.ShowRight(zeile.betraege[i], betragsX[i]);
        if (zeile.strich != OhneStrich) PrintStrich(seite, zeile.strich, links, betragsX.back());
    }
    if (farbe != 0) seite.UseBlack();
}

float Tabellennachtrag::Absatz::Hoehe() const {
    float hoehe = 0;
    for (const Aufstellung& aufstellung : nebeneinander) hoehe = std::max(hoehe, aufstellung.Hoehe());
    return hoehe;
}

bool Tabellennachtrag::AddText(Messblatt& messblatt, float abstand, const std::string& text, float groesse,
                               unsigned long farbe) {
    messblatt.UseFont(messblatt.FontNormal, groesse);
    const std::vector<std::string> zeilen = WrapLines(messblatt, PdfText(text), rechts - links);
    for (const std::string& zeile : zeilen) {
        const Aufstellung einzeilig{
            .links = links, .rechts = rechts, .zeilen = {{.text = zeile, .groesse = groesse}}, .farbe = farbe};
        absaetze.push_back({abstand, {einzeilig}});
        abstand = groesse;
    }
    return !zeilen.empty();
}

float Tabellennachtrag::Hoehe() const {
    float hoehe = 0;
    for (const Absatz& absatz : absaetze) hoehe += absatz.abstand + absatz.Hoehe();
    return hoehe;
}

int Tabellennachtrag::Umbrechen(float y, float oberkante) {
    int seiten = 0;
    for (Absatz& absatz : absaetze) {
        y -= absatz.abstand + absatz.Hoehe();
        absatz.neueSeite = y < Unterkante;
        if (!absatz.neueSeite) continue;
        y = oberkante - absatz.Hoehe();
        ++seiten;
    }
    return seiten;
}
