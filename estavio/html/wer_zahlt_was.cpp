// The HTML page "Wer zahlt was?".

#include "estavio/html/html_text.h"
#include "estavio/html/seitenrahmen.h"
#include "estavio/pages/lastenverteilung.h"
#include "estavio/property/immobilie.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace {

/// Returns the path of the picture; empty when there is no folder for it or it could not be written.
std::string TorteSpeichern(CTortenDiagramm torte) {
    // The file name is the same for every customer, so the folder must not be.
    const std::string ordner = desktop::NewTempFolder("WerZahltWas");
    const std::string pfad = ordner.empty() ? "" : ordner + "WerZahltWas.png";
    return torte.Zeichnen(pfad.c_str(), torte.Reihe1.size(), 600, 450) ? pfad : "";
}

void PrintAbsatz(const std::string& html) {
    next_page_box_row("align=left valign=top");
    output::Write(html + "\n");
}

}  // namespace

void CImmobilie::WerZahltWasDrucken(int print) {
    ++Seitenzaehler;
    const Lastenverteilung lasten(*this, Lastenverteilung::Html);
    // Drawn before the page is sent, which points at the picture only once it is written.
    const std::string torte = TorteSpeichern(lasten.Torte());

    open_page_box("align=center valign=center");
    HTMLKopf(print, 0);
    HTMLAnker("WerZahltWas");
    if (!torte.empty()) output::Write("<img src=\"" + HtmlAttribute(torte) + "\">");

    PrintAbsatz(Format("<big><b>%s</b></big>\n<br>\n<br>\n", Lastenverteilung::Ueberschrift) + lasten.Einleitung());
    for (const Lastenverteilung::Absatz& absatz : lasten.Absaetze())
        PrintAbsatz("<b>" + absatz.titel + "</b><br>\n" + HtmlText(absatz.text));

    next_page_box_row("valign=bottom");
    printed_by_kandora(this);
    close_page_box();
}
