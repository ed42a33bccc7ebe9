#pragma once

#include <string>

#include "kdFundus/tabelle.h"

/// An agent who brings buyers to a property.
class CVermittler : public CTabelle {
public:
    std::string Vorname;
    std::string Name;
    unsigned IDAdr = 0;  ///< The agent's own address; 0 for none.

    /// These put their arguments into the record and load only the key, which is 0 without such an agent.
    unsigned GetID();
    unsigned GetID(const std::string& vorname, const std::string& name);
    /// `fullname` is first name, a blank and surname; it goes into `Name`.
    unsigned GetID(const std::string& fullname);

    /// Like `GetID`, but a missing agent is inserted, in one step under the server's lock: callers adding the same
    /// agent at once get one row. 0 on failure. Inside a caller's transaction the lock lasts until that one ends.
    unsigned Add();
    unsigned Add(const std::string& vorname, const std::string& name);
    unsigned Add(const std::string& fullname);

    /// Loads the agent with this full name; blanks around it do not count.
    unsigned GetByName(const std::string& name);
    /// Loads an agent and returns the full name; empty without one.
    std::string GetVermittler(unsigned id);
    std::string GetName() const;
    std::string GetInitialien() const;

    /// Writes an entry of the current user into an address's contact log and returns its key.
    static unsigned InsertUserVorgang(unsigned idAdr, const std::string& titel);

    std::string TableName() const override { return "vermittler"; }

protected:
    void BindColumns(CFeldListe& columns) override;
};
