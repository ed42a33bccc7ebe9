/*
 * Hands printed bytes to the newest open redirection, or to standard output when there is none.
 * The open redirections form a linked list through their own `older_` members.
 */
#include "platform/desktop/output.h"

#include <cstdio>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"

namespace output {
namespace {

/// The head of the list of open redirections. A plain pointer, so that it outlives every static redirection.
Redirection* newest = nullptr;
bool fileMissing = false;

}  // namespace

void Write(std::string_view text) {
    if (text.empty()) return;
    if (newest)
        newest->Take(text);
    else
        std::fwrite(text.data(), 1, text.size(), stdout);
}

void NoteMissingFile() {
    fileMissing = true;
}

bool Flush() {
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    std::clearerr(stdout);
    // The exchange stands first so that the note is cleared even when the flush failed.
    return !std::exchange(fileMissing, false) && written;
}

Redirection::~Redirection() {
    End();
}

void Redirection::Begin() {
    older_ = std::exchange(newest, this);
}

// Unlinks this object wherever it stands in the list, and does nothing when it is not there, so a
// second call is harmless.
void Redirection::End() {
    Redirection** link = &newest;
    while (*link && *link != this) link = &(*link)->older_;
    if (*link) *link = older_;
}

ToFile::ToFile(const std::string& path) : path_(path), open_(desktop::CanWriteFile(path)) {
    if (open_) Begin();
}

// Closes here because the base destructor runs only after `path_` and `text_` are gone.
ToFile::~ToFile() {
    Close();
}

// Clearing `open_` first keeps the destructor from writing the file again after an explicit call.
bool ToFile::Close() {
    if (!std::exchange(open_, false)) return false;
    End();
    if (desktop::WriteFile(path_, std::exchange(text_, {}))) return true;
    desktop::ShowMessage(desktop::WriteFailure(path_), "kandora");
    return false;
}

}  // namespace output
