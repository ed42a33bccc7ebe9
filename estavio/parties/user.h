#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kdFundus/tabelle.h"
#include "shared/datum.h"

/// A person who works with the system. A lookup that finds nothing changes no member but, where it says so, the key.
class CUser : public CTabelle {
public:
    /// Why a login was refused.
    enum Login { EmailEmpty = 0, EmailUnknown = -1, PasswordWrong = -2, PasswordMissing = -3 };

    unsigned IDPerson = 0;
    std::string Name;  ///< The login name, of up to 100 characters; a longer one is refused when it is written.
    /// Assign a password in the clear; every write of the record replaces it by its hash first. Empty stays empty.
    std::string Password;
    unsigned Rights = 0;  ///< A level: more is more.
    unsigned IDAdr = 0;
    std::string Anrede;
    std::string Titel;
    std::string Vorname;
    std::string Nachname;
    std::string Email;
    CDatum FirstLogin;

    void operator=(const CUser* other) { *this = *other; }

    /// Loads the user with this login name and returns the key, which is 0 without one.
    unsigned GetUserID(std::string_view name);
    /// The login check: the user's key, or a `Login` code. The password's case does not matter, and the empty
    /// password never logs in. The first login with a password issued for a forgotten one makes it the user's
    /// password. A password that an older table holds in the clear is replaced by its hash, but not inside the
    /// caller's transaction, which that write could fail: a later login outside one does it. An unknown e-mail leaves
    /// all bits of the key set.
    int GetUserID(std::string_view email, std::string_view password);
    /// Loads the user called `Name`, or inserts this record when there is none. Returns the key, 0 on failure.
    unsigned Add();

    /// Loads a user and returns `Name`.
    std::string GetName(unsigned id);
    /// Loads a user and returns the level; 0 for an unknown name.
    unsigned GetRights(std::string_view name);
    unsigned GetMaxRights();
    /// "Herrn Dr. Hans Meier"
    std::string GetAnredeName() const;

    /// Draws a password of 80 random bits, 16 signs as for a forgotten one, into `Password`; the caller saves the
    /// record. The text lives until the next call on any user.
    const char* GetPassword();
    /// For a forgotten password: loads the user, issues a new one of 80 random bits and returns it. The old password
    /// stays valid until the new one is first used; a later request replaces an unused one. The text lives as long as
    /// the record, until the next call. Empty, and nothing changes, for an empty or unknown e-mail and when storing
    /// fails. Where the table must first be altered, inside a transaction, that fails the transaction with a line on
    /// standard error, as does `Insert` or `Update` with a password there.
    const char* GetPasswordByEmail(std::string_view email);

    /// With `create`, also widens an older table's password column, which would cut a hash, replaces every password
    /// that an older installation stored in the clear by its hash, and names on standard error the users who share an
    /// e-mail address, changing none of them.
    int Exists(int create = 0);

    /// Every write, the quick ones and `Save` too, hashes a password in the clear first, and refuses to give a user
    /// an e-mail address that another user has, compared as the login compares, or to give one to several users: the
    /// login and a forgotten password find users by it. A refusal writes a line to standard error and fails the open
    /// transaction. Users of an older table who already share one keep it.
    unsigned Insert() override;
    int Update(const char* where = "") override;
    unsigned QuickInsert(bool keepKey = false) override;
    int QuickUpdate() override;

    std::string TableName() const override { return "user"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    /// The hash of a password issued for a forgotten one and not used yet; empty without one.
    std::string NewPassword;

    bool Write(const char* where, const std::function<bool()>& write);
    bool EmailIsFree(const char* where);
    bool ProtectPassword();
    bool TakeNewPassword();
    bool HashClearPasswords();
    bool StorePassword(std::string_view password);
    /// `wait` as the table check's `waitForOthers`. Otherwise, as for a login, a reset or a write, an alteration gives
    /// up at once while another connection is using the table, which every reader of it would wait behind.
    bool ReadyPasswordColumns(bool issuing, bool wait = false);
    bool Refuse(const std::string& why);
    void ReportSharedEmails();

    std::string issuedPassword_;
};

/// A further e-mail address that belongs to a parent row; the host program maintains these.
class CSubUser : public CTabelle {
public:
    unsigned IDParent = 0;
    std::string Email;

    std::string TableName() const override { return "subuser"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
