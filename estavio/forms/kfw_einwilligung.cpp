/*
 * Prints the form on which up to two buyers consent to their project's data being entered into the
 * KfW's check. Pdf() puts logo and title at the top, then the framed fields for applicants and
 * expert, the boxes for the use of the flat, and last the consent with the signature lines. The
 * fields are built in layers: PrintFeld() and PrintOrtsfelder() place labels and move the cursor,
 * while PrintRahmen() draws values and frame without moving it. Both buyers share each frame, the
 * second in a column of its own.
 */
#include "estavio/forms/kfw_einwilligung.h"

#include "estavio/forms/beteiligte.h"
#include "estavio/property/immobilie.h"

namespace {

// ---- Wording ----

namespace text {

constexpr char titel[] = "Einwilligung zur Übermittlung und Nutzung vorhabenbezogener Daten";
constexpr char strasse[] = "Straße/Hausnummer";
constexpr char einwilligung[] =
    "Ich/Wir willige/n ein, dass der oben genannte Sachverständige alle erforderlichen Daten zum Zwecke der Prüfung "
    "der Förderfähigkeit in das Prüftool der KfW eingibt und dass die KfW diese Daten zur Prüfung der Förderfähigkeit "
    "des Vorhabens verarbeiten und nutzen darf.";
// The places take town, street and unit, in the order in which Pdf() passes them; a change of the
// wording's order needs the same change there.
constexpr char bitte[] =
    "Mit der Bitte um Ausstellung der KFW-Online-Bestätigung und dem Entwurf des Kaufvertrages für %s, %s, Wohnung %s.";
constexpr char ortDatum[] = "Ort, Datum";
constexpr char unterschrift[] = "Unterschrift Antragsteller/Kreditnehmer";

}  // namespace text

// ---- Layout ----

// From the left edge
constexpr float postcodeEnd = 70;
constexpr float townColumn = 85;
constexpr float coApplicantColumn = 300;

constexpr float fieldInset = 10;
constexpr float fieldHeight = 12;

/// What the boxes show of an applicant.
struct Antragsteller {
    // Angaben() fills these by position. All are strings, so a changed order would still compile
    // and put values into the wrong boxes.
    std::string name, vorname, strasse, plz, ort;
};

/// The address as stored, or, for a buyer not stored yet, as held here.
Antragsteller Angaben(const CErwerber& erwerber) {
    if (!erwerber.Adresse.ID)
        return {erwerber.Person.Name, erwerber.Person.Vorname, erwerber.Adresse.GetStrasse(), erwerber.Adresse.Plz,
                erwerber.Adresse.Ort};
    CAdresse adresse = GespeicherteAdresse(erwerber.Adresse.ID);
    return {adresse.GetNachname(), adresse.GetVorname(), adresse.GetStrasse(), adresse.Plz, adresse.Ort};
}

}  // namespace

void CKFWEinwilligung::Pdf() {
    const CImmobilie& immo = *Immobilie;
    SetGeometry(60, 9);
    BeginPage(735);
    PrintLogo();
    UseFont(FontBold, FontSize + 5);
    PrintZeile(text::titel, 6);

    PrintAntragsteller();
    PrintSachverstaendigen();
    PrintNutzung();
    // Only the text from here on is fitted to the room above the footer. The signature lines
    // belong to it, so they follow the end of the text.
    FitAbove(AboveFooter, [&] {
        PrintAbsatz(text::einwilligung, 3);
        PrintAbsatz(Format(text::bitte, WertOderLinie(immo.Ort, 20).c_str(), WertOderLinie(immo.Strasse, 25).c_str(),
                           WertOderLinie(immo.Einheit, 8).c_str()),
                    8);
        PrintUnterschriftsfeld();
    });
    PdfPageFooter();
}

void CKFWEinwilligung::PrintLogo() {
    const int logo = PdfLib->load_image("jpeg", Programmpfad + "pictures/KFW.jpg");
    // A negative handle means that no image was loaded, so there is nothing to place or close, and
    // the form goes on without the logo.
    if (logo < 0) return;
    FitPicture(logo, LeftX + 395, Y + 35, 75, 27.25, 100);
    PdfLib->close_image(logo);
}

void CKFWEinwilligung::PrintAbschnitt(std::string_view titel, float gap) {
    UseFont(FontBold, FontSize + 2);
    PrintZeile(titel, gap);
}

void CKFWEinwilligung::PrintAntragsteller() {
    const Antragsteller erster = Angaben(ErwerberOderLeer(*Immobilie, 0));
    const Antragsteller zweiter = Angaben(ErwerberOderLeer(*Immobilie, 1));
    PrintAbschnitt("Antragsteller", 1.3);
    PrintFeld("Name", erster.name, zweiter.name);
    PrintFeld("Vorname", erster.vorname, zweiter.vorname);
    PrintFeld(text::strasse, erster.strasse, zweiter.strasse);
    // There is one postcode frame only, so the second buyer's postcode goes into the town frame,
    // joined with the town.
    PrintOrtsfelder(erster.plz, erster.ort, PlzOrt(zweiter.plz, zweiter.ort));
    nl(2);
}

void CKFWEinwilligung::PrintSachverstaendigen() {
    CAdresse adresse = GespeicherteAdresse(Immobilie->IDKFWSachv);
    CPerson person;
    // The person is found through the address, which therefore has to be loaded first. The name
    // comes from the person, firm and street from the address.
    person.Seek(adresse.GetIDPerson());
    PrintAbschnitt("Sachverständiger", 1.5);
    PrintFeld("Name", person.GetName());
    PrintFeld("Firma/Unternehmen", adresse.FirmenName);
    PrintFeld(text::strasse, adresse.GetStrasse());
    PrintOrtsfelder(adresse.Plz, adresse.Ort);
    nl(2);
}

void CKFWEinwilligung::PrintNutzung() {
    PrintAbschnitt("Nutzung des Objektes", 2);
    // Both boxes can be ticked: with 80 m² of which 30 are used by the owner, 80 > 30 and 30 > 0.
    // With all 80 used by the owner only the second is, and with no areas entered neither.
    Checkbox(LeftX, Y, "Vermietung", Immobilie->Wohnflaeche > Immobilie->FlaecheSelbstgenutzt, 0.5);
    Checkbox(LeftX + 100, Y, "Eigennutzung", Immobilie->FlaecheSelbstgenutzt > 0, 0.5);
    nl(4);
}

void CKFWEinwilligung::PrintUnterschriftsfeld() {
    ShowLeft(Schreiblinie(35), LeftX);
    // This position and the centre at 396 count from the page's edge, not from LeftX, so a new
    // left margin would not move them along.
    ShowLeft(Schreiblinie(54), 260);
    nl(1);
    ShowLeft(text::ortDatum, LeftX + 70);
    ShowCentered(text::unterschrift, 396);
}

void CKFWEinwilligung::PrintFeld(std::string_view label, std::string_view value, std::string_view second) {
    PrintZeile(label, 1.3);
    PrintRahmen(LeftX, RightX, value, second);
    nl(3.5);
}

void CKFWEinwilligung::PrintOrtsfelder(std::string_view plz, std::string_view ort, std::string_view second) {
    // Printed first because PrintZeile() leaves the line on which both labels stand.
    ShowLeft("Wohnort", LeftX + townColumn);
    PrintZeile("PLZ", 1.3);
    PrintRahmen(LeftX, LeftX + postcodeEnd, plz, {});
    PrintRahmen(LeftX + townColumn, RightX, ort, second);
    nl(3.5);
}

void CKFWEinwilligung::PrintRahmen(float left, float right, std::string_view value, std::string_view second) {
    // Measured from LeftX and not from `left`, so that the second buyer's values line up in the
    // full-width frames and in the narrower town frame.
    const float secondX = LeftX + coApplicantColumn;
    // Decided field by field: with a second value the first must end at LeftX + 295, without one
    // it may use the frame up to 5 points before its right side.
    ShowBetween(value, left + fieldInset, (second.empty() ? right : secondX) - fieldInset / 2);
    ShowBetween(second, secondX, RightX - fieldInset / 2);
    // The path runs down, across and up again and is not closed, which leaves the top open.
    PdfLib->moveto(left, Y);
    PdfLib->lineto(left, Y - fieldHeight);
    PdfLib->lineto(right, Y - fieldHeight);
    PdfLib->lineto(right, Y);
    PdfLib->stroke();
}
