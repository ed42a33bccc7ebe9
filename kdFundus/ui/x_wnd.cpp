/*
 * Dresses a framed, word-wrapping label in the colours of a tooltip.
 */
#include "kdFundus/ui/x_wnd.h"

CXWnd::CXWnd() {
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setMargin(6);
    setWordWrap(true);
}
