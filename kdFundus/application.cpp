/*
 * Keeps the application objects as a chain: a constructor makes its object current and notes the
 * one before, which the destructor puts back, so objects must end in reverse order of their
 * making.
 */
#include "kdFundus/application.h"

#include <utility>

#include "platform/desktop/desktop.h"

namespace {

CKdApp* current = nullptr;
// Its constructor makes it `current`, so `Current` has an object to return without a host.
CKdApp withoutHost;

}  // namespace

CKdApp::CKdApp() : previous_(std::exchange(current, this)) {}

CKdApp::~CKdApp() {
    current = previous_;
}

CKdApp& CKdApp::Current() {
    return *current;
}

void CKdApp::SetCurrentUser(unsigned id, std::string name, int rights) {
    userID_ = id;
    userName_ = std::move(name);
    rights_ = rights;
}

std::string GetCurrentUser() {
    return CKdApp::Current().GetCurrentUserName();
}

void CClipboard::SetText(const CString& text) {
    desktop::SetClipboardText(text.Text());
}
