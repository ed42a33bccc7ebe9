// Conversions: a piece becomes another article, and parts go into it or come out of it.

#include "kdMercato/records/belege.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/kreditor.h"
#include "kdMercato/records/ware.h"
#include "shared/numeric.h"

namespace {

/// Locks the document and tells whether it is a conversion.
bool UmbauSperren(unsigned id) {
    const std::unique_ptr<CALR> beleg = BelegSperren(alr::Wareneingang, id);
    const auto* umbau = dynamic_cast<const CKreditor*>(beleg.get());
    return umbau && umbau->IsUmbau();
}

}  // namespace

/// Adds this piece's prices to those of another, or subtracts them. Only what is stored moves, the cents or the
/// decimals of a unit price, so that the sum over both stays the same. A piece that does not exist gains nothing.
bool CWare::MovePreise(unsigned idUmbau, unsigned idWare, int vorzeichen) {
    constexpr struct {
        CMoney CWare::*preis;
        int decimals;
    } preise[] = {
        {&CWare::Einkaufspreis, 2}, {&CWare::Einzelpreis, PreisDecimals}, {&CWare::EkFremd, 2}, {&CWare::EvPreis, 2}};
    // Prices move only onto and off the piece that a conversion made, its first receipt: any other would gain or
    // lose value that no piece of the conversion gave up.
    if (!UmbauSperren(idUmbau)) return false;
    const CResult ergebnis =
        Warengeschichte.LockingQuery("SELECT IDWare FROM %s WHERE ALRType=%d AND IDParent=%u ORDER BY ID LIMIT 1",
                                     Warengeschichte.GetFullTableName(), alr::Wareneingang, idUmbau);
    if (!ergebnis || ergebnis.GetNumRows() != 1) return false;
    if (static_cast<unsigned>(ergebnis.FetchRow(0).GetIntField("IDWare")) != idWare) return false;
    CWare ziel;
    // Locked, so that what another clerk moves onto the same piece at the same time adds up.
    const CResult zeile = ziel.LockingQuery("SELECT * FROM %s WHERE ID=%u", ziel.GetFullTableName(), idWare);
    if (!zeile) return false;
    if (zeile.GetNumRows() != 1) return true;
    ziel.GetData(zeile.FetchRow(0));
    for (const auto& [preis, decimals] : preise) ziel.*preis += vorzeichen * Round((this->*preis).Value(), decimals);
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
        return !neu || MovePreise(umbau->ID, idWare, +1);
    });
}

bool CWare::WarenInputAusUmbauLoeschen(unsigned idWare) {
    return AllOrNothing([&] {
        const unsigned idUmbau = GetIDALR(alr::Umbau);
        return RemoveFrom(alr::Umbau, idUmbau) && MovePreise(idUmbau, idWare, -1);
    });
}

bool CWare::WareneingangAusUmbauBuchen(const CKreditor* umbau, unsigned idWare) {
    return AllOrNothing([&] {
        WarenEingang = CDatum();
        Seriennummer.clear();
        Lager = 0;  // A new piece, which the receipt puts in stock, priced at the conversion's factor as stored.
        bool neu = false;
        return Insert() && Buchen(alr::Wareneingang, umbau->ID, neu, [&](const CALR& beleg) { ZumFaktor(beleg); }) &&
               MovePreise(umbau->ID, idWare, -1);
    });
}

bool CWare::WarenOutputAusUmbauLoeschen(unsigned idWare) {
    if (idWare == ID) return false;
    return AllOrNothing([&] {
        // Only what a conversion yielded: the document first, as a booking into the conversion locks it.
        const unsigned idUmbau = GetIDALR(alr::Wareneingang);
        if (!UmbauSperren(idUmbau)) return false;
        // A part that has gone on since is what its later bookings and documents point at.
        const std::optional<WarenStand> stand = Sperren();
        if (!stand || stand->buchungen.size() != 1 || stand->buchungen[0].art != alr::Wareneingang ||
            stand->buchungen[0].idParent != idUmbau)
            return false;
        // Its prices go back onto the piece that the conversion made, which is therefore never this one.
        return MovePreise(idUmbau, idWare, +1) && Stornieren(alr::Wareneingang, idUmbau) && Delete();
    });
}
