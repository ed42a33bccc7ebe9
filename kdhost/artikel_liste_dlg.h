#pragma once

#include <QLineEdit>
#include <string>

#include "MFC/kd_ctrl_active_text.h"
#include "kdFundus/ui/click_field.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/x_wnd.h"
#include "kdhost/liste_artikel.h"

/// The article catalogue, the back-order views, and the choice of a conversion's target.
///
/// The opener sets the public members and calls `DoModal`. After `IDOK`, `m_Liste.Artikel` is the selected article,
/// or blank. Cancel reverts all that was edited, copied or deleted from within the dialog.
class CArtikelListeDlg : public CDialog {
public:
    /// Values of `m_nModus`.
    enum Modus {
        Katalog = 0,
        Bestellt = 1,    ///< What suppliers have yet to send.
        OffenKunde = 2,  ///< The open orders of the customer `m_Liste.m_nIDAdr`.
        OffenAlle = 3,   ///< The open orders of all customers.
        Umbauziel = 4,   ///< The article that the piece `m_Liste.Ware` is to become.
    };

    int m_nModus = Katalog;
    bool m_bUebernommen = false;  ///< The user took an article over.
    bool m_bUebernehmen = false;  ///< The opener wants an article.
    CMoney m_Menge;               ///< What the host's stock dialog has booked.
    int m_nIDParent = 0;          ///< The document that it books for; with 0 it is not offered.
    std::string m_strReferenz;    ///< Only references that begin with this are listed.
    CListeArtikel m_Liste;

    explicit CArtikelListeDlg(QWidget* parent = nullptr);

protected:
    void DoDataExchange() override;
    void OnInitDialog() override;

private:
    bool IsBackorder() const { return m_nModus >= Bestellt && m_nModus <= OffenAlle; }
    void InitBackorder();
    void InitUmbauziel();
    void Reload(unsigned idSelect);
    bool ReadSelected(COldArtikel& artikel);
    bool ConfirmDelete(const COldArtikel& artikel);
    void BookFromStock();

    void OnItemchangedListArtikel();
    void OnDblclkListArtikel(int column);
    void OnChangeSearchReferenz();
    void OnNew();
    void OnEdit();
    void OnKopie();
    void OnDelete();
    void OnUebernehmen();
    void OnMonitor();

    CXWnd hinweis_;
    QLineEdit suche_;
    KDCtrlActiveText neu_, bearbeiten_, kopie_, loeschen_, uebernehmen_;
    CClickField drucken_;
};
