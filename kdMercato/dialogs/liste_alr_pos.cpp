/*
 * Shows the contents of one document, with both the columns and the SQL chosen by the kind in
 * art_. SetType has to run first: it binds the record through which the rows are read and builds
 * the columns, and LoadData then turns a document ID into a query for the same kind. Columns such
 * as Offen, Gesamtmenge and Zurueck are aliases from the queries, so the switches in AddSpalten
 * and Abfrage have to change together.
 */
#include "kdMercato/dialogs/liste_alr_pos.h"

#include "kdMercato/dialogs/spalten.h"
#include "kdMercato/records/waren_abfragen.h"

void CListeALRPos::SetType(int art) {
    art_ = art;
    // The old rows go first, so that none of them meets the record and columns of the new kind.
    LoadData(CResult());
    DeleteAllColumns();
    if (art == alr::Auftrag) SetTabelle(AuftragsPos);
    // The range test relies on the numeric order of the alr kinds; a kind outside it, other than
    // Auftrag, gets no record here.
    if (art >= alr::Lieferschein && art <= alr::Gutschrift) SetTabelle(Ware);
    AddSpalten();
}

void CListeALRPos::AddSpalten() {
    using namespace spalte;
    constexpr ListColumn stueck{"Menge", 50, "Menge", Align::Centre, DisplayKind::NumberOrOne};
    constexpr ListColumn text = Bezeichnung(250);
    constexpr ListColumn nummer = Gehaeusenummer(120);
    switch (art_) {
        case alr::Auftrag:
            return AddColumns({Referenz,
                               Anzahl("Menge", 50, "Menge"),
                               Offen,
                               Einheit,
                               text,
                               {"Zifferblatt", 60, "Merkmal4"},
                               {"Band", 60, "Merkmal5"},
                               Einzelpreis});
        case alr::Lieferschein:
            return AddColumns(
                {Referenz, stueck, Einheit, text, Einzelpreis, nummer, {"Auftrag", 55, "Auftragsnummer"}});
        case alr::Auswahl:
        case alr::Kollektion:
            return AddColumns({Referenz, stueck, Einheit, text, Einzelpreis, {"zurück", 120, "Zurueck"}, nummer});
        case alr::Rechnung:
        case alr::Gutschrift: return AddColumns({Referenz, stueck, Einheit, text, Einzelpreis, nummer});
        case alr::Bestellung:
            return AddColumns({Referenz, Anzahl("Menge", 50, "Gesamtmenge"), Offen, text, Einzelpreis});
        case alr::Wareneingang: return AddColumns({Referenz, text, Einzelpreis, nummer});
    }
}

void CListeALRPos::LoadData(unsigned idBeleg) {
    LoadQuery(idBeleg != 0 ? Abfrage(idBeleg) : "");
}

std::string CListeALRPos::Abfrage(unsigned idBeleg) {
    using namespace abfrage;
    switch (art_) {
        case alr::Auftrag:
            return Format("SELECT AP.*, %s AS Offen FROM %s AP WHERE AP.IDAuftrag=%u ORDER BY AP.Referenz1, AP.ID",
                          CAuftragsPos::OffeneMengeSql().c_str(), AuftragsPos.GetFullTableName(), idBeleg);
        case alr::Lieferschein: return WarenAufBeleg(art_, idBeleg, ", " + Auftragsnummer(true));
        case alr::Auswahl: return WarenAufBeleg(art_, idBeleg, Rueckgabe(alr::AuswahlZurueck));
        case alr::Kollektion: return WarenAufBeleg(art_, idBeleg, Rueckgabe(alr::KollektionZurueck));
        case alr::Bestellung:
            // COUNT(*) takes in each booking of a group, while SUM adds 1 where the condition
            // holds: of 5 pieces with 2 received, Gesamtmenge is 5 and Offen is 3. With
            // Einzelstuecke the booking ID joins the grouping, so each booking has its own row.
            return Format(
                "SELECT W.*, COUNT(*) AS Gesamtmenge, SUM(%s) AS Offen %s WHERE B.IDParent=%u "
                "GROUP BY W.Referenz1, W.Bezeichnung, W.Text%s ORDER BY MIN(W.ID)",
                NochOhne(alr::Wareneingang).c_str(), VonBuchungen(art_).c_str(), idBeleg,
                Einzelstuecke ? ", B.ID" : "");
        case alr::Rechnung:
        case alr::Wareneingang:
        case alr::Gutschrift: return WarenAufBeleg(art_, idBeleg);
    }
    return {};
}

/// The columns for the outgoing booking and for the time at which the piece came back from this very note.
std::string CListeALRPos::Rueckgabe(int art) {
    // The doubled percent signs leave single ones for DATE_FORMAT and TIME_FORMAT. LIMIT 1 is
    // needed because a subquery in the column list may yield one value at most; without a return,
    // Zurueck is NULL.
    return Format(
        ", B.ID AS IDWarengeschichte, (SELECT CONCAT(DATE_FORMAT(Z.Datum, '%%d.%%m.%%Y'), ', ', "
        "TIME_FORMAT(Z.Zeit, '%%H:%%i:%%S')) FROM %s Z WHERE Z.ALRType=%d AND Z.IDWare=B.IDWare AND "
        "Z.IDParent=B.IDParent ORDER BY Z.ID LIMIT 1) AS Zurueck",
        Ware.Warengeschichte.GetFullTableName(), art);
}
