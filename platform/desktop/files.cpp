#include "platform/desktop/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>
#include <random>

namespace desktop {
namespace {

/// Opens with `flags`, writes and closes.
bool WriteBytes(const std::string& path, int flags, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0666);
    if (file < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(written);
        else if (written == 0 || errno != EINTR)
            break;
    }
    return close(file) == 0 && bytes.empty();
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
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return WriteBytes(path, 0, bytes);
        // Renaming would replace a write-protected file too.
        if (access(path.c_str(), W_OK) != 0) return false;
    }

    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::string part =
        folder + ".kandora-" + std::to_string(getpid()) + '-' + std::to_string(std::random_device()()) + ".part";
    if (WriteBytes(part, O_CREAT | O_EXCL, bytes) && std::rename(part.c_str(), path.c_str()) == 0) return true;
    unlink(part.c_str());
    return false;
}

}  // namespace desktop
