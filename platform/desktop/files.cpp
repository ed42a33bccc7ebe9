#include "platform/desktop/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace desktop {
namespace {

/// The `errno` of this thread's last failed write.
thread_local int writeError = 0;

/// Keeps the cause of a failure before cleaning up can change `errno`.
bool Failed() {
    writeError = errno;
    return false;
}

/// Writes to an open file and closes it. False for the descriptor of a failed `open`.
bool WriteAndClose(int file, std::span<const std::string_view> pieces) {
    if (file < 0) return Failed();
    // Many pieces go in a few calls, not in one each.
    std::vector<iovec> rest;
    for (std::string_view piece : pieces)
        if (!piece.empty()) rest.push_back({const_cast<char*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < rest.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(rest.size() - first, IOV_MAX));
        ssize_t written = writev(file, &rest[first], count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            Failed();
            close(file);
            return false;
        }
        for (; first < rest.size() && static_cast<std::size_t>(written) >= rest[first].iov_len; ++first)
            written -= static_cast<ssize_t>(rest[first].iov_len);
        if (written > 0) {
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + written;
            rest[first].iov_len -= static_cast<std::size_t>(written);
        }
    }
    return close(file) == 0 || Failed();
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

bool FolderTakesFiles(const std::string& path) {
    const std::string folder = FolderOf(path);
    return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

/// Writes a neighbour of `path` and renames it. Without `permissions` it gets those of any new file.
bool ReplaceFile(const std::string& path, std::span<const std::string_view> pieces, std::optional<mode_t> permissions) {
    const std::string folder = FolderOf(path);
    const std::string part =
        folder + ".kandora-" + std::to_string(getpid()) + '-' + std::to_string(std::random_device()()) + ".part";
    const int file = open(part.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, permissions.value_or(0666));
    if (file >= 0 && permissions) fchmod(file, *permissions);  // `open` has taken the umask off them.
    if (WriteAndClose(file, pieces) && (std::rename(part.c_str(), path.c_str()) == 0 || Failed())) return true;
    unlink(part.c_str());
    return false;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > INT_MAX) return {};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return {};
    std::string bytes(status.st_size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    return WriteFile(path, std::span(&bytes, 1));
}

bool WriteFile(const std::string& path, std::span<const std::string_view> pieces) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return ReplaceFile(path, pieces, std::nullopt);
    if (!S_ISREG(status.st_mode)) return WriteAndClose(open(path.c_str(), O_WRONLY | O_CLOEXEC), pieces);

    // Renaming alone would replace a write-protected file too, and a link instead of the file it points to.
    const std::unique_ptr<char, void (*)(void*)> target(realpath(path.c_str(), nullptr), std::free);
    if (!target || access(target.get(), W_OK) != 0) return Failed();
    return ReplaceFile(target.get(), pieces, status.st_mode & ACCESSPERMS);
}

std::string ErrorText(int error) {
    // The English text, whatever the process locale: `strerror` follows it.
    const char* cause = error != 0 ? strerrordesc_np(error) : nullptr;
    return cause ? cause : "unknown error";
}

std::string WriteFailureCause() {
    return ErrorText(writeError);
}

std::string WriteFailure(const std::string& path) {
    return "cannot write " + path + ": " + WriteFailureCause();
}

bool CanWriteFile(const std::string& path) {
    if (path.empty() || path.ends_with('/')) return false;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT && FolderTakesFiles(path);
    if (S_ISDIR(status.st_mode)) return false;
    if (!S_ISREG(status.st_mode)) return access(path.c_str(), W_OK) == 0;
    const std::unique_ptr<char, void (*)(void*)> target(realpath(path.c_str(), nullptr), std::free);
    return target && access(target.get(), W_OK) == 0 && FolderTakesFiles(target.get());
}

}  // namespace desktop
