/*
 * Passes each request to the hook set for it, or to a default of its own when that hook is empty.
 * CurrentHooks hands out the one Hooks object that every call reads afresh, so a replaced member
 * counts from the next call on. NewTempFolder builds on TempFolder, and the default messages end
 * in ErrorLine.
 */
#include "platform/desktop/desktop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/encoding.h"
#include "platform/desktop/files.h"

namespace desktop {
namespace {

std::string PrivateTempFolder() {
    const char* variable = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, so `back` below always has a character to look at. With
    // "/var/tmp" and user 1000 the result is "/var/tmp/kandora-1000/".
    std::string folder = variable && *variable ? variable : "/tmp";
    if (folder.back() != '/') folder += '/';
    folder += "kandora-" + std::to_string(geteuid());

    // The result is ignored because the folder usually exists from an earlier call; the checks
    // below decide for both cases.
    mkdir(folder.c_str(), S_IRWXU);
    // Anyone could have made it first, or planted a link.
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        ErrorLine("kandora: cannot make the temporary folder " + folder + ": " + ErrorText(errno));
        return {};
    }
    // `lstat` does not follow a link, so a link fails the directory test even when its target
    // would pass. Mode 0700 passes, 0750 does not.
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO))) {
        ErrorLine("kandora: " + folder + " is not a private folder of this user");
        return {};
    }
    return folder + '/';
}

}  // namespace

void ErrorLine(std::string_view text) {
    std::string line = Excerpt(text, longestLine);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "%s\n", ToUtf8(line).c_str());
}

std::string Excerpt(std::string_view text, std::size_t characters) {
    if (text.size() <= characters) return std::string(text);
    return std::string(text.substr(0, characters)) + "…";
}

Hooks& CurrentHooks() {
    static Hooks hooks;
    return hooks;
}

void ShowMessage(const std::string& text, const std::string& caption) {
    if (const auto& hook = CurrentHooks().message) return hook(text, caption);
    ErrorLine(caption.empty() ? text : caption + ": " + text);
}

bool AskYesNo(const std::string& question) {
    if (const auto& hook = CurrentHooks().question) return hook(question);
    ErrorLine(question + " - Nein");
    return false;
}

void SetClipboardText(const std::string& text) {
    if (const auto& hook = CurrentHooks().clipboard) return hook(text);
    ErrorLine(text);
}

bool Open(const std::string& target) {
    const auto& hook = CurrentHooks().open;
    return !hook || hook(target);
}

std::string TempFolder() {
    const auto& hook = CurrentHooks().tempFolder;
    return hook ? hook() : PrivateTempFolder();
}

std::string NewTempFolder(const std::string& prefix) {
    const std::string parent = TempFolder();
    // The parent must end in "/", also when a hook supplies it, since the prefix is appended
    // directly. `mkdtemp` overwrites the six X in this buffer.
    std::string folder = parent + prefix + "-XXXXXX";
    // Without the test for an empty parent the folder would be made in the working directory.
    return !parent.empty() && mkdtemp(folder.data()) ? folder + '/' : "";
}

std::time_t Now() {
    const auto& hook = CurrentHooks().clock;
    return hook ? hook() : std::time(nullptr);
}

}  // namespace desktop
