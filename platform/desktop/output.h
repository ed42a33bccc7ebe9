#pragma once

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

/// Redirects the channel to a file, which is created or replaced whole when the redirection ends: on a full disk the
/// old file stays as it was, never a piece of the new one.
class ToFile final : public Redirection {
public:
    explicit ToFile(const std::string& path);
    ~ToFile() override;

    /// False when the file could not be created or replaced; the channel is not redirected then.
    bool IsOpen() const { return open_; }
    /// Ends the redirection and writes the file. True when it was open and every byte reached it.
    bool Close();

private:
    void Take(std::string_view text) override { text_ += text; }
    std::string path_;
    std::string text_;
    bool open_;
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
