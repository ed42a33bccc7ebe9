#pragma once

#include <string>

#include "shared/cstring.h"

/// The application object: who is working. A host derives from it and makes one; the newest object is the current one.
class CKdApp {
public:
    /// The level of a user who may do everything.
    static constexpr int MaxRights = 100;

    CKdApp();
    CKdApp(const CKdApp&) = delete;
    CKdApp& operator=(const CKdApp&) = delete;
    virtual ~CKdApp();

    /// Without a host this is an object with user 0, no name and level 0.
    static CKdApp& Current();

    void SetCurrentUser(unsigned id, std::string name, int rights);
    unsigned GetCurrentUserID() const { return userID_; }
    const std::string& GetCurrentUserName() const { return userName_; }
    int GetUserRights() const { return rights_; }
    bool CurrentUserHasMaxRights() const { return rights_ >= MaxRights; }

private:
    CKdApp* previous_;
    unsigned userID_ = 0;
    std::string userName_;
    int rights_ = 0;
};

/// The name of the current user.
std::string GetCurrentUser();

class CClipboard {
public:
    static void SetText(const CString& text);
};
