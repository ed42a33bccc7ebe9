#pragma once

#include <string>
#include <string_view>

/// Converts the system's Windows-1252 text for libraries that want UTF-8.
std::string ToUtf8(std::string_view text);

/// The way back. Characters that Windows-1252 lacks, and malformed bytes, become "?".
std::string FromUtf8(std::string_view utf8);
