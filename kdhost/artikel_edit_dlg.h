#pragma once

#include <QLabel>
#include <array>
#include <string>

#include "MFC/kd_ctrl_active_text.h"
#include "kdFundus/ui/combo_box_feld.h"
#include "kdFundus/ui/dialog_with_fields.h"
#include "kdFundus/ui/edit_button.h"
#include "kdFundus/ui/edit_feld.h"
#include "kdFundus/ui/spin_button.h"
#include "kdFundus/ui/var_dlg_text.h"
#include "kdhost/liste_artikel.h"
#include "kdhost/resource.h"

/// Edits an article of the catalogue, or a position of a document.
///
/// The opener sets `m_nTyp`, fills that kind's record and calls `DoModal`; after `IDOK` the record is saved.
class CArtikelEditDlg : public CDialogWithFields {
public:
    /// Values of `m_nTyp`. From `TypLieferschein` on, the record is a stock item.
    enum Typ {
        TypArtikel = -1,
        TypAuftrag,
        TypLieferschein,
        TypRechnung,
        TypBestellung,
        TypWareneingang,
        TypAuswahl,
        TypKollektion,
        TypGutschrift,
        TypWarenbestand,
        TypUmbau,
    };

    int m_nTyp = TypArtikel;
    CMoney m_Menge;  ///< The quantity of a purchase-order position.
    COldArtikel Artikel;
    CAuftragsPos AuftragsPos;
    CWare Ware;
    CMoney m_Einstandspreis;  ///< The landed price of an article or an order position.

    explicit CArtikelEditDlg(QWidget* parent = nullptr);

    /// The article itself, or the one with the position's reference.
    unsigned GetArtikelID();
    /// The key of the record being edited.
    unsigned GetRecordID();
    /// Lets a position take over the data of an article.
    void SetArtikel(const COldArtikel* artikel);
    /// Stores a position as a new row and returns its key; 0 on failure. An order position then belongs to the order
    /// `idParent`. A stock item has no such column: the caller books it to its document.
    unsigned InsertUnter(unsigned idParent);

    /// Also reloads the properties and works out the purchase figures anew.
    void UpdateElements() override;

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;
    /// Refuses an article without a reference, and a reference that is taken or that a position cannot have.
    void OnOK() override;

private:
    bool IsWare() const { return m_nTyp >= TypLieferschein && m_nTyp <= TypUmbau; }
    /// True where the item's purchase price follows from the price in the supplier's currency.
    bool IsEingang() const { return m_nTyp == TypWareneingang || m_nTyp == TypUmbau; }
    /// Null for an unknown kind.
    COldArtikel* Satz();

    void ConnectHandlers();
    void BindArtikeldaten(COldArtikel& satz);
    void BindMerkmale(COldArtikel& satz);
    void BindPositionsdaten();
    void ShowFieldsOfTyp();
    void ShowEinkauf(COldArtikel& satz);

    /// Refuses, after a message, a reference that is empty or taken, or that a position cannot have.
    bool CheckReferenz(const COldArtikel& satz);
    /// For an article, true while stock pieces or order positions carry the reference; for an order position, while
    /// pieces are linked to it.
    bool ReferenzInGebrauch(const std::string& referenz);
    bool TakeOverArtikel(std::string referenz);
    bool OnKillfocusReferenz();
    void OnKillfocusEkFremd();
    void OnHersteller();

    // The properties (artikel_edit_dlg_eigenschaften.cpp)
    void InitEigenschaften();
    void OnDblclkListAuswahl(int row);
    void OnDblclkListEigenschaften(int row);
    void OnItemchangedListAuswahl();
    void OnNeueAuswahl();
    bool OnKillfocusEigenschaft();
    void OnAuswahlLoeschen();

    std::string acceptedReferenz_;
    CArtikelEigenschaftAuswahl wert_;  ///< The property that is selected or being typed.

    CEditFeld referenz_, bezeichnung_, text_, erloeskonto_;
    QLabel herstellerName_;
    KDCtrlActiveText hersteller_;
    QLabel mengeText_, seriennummerText_;
    CEditFeld menge_, seriennummer_;
    CSpinButton mengeSpin_{menge_};
    CComboBoxFeld einheit_;
    CEditButton service_;

    QLabel ekFremdText_, einstandspreisText_, marge_, margeEv_;
    CEditFeld ekFremd_, einstandspreis_, einzelpreis_, evPreis_;

    struct MerkmalZeile {
        CVarDlgText text;
        CComboBoxFeld wert;
        CEditFeld zusatz;
    };
    std::array<MerkmalZeile, res::artikel::Merkmale> merkmale_;

    CListeArtikel eigenschaften_, auswahl_;
    CEditFeld eigenschaft_;
    KDCtrlActiveText neueAuswahl_, auswahlLoeschen_;
};
