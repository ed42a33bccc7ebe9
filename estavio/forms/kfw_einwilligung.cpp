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
    FitAbove(AboveFooter, [&] {
        PrintAbsatz(text::einwilligung, 3);
        PrintAbsatz(Format(text::bitte, immo.Ort.c_str(), immo.Strasse.c_str(), immo.Einheit.c_str()), 8);
        PrintUnterschriftsfeld();
    });
    PdfPageFooter();
}

void CKFWEinwilligung::PrintLogo() {
    const int logo = PdfLib->load_image("jpeg", Programmpfad + "pictures/KFW.jpg");
    if (logo < 0) return;
    FitPicture(logo, LeftX + 395, Y + 35, 75, 27.25, 100);
    PdfLib->close_image(logo);
}

void CKFWEinwilligung::PrintAbschnitt(std::string_view titel, float gap) {
    UseFont(FontBold, FontSize + 2);
    PrintZeile(titel, gap);
}

void CKFWEinwilligung::PrintAntragsteller() {
    CAdresse erster = GespeicherteAdresse(ErwerberOderLeer(*Immobilie, 0).Adresse.ID);
    CAdresse zweiter = GespeicherteAdresse(ErwerberOderLeer(*Immobilie, 1).Adresse.ID);
    PrintAbschnitt("Antragsteller", 1.3);
    PrintFeld("Name", erster.GetNachname(), zweiter.GetNachname());
    PrintFeld("Vorname", erster.GetVorname(), zweiter.GetVorname());
    PrintFeld(text::strasse, erster.GetStrasse(), zweiter.GetStrasse());
    PrintOrtsfelder(erster, PlzOrt(zweiter));
    nl(2);
}

void CKFWEinwilligung::PrintSachverstaendigen() {
    CAdresse adresse = GespeicherteAdresse(Immobilie->IDKFWSachv);
    CPerson person;
    person.Seek(adresse.GetIDPerson());
    PrintAbschnitt("Sachverständiger", 1.5);
    PrintFeld("Name", person.GetName());
    PrintFeld("Firma/Unternehmen", adresse.FirmenName);
    PrintFeld(text::strasse, adresse.GetStrasse());
    PrintOrtsfelder(adresse);
    nl(2);
}

void CKFWEinwilligung::PrintNutzung() {
    PrintAbschnitt("Nutzung des Objektes", 2);
    Checkbox(LeftX, Y, "Vermietung", Immobilie->Wohnflaeche > Immobilie->FlaecheSelbstgenutzt, 0.5);
    Checkbox(LeftX + 100, Y, "Eigennutzung", Immobilie->FlaecheSelbstgenutzt > 0, 0.5);
    nl(4);
}

void CKFWEinwilligung::PrintUnterschriftsfeld() {
    ShowLeft(Schreiblinie(35), LeftX);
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

void CKFWEinwilligung::PrintOrtsfelder(const CAdresse& adresse, std::string_view second) {
    ShowLeft("Wohnort", LeftX + townColumn);
    PrintZeile("PLZ", 1.3);
    PrintRahmen(LeftX, LeftX + postcodeEnd, adresse.Plz, {});
    PrintRahmen(LeftX + townColumn, RightX, adresse.Ort, second);
    nl(3.5);
}

void CKFWEinwilligung::PrintRahmen(float left, float right, std::string_view value, std::string_view second) {
    const float secondX = LeftX + coApplicantColumn;
    ShowBetween(value, left + fieldInset, (second.empty() ? right : secondX) - fieldInset / 2);
    ShowBetween(second, secondX, RightX - fieldInset / 2);
    PdfLib->moveto(left, Y);
    PdfLib->lineto(left, Y - fieldHeight);
    PdfLib->lineto(right, Y - fieldHeight);
    PdfLib->lineto(right, Y);
    PdfLib->stroke();
}
