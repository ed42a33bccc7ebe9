// How the stock items booked to a document become its positions.

#include <array>
#include <map>
#include <optional>

#include "kdMercato/records/alr.h"
#include "kdMercato/records/belegzahlen.h"
#include "kdMercato/records/ware.h"
#include "shared/numeric.h"

namespace {

/// What pieces must share, besides their reference, to stand on one line.
enum class Trennung { Keine, Gruppe, Beschreibung };

// How one kind of document selects, merges and sorts its pieces. The two optional members stay
// empty where the initializer leaves them out.
struct Positionsregel {
    int art;
    Trennung trennung;
    const char* reihenfolge;  ///< Of the pieces; a line stands where its first piece does.
    // The kind of earlier booking whose parent heads a line.
    std::optional<int> gruppe;
    // The kind of booking that marks a piece as come back.
    std::optional<int> rueckgabe;
};

// An order has no rule because it stores its own positions. Approval and collection notes look up
// an order but do not split lines by it, so a line made of pieces from two orders carries the
// order of its first piece. Ending each sort with `W.ID` keeps the sequence the same from one
// reading to the next.
constexpr Positionsregel regeln[] = {
    {alr::Lieferschein, Trennung::Gruppe, "IDGruppe, W.Referenz1, W.ID", alr::Auftrag},
    {alr::Rechnung, Trennung::Gruppe, "W.ID", alr::Lieferschein},
    {alr::Bestellung, Trennung::Beschreibung, "W.Referenz1, W.ID"},
    {alr::Wareneingang, Trennung::Keine, "W.Referenz1, W.ID"},
    {alr::Auswahl, Trennung::Keine, "W.Referenz1, W.ID", alr::Auftrag, alr::AuswahlZurueck},
    {alr::Kollektion, Trennung::Keine, "W.Referenz1, W.ID", alr::Auftrag, alr::KollektionZurueck},
    {alr::Gutschrift, Trennung::Gruppe, "W.ID", alr::Rechnung},
};

const Positionsregel* RegelFuer(int art) {
    for (const Positionsregel& regel : regeln)
        if (regel.art == art) return &regel;
    return nullptr;
}

/// The pieces of a document, each once, with the columns "IDGruppe" and "Verbraucht" (by this conversion).
CResult SelectWaren(const CALR& beleg, const Positionsregel& regel, bool umbau) {
    CWare ware;
    // The inner query below yields one row for each piece, with its first booking on this
    // document. Without a conversion both values of the IN list are the same kind, so `Verbraucht`
    // is 0.
    const char* buchungen = ware.Warengeschichte.GetFullTableName();
    const std::string gebucht = Format(
        "SELECT IDWare, MIN(ID) AS IDBuchung, MAX(ALRType=%d) AS Verbraucht FROM %s"
        " WHERE IDParent=%u AND ALRType IN (%d, %d) GROUP BY IDWare",
        alr::Umbau, buchungen, beleg.ID, regel.art, umbau ? alr::Umbau : regel.art);

    // A piece that was sold before has several headings; the latest one before this booking led to it.
    std::string gruppe = "0";
    // Example for an invoice: a piece was booked to delivery note 4 with booking 10, to note 9
    // with booking 30 and to this invoice with booking 31. The latest earlier booking is 30, so
    // the heading is note 9. Without an earlier booking it is 0.
    if (regel.gruppe)
        gruppe = Format(
            "IFNULL((SELECT IDParent FROM %s WHERE IDWare=B.IDWare AND ALRType=%d AND ID<B.IDBuchung"
            " ORDER BY ID DESC LIMIT 1), 0)",
            buchungen, *regel.gruppe);

    std::string offen = "1";
    // A return names the note itself as parent, so a piece that came back from another note still
    // counts as open on this one.
    if (regel.rueckgabe && beleg.NurOffenePositionen)
        offen = Format("NOT EXISTS (SELECT 1 FROM %s WHERE IDWare=B.IDWare AND ALRType=%d AND IDParent=%u)", buchungen,
                       *regel.rueckgabe, beleg.ID);

    return ware.NewQuery(
        "SELECT W.*, B.Verbraucht, %s AS IDGruppe FROM (%s) B JOIN %s W ON W.ID=B.IDWare WHERE %s ORDER BY %s",
        gruppe.c_str(), gebucht.c_str(), ware.GetFullTableName(), offen.c_str(), regel.reihenfolge);
}

using Zeilenschluessel = std::array<std::string, 3>;

// Case is ignored in the reference, so "ab-1" and "AB-1" share a line. Parts of the key that the
// rule does not use stay empty and thus equal.
Zeilenschluessel SchluesselVon(const CRow& ware, Trennung trennung) {
    const std::string referenz = ToUpper(ware.Cell("Referenz1"));
    if (trennung == Trennung::Gruppe) return {referenz, ware.GetField("IDGruppe")};
    if (trennung == Trennung::Beschreibung) return {referenz, ware.GetField("Bezeichnung"), ware.GetField("Text")};
    return {referenz};
}

/// A supplier's document shows purchase prices, and what a conversion consumes counts negative.
double PreisVon(const CRow& ware, int art) {
    if (art != alr::Wareneingang) return ware.GetDoubleField("Einzelpreis");
    return ware.GetDoubleField("EkFremd") * (ware.GetIntField("Verbraucht") ? -1 : 1);
}

}  // namespace

std::vector<Belegposition> CALR::ReadPositionen() {
    const Positionsregel* regel = RegelFuer(ALRType);
    if (!regel) return {};

    std::vector<Belegposition> positionen;
    std::vector<Stueckpreise> preise;
    std::map<Zeilenschluessel, std::size_t> zeilen;
    for (const CRow& ware : SelectWaren(*this, *regel, IsUmbau())) {
        // A new key receives the index of the line about to be appended, a known one keeps its
        // own: references A, B, A give 0, 1, 0.
        const auto [zeile, neu] = zeilen.try_emplace(SchluesselVon(ware, regel->trennung), positionen.size());
        const double preis = PreisVon(ware, ALRType);
        if (neu) {
            positionen.push_back({.artikel = ware,
                                  .stueckpreis = preis,
                                  .gruppe = static_cast<unsigned>(ware.GetIntField("IDGruppe")),
                                  .gruppenArt = regel->gruppe.value_or(alr::Auftrag)});
            preise.emplace_back();
        }

        // Taken only after the append, which may move the vector's elements.
        Belegposition& position = positionen[zeile->second];
        ++position.menge;
        // Once emptied, the unit price differs from any number and stays empty: 100, 120, 100 ends
        // without one.
        if (position.stueckpreis != preis) position.stueckpreis.reset();
        preise[zeile->second].Add(preis);
        // Recalculated after each piece from all prices of the line so far, so the last piece
        // leaves the final amount.
        position.preis = preise[zeile->second].Zeilenbetrag();
        if (ALRType != alr::Bestellung && !ware.Cell("Seriennummer").empty())
            position.seriennummern.push_back(ware.GetField("Seriennummer"));
    }
    return positionen;
}

int CALR::GetNextPosition() {
    const Belegposition* position = PositionQuery.Next([&] { return ReadPositionen(); });
    if (!position) return 0;

    position_ = *position;
    // Has to precede `MitEinheit`, which reads the unit from the position record.
    pPosition->GetData(position_.artikel);
    // The loaded row holds the plain purchase price; the sign is turned here to agree with
    // `PreisVon`.
    if (position_.artikel.GetIntField("Verbraucht")) pPosition->EkFremd = -pPosition->EkFremd;
    GesamtMenge = ToInt(position_.menge);
    MengeText = MitEinheit(position_.menge);
    stueckpreis_ = position_.stueckpreis ? Preistext(*position_.stueckpreis) : "";
    Gesamtpreis = position_.preis;
    SummeMenge += GesamtMenge;
    // Uses the line amount as printed on the position, not quantity times unit price, which may be
    // missing.
    SummePreis = PlusZeile(SummePreis.Value(), Gesamtpreis.Value());
    return PositionQuery.Number();
}

/// The quantity and the unit of the current position.
std::string CALR::MitEinheit(double menge) const {
    return Mengentext(menge) + " " + pPosition->MengenEinheit;
}

std::string CALR::PdfGetBeschreibung() const {
    std::string text = pPosition->Text;
    const std::vector<std::string>& nummern = position_.seriennummern;
    if (nummern.empty()) return text;

    // The line break separates text and numbers, so it is left out when there is no text.
    if (!text.empty()) text += "\n";
    text += nummern.size() > 1 ? "Gehäusenummern: " : "Gehäusenummer: ";
    text += nummern.front();
    for (std::size_t i = 1; i < nummern.size(); ++i) text += ", " + nummern[i];
    return text;
}
