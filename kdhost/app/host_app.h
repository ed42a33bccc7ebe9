#pragma once

#include "kdFundus/application.h"

/// The host's application object. While it lives, the trade dialogs have its templates, bitmaps and stock dialog.
/// Qt's application object must exist first.
class CKdHostApp : public CKdApp {
public:
    CKdHostApp();
    ~CKdHostApp() override;
};
