#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// The one channel for everything the libraries print: standard output, unless it is redirected.
namespace output {

/// Writes the bytes as they are.
void Write(std::string_view text);

/// Notes that a file which the output refers to, such as a picture, could not be written.
void NoteMissingFile();

/// Pushes buffered bytes out. False when, since the last flush, a write to standard output has failed or a missing file
/// was noted.
bool Flush();

/// Takes what is written while it lives. Redirections nest, and may end in any order: the newest one open is served.
class Redirection {
public:
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    virtual ~Redirection();

protected:
    Redirection() = default;
    void Begin();
    void End();

private:
    virtual void Take(std::string_view text) = 0;
    friend void Write(std::string_view text);

    Redirection* older_ = nullptr;
};

/// Redirects the channel to a file, which is created or truncated.
class ToFile final : public Redirection {
public:
    explicit ToFile(const std::string& path);
    ~ToFile() override;

    /// False when the file could not be opened; the channel is not redirected then.
    bool IsOpen() const { return file_ != nullptr; }
    /// Ends the redirection. True when the file was open and every byte reached it.
    bool Close();

private:
    void Take(std::string_view text) override;
    std::FILE* file_;
};

/// Collects what is written in memory.
class Capture final : public Redirection {
public:
    Capture() { Begin(); }
    const std::string& Text() const { return text_; }

private:
    void Take(std::string_view text) override { text_ += text; }
    std::string text_;
};

}  // namespace output
