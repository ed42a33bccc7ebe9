/*
 * Lays out a window made of a single list, which takes all spare room, above the row of closing
 * buttons.
 */
#include "kdhost/app/listen_fenster.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "kdFundus/ui/liste.h"

void ArrangeAroundList(CDialog& dialog, CListe& liste) {
    auto* page = new QVBoxLayout(&dialog);
    page->addWidget(&liste, 1);
    page->addWidget(dialog.CreateButtons());
    constexpr int marginsAndScrollBar = 45;
    // The columns must exist by now, as their total width sets that of the window: 500 gives 545,
    // while 200 would give 245 and is raised to 320.
    dialog.resize(std::max(liste.header()->length() + marginsAndScrollBar, 320), 320);
}
