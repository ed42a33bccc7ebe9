#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "shared/result.h"

class Connection;

/// While one lives, a "SELECT * ..." that is repeated word for word is answered from memory, so a page that asks the
/// same question for every year reads the table once. Any other statement empties it. Of nested ones the outermost
/// serves.
class CReadCache {
public:
    CReadCache();
    CReadCache(const CReadCache&) = delete;
    CReadCache& operator=(const CReadCache&) = delete;
    ~CReadCache();

    /// True while one lives: a reader that asks many narrow questions may then ask one wide one, which it answers.
    static bool Lives();
    /// For the connection: where the statement's result is kept, null until it was read. No place when no cache lives
    /// or the statement is not one to keep.
    static CResult* PlaceFor(const Connection& connection, std::string_view statement);

private:
    std::map<std::pair<const Connection*, std::string>, CResult> results_;
};
