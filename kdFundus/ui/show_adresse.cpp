/*
 * Shows the letterhead of an address in a framed label.
 */
#include "kdFundus/ui/show_adresse.h"

#include "estavio/parties/adresse.h"
#include "kdFundus/ui/qt_text.h"

CShowAdresse::CShowAdresse() {
    setFrameStyle(QFrame::StyledPanel | static_cast<int>(QFrame::Sunken));
    // As plain text, a name with "<" or "&" is not taken for markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(6);
}

void CShowAdresse::Show(unsigned idAdr) {
    CAdresse adresse;
    const std::string lines = adresse.Seek(idAdr) ? adresse.Briefkopf() : "";
    // The lines of the letterhead are parted by vertical tabs.
    setText(ToQt(Replaced(Trimmed(lines, '\v'), "\v", "\n")));
}
