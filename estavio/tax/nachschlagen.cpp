// Small look-ups in a property's columns and among its stored copies.

#include "estavio/property/immobilie.h"
#include "shared/numeric.h"

CMoney CImmobilie::GetSummeBzAnteile() const {
    return BzAnteil1 + BzAnteil2 + BzAnteil3 + BzAnteil4 + BzAnteil5 + BzAnteil6 + BzAnteil7;
}

namespace {

/// The tables show at most this many years from the purchase, and without a valid choice this many after it.
constexpr int hoechstensTabellenjahre = 50;
constexpr int standardTabellenjahre = 15;

bool IstTabellenjahr(int jahr, int kaufjahr) {
    return jahr >= kaufjahr && jahr < kaufjahr + hoechstensTabellenjahre;
}

}  // namespace

int CImmobilie::GetTabellenVon() const {
    return IstTabellenjahr(TabellenVon, Kauf.Jahr) ? TabellenVon : Kauf.Jahr;
}

int CImmobilie::GetTabellenBis() const {
    return IstTabellenjahr(TabellenBis, Kauf.Jahr) ? TabellenBis : ToInt(Kauf.Jahr + 1.0 * standardTabellenjahre);
}

int CImmobilie::GetAnlageVJahr() const {
    if (AnlageVJahr >= Kauf.Jahr) return AnlageVJahr;
    return Denkmal > 0 ? DatumFuer(AbFertigstellung).Jahr : Kauf.Jahr;
}

unsigned CImmobilie::GetOriginal(unsigned id) {
    // A miss leaves the columns alone, so their link would be that of whatever was loaded before.
    return Seek(id) ? Seek(IDOrigOrig) : 0;
}

unsigned CImmobilie::GetByIDKDCAngebot(unsigned id) {
    return SeekWhere("IDKDCAngebot=%u", id);
}

unsigned CImmobilie::GetByIDOriginal(unsigned id) {
    return SeekWhere("IDOriginal=%u AND IDKDCAngebot=0", id);
}
