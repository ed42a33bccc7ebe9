#pragma once

#include <map>
#include <optional>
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
    /// For the connection: the statement's result as it was read while the cache lives, or nothing. A statement that
    /// is not one to keep empties the cache, before it is sent.
    static std::optional<CResult> Find(const Connection& connection, std::string_view statement);
    /// Keeps what the statement read, when a cache lives and the statement is one to keep. Looked up anew, since
    /// whatever was sent meanwhile (such as the settings of a connection made again) may have emptied the cache.
    static void Keep(const Connection& connection, std::string_view statement, const CResult& result);

private:
    std::map<std::pair<const Connection*, std::string>, CResult> results_;
};
