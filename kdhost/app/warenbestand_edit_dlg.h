#pragma once

#include <string>

#include "kdMercato/dialogs/liste_ware.h"
#include "kdhost/app/listen_fenster.h"

/// The host's stock dialog: the user marks pieces in stock, and OK books them to a document.
class CWarenbestandEditDlg : public CListenFenster<CListeWare> {
public:
    int m_nModus = alr::Lieferschein;  ///< The kind of that document, an `alr::Type`.
    std::string m_strReferenz;
    unsigned m_nIDParent = 0;     ///< The document; with 0 the pieces are only counted.
    bool m_bAlleArtikel = false;  ///< Offers the whole stock, whatever the reference.
    CMoney m_Menge;               ///< After `IDOK`: how many pieces were marked.

    explicit CWarenbestandEditDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    bool Buchen(unsigned idWare) const;
};
