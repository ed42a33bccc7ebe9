/*
 * Equips a picture button with its four images, and writes a PDF and hands it to the desktop.
 */
#include "kdMercato/dialogs/monitor.h"

#include "estavio/pdf/pdf.h"
#include "kdFundus/ui/click_field.h"
#include "kdFundus/ui/dialog.h"
#include "kdFundus/ui/qt_text.h"
#include "kdhost/resource.h"
#include "platform/desktop/desktop.h"

void InitMonitor(CClickField& button, const char* tooltip) {
    button.LoadBitmaps(res::MonitorUp, res::MonitorDown, res::MonitorFocus, res::MonitorDisabled);
    button.setToolTip(ToQt(tooltip));
}

bool ShowPdf(CPDF& document, const char* name) {
    if (!document.MakePdfFile(name, false)) return false;
    const std::string path = desktop::TempFolder() + document.FileName;
    // A failure to open still returns true, since the file has been written and the message gives
    // its path.
    if (!desktop::Open(path)) Notify("Das Dokument konnte nicht geöffnet werden. Es liegt unter\n\n" + path);
    return true;
}
