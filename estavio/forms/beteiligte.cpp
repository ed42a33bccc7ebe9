#include "estavio/forms/beteiligte.h"

#include "estavio/property/immobilie.h"

CErwerber ErwerberOderLeer(const CImmobilie& immo, int slot) {
    const CErwerber* erwerber = immo.GetErwerber(slot);
    return erwerber ? *erwerber : CErwerber();
}

std::string Anschrift(const CErwerber& erwerber) {
    return Replaced(erwerber.GetAdresse(), "<BR>", "\n");
}

std::string Anschriften(const CImmobilie& immo) {
    return Replaced(immo.listErwerber(1), "<BR>", "\n");
}

std::string PlzOrt(const std::string& plz, const std::string& ort) {
    return Trimmed(plz + " " + ort);
}

std::string Objektzeile(const CImmobilie& immo) {
    return (immo.Ort.empty() ? "" : Trimmed(immo.Ort) + ", ") + immo.Bezeichnung +
           (immo.Strasse.empty() ? "" : ", " + Trimmed(immo.Strasse));
}

CAdresse GespeicherteAdresse(unsigned id) {
    CAdresse adresse;
    adresse.Seek(id);
    return adresse;
}

Betreuer::Betreuer(const CErwerber& erwerber) {
    vermittler.Seek(erwerber.Adresse.IDVermittler);
    adresse.Seek(vermittler.IDAdr);
}
