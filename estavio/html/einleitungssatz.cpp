// The sentence that opens the asset-growth pages and the pension programme.

#include "estavio/property/erwerber.h"
#include "estavio/property/immobilie.h"

namespace {

/// "45jähriger, verheirateter ", or as much of it as is known.
std::string AlterUndFamilienstand(const CImmobilie& immobilie) {
    std::string familienstand = immobilie.GetFamilienstand(1, 0);
    // An unknown status leaves only the ending "er ".
    if (familienstand.size() <= 3) familienstand.clear();

    const std::string alter = immobilie.GetErwerberAlter();
    if (alter.size() != 2) return familienstand;
    return alter + (familienstand.empty() ? "jähriger " : "jähriger, " + familienstand);
}

}  // namespace

std::string CImmobilie::RAPText1() const {
    const CMoney preis = Kaufpreis() + NKErhaltungsAufwand(0);
    // Without a price the sentence names none.
    const std::string fuer = preis == 0 ? "" : Format(" \nfür EUR %s", preis.Str(CMoney::Dashes));
    if (Erwerber[0] && Erwerber[0]->Steuerdaten.HatDurchschnittssatz())
        return Format("Ein Erwerber mit einem Durchschnittssteuersatz in Höhe von %s %% erwirbt eine %s%s.",
                      Erwerber[0]->Steuerdaten.Steuerprogression.Short(), WohnImmobilieTxt(), fuer.c_str());
    // Without an income the sentence does not name one.
    const CMoney einkommen = GetEinkommen();
    const std::string mitEinkommen =
        einkommen == 0 ? ""
                       : Format(" mit einem zu versteuernden Einkommen von EUR %s p.a.", einkommen.Str(CMoney::Dashes));
    const std::string fuerEur = preis == 0 ? "" : Format(" für EUR %s", preis.Str(CMoney::Dashes));
    return Format("Ein %sErwerber%s erwirbt eine %s%s.", AlterUndFamilienstand(*this).c_str(), mitEinkommen.c_str(),
                  WohnImmobilieTxt(), fuerEur.c_str());
}
