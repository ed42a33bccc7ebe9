// Conversions: a piece becomes another article, and parts go into it or come out of it.

#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/ware.h"
#include "shared/numeric.h"

/// Adds this piece's prices to those of another, or subtracts them. Only whole cents move, as they are stored, so
/// that the sum over both stays the same. A piece that does not exist gains nothing.
bool CWare::MovePreise(unsigned idWare, int vorzeichen) {
    constexpr CMoney CWare::*preise[] = {&CWare::Einkaufspreis, &CWare::Einzelpreis, &CWare::EkFremd, &CWare::EvPreis};
    CWare ziel;
    // Locked, so that what another clerk moves onto the same piece at the same time adds up.
    const CResult zeile = ziel.LockingQuery("SELECT * FROM %s WHERE ID=%u", ziel.GetFullTableName(), idWare);
    if (!zeile) return false;
    if (zeile.GetNumRows() != 1) return true;
    ziel.GetData(zeile.FetchRow(0));
    for (CMoney CWare::*preis : preise) ziel.*preis += vorzeichen * Round((this->*preis).Value(), 2);
    return ziel.Update() != 0;
}

unsigned CWare::UmbauBuchen(CKreditor* umbau, unsigned& idWareNeu, const std::string& referenz) {
    idWareNeu = 0;
    CKreditor beleg;
    const bool stored = AllOrNothing([&] {
        // Run again after a deadlock, it starts from the document as it was given.
        beleg = *umbau;
        if (!beleg.AddUmbau(LoadKreditor()) || !AddTo(alr::Umbau, beleg.ID)) return false;
        if (!Insert() || !AddTo(alr::Wareneingang, beleg.ID)) return false;
        SetDataByReferenz(referenz);
        return true;
    });
    idWareNeu = stored ? ID : 0;
    if (!stored) return 0;
    *umbau = beleg;
    return umbau->ID;
}

bool CWare::WarenausgangAufUmbauBuchen(const CKreditor* umbau, unsigned idWare) {
    // A conversion that is not stored has nothing to book onto, and a piece is not built into itself.
    if (!umbau->ID || idWare == ID) return false;
    return AllOrNothing([&] {
        bool neu = false;
        if (!Buchen(alr::Umbau, umbau->ID, neu)) return false;
        // Booked before, the prices have moved already.
        return !neu || MovePreise(idWare, +1);
    });
}

bool CWare::WarenInputAusUmbauLoeschen(unsigned idWare) {
    return AllOrNothing([&] { return RemoveFrom(alr::Umbau, 0) && MovePreise(idWare, -1); });
}

bool CWare::WareneingangAusUmbauBuchen(const CKreditor* umbau, unsigned idWare) {
    return AllOrNothing([&] {
        WarenEingang = CDatum();
        Einkaufspreis = EkFremd * umbau->Waehrungsfaktor;
        Seriennummer.clear();
        Lager = 0;  // A new piece, which the receipt puts in stock.
        return Insert() && AddTo(alr::Wareneingang, umbau->ID) && MovePreise(idWare, -1);
    });
}

bool CWare::WarenOutputAusUmbauLoeschen(unsigned idWare) {
    if (idWare == ID) return false;
    return AllOrNothing([&] {
        const std::optional<WarenStand> stand = Sperren();
        if (!stand || stand->buchungen.empty() || stand->buchungen[0].art != alr::Wareneingang) return false;
        // A part that has gone on since is what its later bookings and documents point at.
        const unsigned idUmbau = stand->buchungen[0].idParent;
        if (stand->buchungen.size() > 1) return false;
        // The piece that the conversion made is its first receipt; while pieces are consumed into it, it stays.
        const CResult umbau = Warengeschichte.LockingQuery(
            "SELECT IDWare, ALRType FROM %s WHERE IDParent=%u AND ALRType IN (%d,%d) ORDER BY ALRType=%d, ID",
            Warengeschichte.GetFullTableName(), idUmbau, alr::Wareneingang, alr::Umbau, alr::Umbau);
        if (!umbau || !umbau.GetNumRows()) return false;
        const CRow erste = umbau.FetchRow(0);
        const bool istErgebnis = static_cast<unsigned>(erste.GetIntField("IDWare")) == ID;
        const bool verbraucht = umbau.FetchRow(umbau.GetNumRows() - 1).GetIntField("ALRType") == alr::Umbau;
        if (istErgebnis && verbraucht) return false;
        return MovePreise(idWare, +1) && RemoveFrom(alr::Wareneingang, idUmbau) && Delete();
    });
}
