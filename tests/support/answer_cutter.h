#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

/// Stands between the process and the database server on a socket of its own and passes everything through, but for
/// the answer to one statement chosen beforehand: that statement reaches the server and runs there, and the
/// connection breaks when the server answers, before the answer comes back, as when the network fails at that moment.
/// A connection made again afterwards goes through it as before.
class AnswerCutter {
public:
    /// Listens at `path`, and connects each client that comes there to the server's socket `server`.
    AnswerCutter(std::string path, std::string server);
    AnswerCutter(const AnswerCutter&) = delete;
    AnswerCutter& operator=(const AnswerCutter&) = delete;
    ~AnswerCutter();

    /// The next statement that begins with `start` loses its answer.
    void CutAnswerTo(std::string start);
    /// How many answers were cut so far.
    int Cuts() const { return cuts_; }

private:
    void Serve();

    std::string path_, server_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::atomic<int> cuts_ = 0;
    std::mutex mutex_;
    std::string armed_;
    std::thread thread_;
};
