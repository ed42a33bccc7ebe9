#include "estavio/forms/angebot_mietschutzpolice.h"

#include "estavio/forms/beteiligte.h"
#include "estavio/property/immobilie.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Erklärung zur Absicherung als Vermieter";
constexpr char erwerber[] = "Erwerber:";
constexpr char informiert[] = "Der/die Erwerber der Wohnung wurden über Nutzen und Risiken als Vermieter informiert.";
constexpr char wunsch[] =
    "Der/die Unterzeichnende(n) wünschen das Angebot einer Mietschutzpolice in Kombination mit einer "
    "Rechtsschutzversicherung für die oben benannte Wohnung.";
constexpr char broschuere[] = "Die Informationsbroschüre hierzu wurde ausgehändigt.";
// The address of the partner office stands between these two.
constexpr char weitergabeAnfang[] =
    "Der/die Unterzeichnende(n) sind einverstanden, dass zum Zweck der weiteren Beratung und zum Abschluss die "
    "Kontaktdaten, ebenso wie die für einen Vorschlag relevanten Daten (z.B. Anschrift, Risikoort und Sollmiete)¹, an "
    "das Partnerbüro";
constexpr char weitergabeEnde[] =
    "weitergeleitet und gespeichert werden. Die Daten werden nach der geltenden Datenschutzverordnung verarbeitet.\n\n"
    "¹(Bei Nichtabschluss werden die Daten automatisch nach 90 Tagen wieder gelöscht.)";
constexpr char ablehnung[] =
    "Der/die Unterzeichnende(n) wünschen zum jetzigen Zeitpunkt trotz eingehender Information über die Risiken KEINE "
    "Versicherung wie oben beschrieben.";
constexpr char unterschrift[] = "Unterschrift(en) Erwerber";

}  // namespace text

// ---- Layout ----

constexpr float indent = 40;
constexpr float upperSignatureY = 200;
constexpr float lowerSignatureY = 160;  ///< For a last statement that begins below `lowStatementY`.
constexpr float lowStatementY = 250;

}  // namespace

void CAngebotMietschutzpolice::Pdf() {
    CAdresse partner = GespeicherteAdresse(Immobilie->IDPartnerbuero);
    SetGeometry(60, 12);
    BeginPage(750);
    PrintTitel(text::titel);

    float lastStatementY = 0;
    FitAbove(lowerSignatureY + RoomToSign, [&] {
        PrintParteien(text::erwerber, 2);
        PrintAbsatz(text::informiert, partner.ID ? 2 : 6);
        PrintWahl(text::wunsch, LeftX, LeftX + indent, 2);
        PrintWahl(text::broschuere, LeftX + indent, LeftX + LabelWidth, 2);
        if (partner.ID)
            PrintWeitergabe(partner);
        else
            nl(6);
        lastStatementY = Y;
        PrintWahl(text::ablehnung, LeftX, LeftX + indent, 0);
    });
    Y = lastStatementY < lowStatementY ? lowerSignatureY : upperSignatureY;
    PrintBeideUnterschriften(text::unterschrift);
    PdfPageFooter();
}

void CAngebotMietschutzpolice::PrintWahl(std::string_view text, float boxX, float textX, float gap) {
    PdfLib->rect(boxX, Y, FontSize, FontSize);
    PdfLib->stroke();
    PrintAbsatzAb(textX, text, gap);
}

void CAngebotMietschutzpolice::PrintWeitergabe(CAdresse& partner) {
    PrintAbsatzAb(LeftX + indent, text::weitergabeAnfang, 2);
    AdrPDFOutput(partner, *PdfLib, LeftX + LabelWidth, Y, LineHeight, RightX - LeftX - LabelWidth);
    PrintAbsatzAb(LeftX + indent, text::weitergabeEnde, 2);
}
