#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kdFundus/tabelle.h"
#include "shared/cstring.h"
#include "shared/datum.h"
#include "shared/money.h"

/// The settings of one owner; owner 0 holds those of the whole system.
class CGlobal : public CTabelle {
public:
    unsigned IDOwner;
    std::string Wert;  ///< The key.
    std::string Text;
    CMoney Betrag;
    int Zahl = 0;
    CDatum Datum;

    explicit CGlobal(unsigned owner = 0) : IDOwner(owner) {}
    void SetOwnerID(unsigned owner);

    /// Reads all the owner's settings in one query; the getters answer from them until the next `Set`.
    void Preload();

    /// The stored value, or `fallback` when the key has no row.
    CMoney GetBetrag(const std::string& key, double fallback = 0);
    int GetZahl(const std::string& key, int fallback = 0);
    /// An empty stored text gives the fallback too.
    std::string GetText(const std::string& key, const std::string& fallback = {});
    CDatum GetDatum(const std::string& key);

    /// A setter writes only its own value column: a new row holds nothing else, and a stored row keeps its other
    /// columns. True when stored.
    bool Set(const std::string& key, const std::string& value);
    /// Doubles every backslash.
    bool Set(const std::string& key, const CString& value);
    bool Set(const std::string& key, const char* value) { return Set(key, std::string(value)); }
    bool Set(const std::string& key, const CMoney& value);
    bool Set(const std::string& key, double value) { return Set(key, CMoney(value)); }
    bool Set(const std::string& key, const CDatum& value);
    bool Set(const std::string& key, int value);

    std::string TableName() const override { return "global"; }

protected:
    void BindColumns(CFeldListe& columns) override;

private:
    CResult Lookup(const std::string& key);
    /// All the owner's settings, in one statement that is the same for every key, so that a `CReadCache` answers it.
    CResult OwnersRows();
    CRow Find(const std::string& key);
    /// Makes the key's row or a new one the record's, lets `assign` set the value, and saves.
    bool Store(const std::string& key, const std::function<void()>& assign);

    std::optional<std::map<std::string, CRow>> preloaded_;
};

/// The settings of one user.
class CUserVal : public CGlobal {
public:
    using CGlobal::CGlobal;
    std::string TableName() const override { return "userval"; }
};
