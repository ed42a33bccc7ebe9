#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/charts/chart.h"

namespace charts {

/// Draws several charts side by side on threads of its own while the caller goes on, and hands their files over in
/// any order. Each file has the very bytes that `Render` gives on the caller's thread.
///
/// It starts one thread fewer than the caller may use cores, and no more than there are drawings; a drawing that no
/// thread has begun when it is asked for is drawn by the caller itself. On one core it starts none, and each drawing
/// is drawn when it is taken, as if there were no batch.
class Batch {
public:
    explicit Batch(std::vector<Drawing> drawings);
    /// Waits for the drawings begun; those not begun are left undrawn.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    std::size_t size() const { return slots_.size(); }
    /// Whether it was made of these very drawings, in this order: then its files are the ones they give.
    bool Draws(const std::vector<Drawing>& drawings) const;
    /// `begun` where it was made of these very drawings, else a new batch of them. So a batch begun early is used only
    /// while its drawings are still those to draw; one that is not used waits for what it began when it goes.
    static std::unique_ptr<Batch> Reusing(std::unique_ptr<Batch> begun, std::vector<Drawing> drawings);
    /// The file of drawing `index`, once: waits until it is drawn. What drawing it threw is thrown here.
    std::string Take(std::size_t index);

private:
    enum class State { Waiting, Drawing, Drawn };
    struct Slot {
        Drawing drawing;
        State state = State::Waiting;
        std::string file;
        std::exception_ptr failure;
    };

    void Work();
    /// Draws the slot, which the caller has just marked as its own; `lock` is held before and after.
    void Draw(Slot& slot, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable drawn_;
    std::vector<Slot> slots_;
    std::size_t next_ = 0;  ///< No slot before it is waiting.
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace charts
