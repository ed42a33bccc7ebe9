/*
 * Prints a one-page consent form: title, declaration, a table of the first two buyers with their
 * signature captions, then the agent's confirmation. Pdf sets the geometry and prints the headings
 * at full size, then hands the rest to FitAbove, which may run it several times until it ends
 * above the footer. The two private methods therefore only draw at the cursor and rely on the font
 * and spacing that FitAbove has set.
 */
#include "estavio/forms/einverstaendnis.h"

#include "estavio/forms/personenangaben.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Einverständniserklärung";
constexpr char untertitel[] = "Einholung eines Finanzierungsangebotes und Datenübermittlung";
constexpr char einwilligung[] =
    "Mit der Verarbeitung und Nutzung meiner/unserer vorstehend gelieferten personenbezogenen Daten bin ich/sind wir "
    "einverstanden.\n\n"
    "Ich/Wir willige/n ein, dass diese Ausfertigung zum Zweck einer Darlehensanfrage an Kreditinstitute weitergegeben "
    "wird, damit diese die Anfrage prüfen und gegebenenfalls ein Finanzierungsangebot erstellen können.\n\n"
    "Diese Institute dürfen den Vermittler informieren, soweit dies für meine/unsere Beratung und Betreuung "
    "erforderlich ist.\n\n"
    "Soweit Daten weitergegeben werden dürfen, entbinde/n ich/wir die Institute vom Bankgeheimnis.\n\n"
    "Diese Einwilligung kann gestrichen oder für die Zukunft widerrufen werden.\n\n"
    "Ich/Wir erkläre/n, wirtschaftlich Berechtigte/r des Darlehens zu sein.";
constexpr char antragsteller[] = "Datum, Unterschrift Antragsteller";
constexpr char mitantragsteller[] = "Datum, Unterschrift Mitantragsteller";

constexpr char vermittlerteil[] = "Nur vom Vermittler auszufüllen";
constexpr char bestaetigung[] =
    "Legitimation des Antragstellers/Mitantragstellers würde geprüft\r\n"
    "Die Unterschrifte(n) wurde(n) in meiner Gegenwart vollzogen\r\n"
    "Die Genehmigung nach § 34c GewO liegt vor";
constexpr char vermittler[] = "Datum, Unterschrift Vermittler";

}  // namespace text

}  // namespace

// ---- Layout ----

void CEinverstaendnis::Pdf() {
    SetGeometry(60, 12);
    BeginPage(700);
    PrintTitel(text::titel);
    UseFont(FontNormal, FontSize + 4);
    PrintAbsatz(text::untertitel, 3);
    // The headings above have already moved the cursor, so only the room below them counts; the
    // footer follows once the sizes are restored.
    FitAbove(AboveFooter, [this] {
        PrintAbsatz(text::einwilligung, 3);
        PrintAntragsteller();
        PrintVermittlerteil();
    });
    PdfPageFooter();
}

void CEinverstaendnis::PrintAntragsteller() {
    // A rule closes each group; the last one is the line to sign on.
    static const std::vector<Personenzeile> groups[] = {
        {{"Name", angabe::Name, 1}},
        {{"Anschrift", angabe::Strasse, 1}, {"", angabe::Wohnort, 1}},
        {{"Geburtsdatum", angabe::Geburtsdatum, 1}},
        {{"Staatsangehörigkeit", [](CErwerber& e) { return e.Person.Staatsang; }, 5}},
    };
    // With a left margin of 60 the labels start at 60, the first buyer's values at 180 and the
    // second's at 340.
    const float secondX = LeftX + 280;
    for (const auto& group : groups) {
        // The first group starts right at the cursor; the others keep two lines from the rule
        // before them.
        if (&group != groups) nl(2);
        PrintPersonen(group, LeftX + 120, secondX);
        Underline();
    }
    nl(1.2);
    UseSmallFont();
    // Both captions share one line, so the right one comes first: PrintZeile moves the cursor and
    // restores the normal font.
    ShowLeft(text::mitantragsteller, secondX);
    PrintZeile(text::antragsteller, 2);
}

void CEinverstaendnis::PrintVermittlerteil() {
    Underline(2);
    nl(1.2);
    UseSmallFont(FontBold);
    PrintZeile(text::vermittlerteil, 1);
    // PrintZeile has reset the font, so the small one must be chosen again before each small text.
    UseSmallFont();
    PrintAbsatz(text::bestaetigung, 4);
    Underline();
    nl(1.2);
    UseSmallFont();
    PrintZeile(text::vermittler, 0);
}
