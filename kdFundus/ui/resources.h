#pragma once

#include <functional>
#include <map>

class CDialog;
class QPixmap;

/// What the host gives the dialogs to wear, by resource ID.
struct CResources {
    /// A template sets the title, lays out and labels the controls that the dialog has attached, and adds the others.
    std::map<int, std::function<void(CDialog&)>> templates;
    std::map<int, std::function<QPixmap()>> bitmaps;

    static CResources& Current();
};
