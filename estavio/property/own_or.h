#pragma once

#include <string>

/// A record's own caption, or the standard one where it has none.
inline std::string OwnOr(const std::string& own, const std::string& standard) {
    return own.empty() ? standard : own;
}
