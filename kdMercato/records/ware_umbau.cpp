// Conversions: a piece becomes another article, and parts go into it or come out of it.

#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/ware.h"
#include "shared/numeric.h"

/// Adds this piece's prices to those of another, or subtracts them. Only whole cents move, as they are stored, so
/// that the sum over both stays the same.
void CWare::MovePreise(unsigned idWare, int vorzeichen) const {
    constexpr CMoney CWare::*preise[] = {&CWare::Einkaufspreis, &CWare::Einzelpreis, &CWare::EkFremd, &CWare::EvPreis};
    CWare ziel;
    if (!ziel.Seek(idWare)) return;
    for (CMoney CWare::*preis : preise) ziel.*preis += vorzeichen * Round((this->*preis).Value(), 2);
    ziel.Update();
}

unsigned CWare::UmbauBuchen(CKreditor* umbau, unsigned& idWareNeu, const std::string& referenz) {
    idWareNeu = 0;
    if (!Buchbar(alr::Umbau, 0)) return 0;
    CKreditor beleg = *umbau;
    const bool stored = AllOrNothing([&] {
        beleg.AddUmbau(LoadKreditor());
        AddTo(alr::Umbau, beleg.ID);
        Insert();
        AddTo(alr::Wareneingang, beleg.ID);
        SetDataByReferenz(referenz);
    });
    idWareNeu = stored ? ID : 0;
    if (!stored) return 0;
    *umbau = beleg;
    return umbau->ID;
}

bool CWare::WarenausgangAufUmbauBuchen(const CKreditor* umbau, unsigned idWare) {
    if (!umbau->ID) return false;                        // A conversion that is not stored has nothing to book onto.
    if (GetIDALR(alr::Umbau) == umbau->ID) return true;  // The prices have moved already.
    return Buchbar(alr::Umbau, umbau->ID) && AllOrNothing([&] {
               MovePreise(idWare, +1);
               AddTo(alr::Umbau, umbau->ID);
           });
}

bool CWare::WarenInputAusUmbauLoeschen(unsigned idWare) {
    const unsigned idUmbau = GetIDALR(alr::Umbau);
    return idUmbau && AllOrNothing([&] {
               MovePreise(idWare, -1);
               RemoveFrom(alr::Umbau, idUmbau);
           });
}

bool CWare::WareneingangAusUmbauBuchen(const CKreditor* umbau, unsigned idWare) {
    return AllOrNothing([&] {
        WarenEingang = CDatum();
        Einkaufspreis = EkFremd * umbau->Waehrungsfaktor;
        Seriennummer.clear();
        Insert();
        AddTo(alr::Wareneingang, umbau->ID);
        MovePreise(idWare, -1);
    });
}

bool CWare::WarenOutputAusUmbauLoeschen(unsigned idWare) {
    const unsigned idUmbau = GetIDALR(alr::Wareneingang);
    // A part that has gone on since is what its later bookings and documents point at.
    const std::string spaeter = Format("B.ALRType<>%d OR B.IDParent<>%u", alr::Wareneingang, idUmbau);
    return idUmbau && !HatBuchung(spaeter).value_or(true) && AllOrNothing([&] {
               MovePreise(idWare, +1);
               RemoveFrom(alr::Wareneingang, idUmbau);
               Delete();
           });
}
