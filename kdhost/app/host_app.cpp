/*
 * Sets the font and palette of the whole application, fills the shared resources and connects the
 * stock dialog to its hook. The destructor clears the resources and the hook again, while font and
 * palette stay as set.
 */
#include "kdhost/app/host_app.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "kdFundus/ui/look.h"
#include "kdFundus/ui/resources.h"
#include "kdhost/app/bitmaps.h"
#include "kdhost/app/templates.h"
#include "kdhost/app/warenbestand_edit_dlg.h"
#include "kdhost/warenbestand_hook.h"

namespace {

std::optional<CMoney> RunWarenbestand(const WarenbestandAufruf& aufruf, QWidget* parent) {
    CWarenbestandEditDlg dialog(parent);
    dialog.m_nModus = aufruf.Modus;
    dialog.m_strReferenz = aufruf.Referenz;
    dialog.m_nIDParent = aufruf.IDParent;
    dialog.m_bAlleArtikel = aufruf.AlleArtikel;
    // An empty result means that the dialog was not confirmed, which keeps it apart from a
    // quantity of 0.
    if (dialog.DoModal() != IDOK) return {};
    return dialog.m_Menge;
}

}  // namespace

CKdHostApp::CKdHostApp() {
    // The widths of the lists' columns are made for this font.
    QApplication::setFont(FontOfHeight("Arial", 14, QFont::Normal));
    // Locked fields show prices, which must stay readable.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    QApplication::setPalette(palette);
    AddTemplates(CResources::Current());
    AddBitmaps(CResources::Current());
    WarenbestandHook() = RunWarenbestand;
}

CKdHostApp::~CKdHostApp() {
    // Empties the whole shared set, not just what the constructor added.
    CResources::Current() = {};
    WarenbestandHook() = nullptr;
}
