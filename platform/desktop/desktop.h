#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

/// What the libraries ask of the desktop around them. A host replaces the hooks; a web server leaves them alone.
namespace desktop {

/// All texts are Windows-1252. An empty hook means the default named beside it.
struct Hooks {
    /// Default: one line on standard error.
    std::function<void(const std::string& text, const std::string& caption)> message;
    /// True for Yes. Default: the question goes to standard error and is answered No.
    std::function<bool(const std::string& text)> question;
    /// Default: one line on standard error.
    std::function<void(const std::string& text)> clipboard;
    /// Shows a file or a web address to the user. Default: succeeds without doing anything.
    std::function<bool(const std::string& target)> open;
    /// Default: `$TMPDIR/kandora-<uid>/`.
    std::function<std::string()> tempFolder;
    /// Default: the system clock.
    std::function<std::time_t()> clock;
};

/// The hooks in force; assign to a member to replace it.
Hooks& CurrentHooks();

/// The most characters of a line that the libraries write to standard error.
inline constexpr std::size_t longestLine = 300;
/// Writes `text` as one line to standard error, in UTF-8, its line breaks as spaces, cut after `longestLine`
/// characters: every line that the libraries write there goes through here, so none carries a whole field.
void ErrorLine(std::string_view text);
/// The first `characters` characters of `text`, and "…" in place of the rest: a value named in a message.
std::string Excerpt(std::string_view text, std::size_t characters);

void ShowMessage(const std::string& text, const std::string& caption);
bool AskYesNo(const std::string& question);
void SetClipboardText(const std::string& text);
bool Open(const std::string& target);

/// The folder for output files, with a closing "/", created when missing.
/// Empty when it cannot be created, belongs to someone else or is open to others.
std::string TempFolder();
/// A new, empty folder in `TempFolder` whose name nobody can guess, with a closing "/". Empty on failure.
std::string NewTempFolder(const std::string& prefix);

std::time_t Now();

}  // namespace desktop
