#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

/// The bytes of a regular file; nothing when it cannot be read or is larger than 2 GiB.
std::optional<std::string> ReadFile(const std::string& path);

/// Creates or replaces a file. The bytes go to a neighbour that is renamed when complete, so readers and other
/// writers see the old file or the new one, never a part. Devices and pipes are written directly.
bool WriteFile(const std::string& path, std::string_view bytes);
/// `WriteFile` for bytes that lie in pieces, one after the other, without joining them first.
bool WriteFile(const std::string& path, std::span<const std::string_view> pieces);

/// Why the last `WriteFile` of this thread that failed did fail, in English whatever the locale: "No space left on
/// device".
std::string WriteFailureCause();
/// That cause in one line with the file: "cannot write <path>: No space left on device".
std::string WriteFailure(const std::string& path);
/// What an `errno` value means, in English whatever the process locale.
std::string ErrorText(int error);

/// Whether `WriteFile` may create or replace the file: it is a writable file or device, or it is missing and its folder
/// takes new files. Writes nothing; a write can still fail later, for instance on a full disk.
bool CanWriteFile(const std::string& path);

}  // namespace desktop
