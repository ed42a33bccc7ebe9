#pragma once

#include <functional>
#include <string>

#include "estavio/api/estavio_cxx.h"
#include "platform/desktop/output.h"
#include "tests/support/database_test.h"

/// What a function of the interface prints when it is called with these arguments.
template <class Function, class... Arguments>
std::string Printed(Function function, Arguments... arguments) {
    const output::Capture capture;
    function(arguments...);
    return capture.Text();
}

/// Runs `work` while another user holds `table` locked for writing, as a long write does. The test's own connection
/// waits one second for it, then its statement fails.
inline void WhileAnotherLocks(CDatenbank& database, const std::string& table, const std::function<void()>& work) {
    CDataServer otherServer;
    CDatenbank other(database.Name);
    other.OpenDatabase(otherServer.Connect("localhost", std::getenv("KANDORA_DB_USER"), "", 3306, "", ""));
    database.Query("SET SESSION lock_wait_timeout=1");
    other.Query("LOCK TABLES " + other.QualifiedName(table) + " WRITE");
    work();
    other.Query("UNLOCK TABLES");
    database.Query("SET SESSION lock_wait_timeout=DEFAULT");
}
