/*
 * Each window of the table is opened by a function here that builds the dialog or list on the
 * stack, hands it what the command line chose, loads it and runs it until the user closes it. The
 * table ties each name to its function, and `main` searches it through `AlleFenster`. The kind is
 * mostly brought into the range of the window's enumeration by `KindUpTo` before it is used.
 * Everything that the window needs must be set before `DoModal`, since that call returns when the
 * window is done.
 */
#include "kdhost/app/launcher.h"

#include <algorithm>

#include "kdMercato/dialogs/artikelliste_drucken_dlg.h"
#include "kdMercato/dialogs/bestellung_edit_dlg.h"
#include "kdMercato/dialogs/liste_adresse.h"
#include "kdMercato/dialogs/liste_alr.h"
#include "kdMercato/dialogs/liste_alr_pos.h"
#include "kdMercato/dialogs/liste_umbau_pos.h"
#include "kdhost/app/warenbestand_edit_dlg.h"
#include "kdhost/artikel_edit_dlg.h"
#include "kdhost/artikel_liste_dlg.h"
#include "kdhost/hersteller_edit_dlg.h"

namespace {

// Brings a number from the command line into the range 0 to `last`, so that the cast yields no
// kind beyond the last. With `last` at 4, the number 9 becomes 4 and -1 becomes 0. The enumeration
// must have a meaning for each value in between.
template <class Kind>
Kind KindUpTo(Kind last, int art) {
    return static_cast<Kind>(std::clamp<int>(art, 0, last));
}

void Artikelliste(const Auswahl& auswahl) {
    CArtikelListeDlg dialog;
    dialog.m_nModus = KindUpTo(CArtikelListeDlg::Umbauziel, auswahl.art);
    dialog.m_strReferenz = auswahl.referenz;
    dialog.m_Liste.m_nIDAdr = auswahl.id;
    // The same ID serves as address and as piece, because the mode decides which of the two the
    // window looks at.
    dialog.m_Liste.Ware.Seek(auswahl.id);
    dialog.DoModal();
}

void Artikel(const Auswahl& auswahl) {
    CArtikelEditDlg dialog;
    // The result is not looked at: the dialog opens whether or not the record was found, which is
    // how an empty one is entered.
    dialog.Artikel.Seek(auswahl.id);
    dialog.DoModal();
}

void Position(const Auswahl& auswahl) {
    CArtikelEditDlg dialog;
    dialog.m_nTyp = KindUpTo(CArtikelEditDlg::TypUmbau, auswahl.art);
    // Order positions and pieces are separate records of the dialog, so the kind decides which one
    // is sought. Unlike an article, a position must exist: without it the dialog is not opened.
    if (dialog.m_nTyp == CArtikelEditDlg::TypAuftrag ? dialog.AuftragsPos.Seek(auswahl.id)
                                                     : dialog.Ware.Seek(auswahl.id))
        dialog.DoModal();
    else
        Notify("Diese Position gibt es nicht.");
}

void Hersteller(const Auswahl& auswahl) {
    CHerstellerEditDlg dialog;
    dialog.Hersteller.Seek(auswahl.id);
    dialog.DoModal();
}

void Warenbestand(const Auswahl& auswahl) {
    CWarenbestandEditDlg dialog;
    dialog.m_strReferenz = auswahl.referenz;
    // Without a reference there is nothing to narrow the stock by, so the whole stock is offered.
    dialog.m_bAlleArtikel = auswahl.referenz.empty();
    dialog.m_nIDParent = auswahl.id;
    dialog.DoModal();
}

void Artikeluebersicht(const Auswahl& auswahl) {
    CListenFenster<CListeArtikel> fenster("Artikel");
    const LA_TYPE typ = KindUpTo(LA_VERKAUFSPREISE, auswahl.art);
    fenster.Liste.m_nIDAdr = auswahl.id;
    fenster.Liste.Init(typ);
    // The kinds up to `LA_OFFEN_ALLE` are loaded by an article's reference, the later ones by the
    // ID.
    typ <= LA_OFFEN_ALLE ? fenster.Liste.LoadData(auswahl.referenz) : fenster.Liste.LoadData(auswahl.id);
    fenster.DoModal();
}

/// For the two lists that are set to a kind of document and loaded by a key.
template <class List>
void ShowBelegliste(const char* title, const Auswahl& auswahl) {
    CListenFenster<List> fenster(title);
    fenster.Liste.Init(auswahl.art);
    fenster.Liste.LoadData(auswahl.id);
    fenster.DoModal();
}

void Waren(const Auswahl& auswahl) {
    CListenFenster<CListeWare> fenster("Waren");
    const LW_TYPE typ = KindUpTo(LW_VERKAUF, auswahl.art);
    fenster.Liste.IDParent = auswahl.id;
    fenster.Liste.Init(typ);
    // `LW_BERECHNET` is loaded by the document's ID, the other kinds by a reference. The parent is
    // set for both, before `Init`.
    typ == LW_BERECHNET ? fenster.Liste.LoadData(auswahl.id) : fenster.Liste.LoadData(auswahl.referenz.c_str());
    fenster.DoModal();
}

void Umbau(const Auswahl& auswahl) {
    CListenFenster<CListeUmbauPos> fenster("Umbau und Wareneingang");
    fenster.Liste.Init(auswahl.id, KindUpTo(LU_ERHALTEN, auswahl.art));
    fenster.Liste.LoadData();
    fenster.DoModal();
}

void Adressen(const Auswahl&) {
    CListenFenster<CListeAdresse> fenster("Adressen");
    CListeAdresse& liste = fenster.Liste;
    liste.SetTabelle(liste.Adresse);
    liste.AddColumns(
        {{"Suchbegriff", 220, "Suchbegriff"}, {"Straße", 160, "Strasse"}, {"PLZ", 55, "Plz"}, {"Ort", 140, "Ort"}});
    liste.SetBordercolor(liste.HeaderBackground);
    liste.SetEverySecondRowBk(Rgb(240, 240, 240));
    liste.SetStrechColNo(0);
    // `%s` takes the full table name. The ID as second key keeps addresses with the same search
    // term in a fixed order.
    liste.SetQueryString("SELECT * FROM %s ORDER BY Suchbegriff, ID", liste.Adresse.GetFullTableName());
    liste.LoadData();
    fenster.DoModal();
}

// The entries hold plain function pointers, so a lambda here must not capture anything. `main`
// compares the names exactly, including upper and lower case.
constexpr Fenster fenster[] = {
    {"artikelliste", "the catalogue; kinds 1 to 3: back orders (2: of address ID); 4: target for piece ID",
     Artikelliste},
    {"artikel", "article ID, or a new one", Artikel},
    {"position", "kind 0: order position ID; kinds 1 to 9: piece ID", Position},
    {"hersteller", "manufacturer ID, or a new one", Hersteller},
    {"preisliste", "the options of the price list", [](const Auswahl&) { CArtikellisteDruckenDlg().DoModal(); }},
    {"bestellung", "the frame of the purchase-order dialog", [](const Auswahl&) { CBestellungEditDlg().DoModal(); }},
    {"warenbestand", "the pieces in stock, to be booked to delivery note ID", Warenbestand},
    {"artikeluebersicht", "the article list of kind 0 to 6", Artikeluebersicht},
    {"belege", "the documents of kind 0 to 7 of address ID",
     [](const Auswahl& a) { ShowBelegliste<CListeALR>("Belege", a); }},
    {"positionen", "the contents of document ID of kind 0 to 7",
     [](const Auswahl& a) { ShowBelegliste<CListeALRPos>("Positionen", a); }},
    {"waren", "the stock-item list of kind 0 to 12 for document ID", Waren},
    {"umbau", "what supplier's document ID has consumed (kind 0) or received (1)", Umbau},
    {"adressen", "the addresses", Adressen},
};

}  // namespace

// The array lives as long as the program, so the span and pointers to its entries stay valid;
// `main` keeps such a pointer until it opens the window.
std::span<const Fenster> AlleFenster() {
    return fenster;
}
