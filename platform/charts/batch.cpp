#include "platform/charts/batch.h"

#include <sched.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace charts {
namespace {

/// The cores that this thread may run on: fewer than the machine has where a process is confined to some.
std::size_t Cores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
    return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace

std::string Render(const Drawing& drawing) {
    return std::visit(
        [&]<class Chart>(const Chart& chart) -> std::string {
            if constexpr (std::is_same_v<Chart, std::monostate>)
                return {};
            else
                return Render(chart, drawing.format);
        },
        drawing.chart);
}

Batch::Batch(std::vector<Drawing> drawings) {
    slots_.reserve(drawings.size());
    for (Drawing& drawing : drawings) slots_.push_back({.drawing = std::move(drawing)});

    // The caller's own thread is the one more: it lays out the pages, or draws what no thread has begun.
    const std::size_t threads = std::min(slots_.size(), Cores() - 1);
    threads_.reserve(threads);
    try {
        while (threads_.size() < threads) threads_.emplace_back([this] { Work(); });
    } catch (const std::exception&) {
        // Without the threads that the system refuses, or has no memory for, the caller draws more itself. Leaving
        // here with the threads already started would end the process.
    }
}

Batch::~Batch() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    for (std::thread& thread : threads_) thread.join();
}

bool Batch::Draws(const std::vector<Drawing>& drawings) const {
    // The drawings stay as they were made; the threads only read them.
    return std::ranges::equal(slots_, drawings, {}, &Slot::drawing);
}

std::unique_ptr<Batch> Batch::Reusing(std::unique_ptr<Batch> begun, std::vector<Drawing> drawings) {
    if (begun && begun->Draws(drawings)) return begun;
    return std::make_unique<Batch>(std::move(drawings));
}

std::string Batch::Take(std::size_t index) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_.at(index);
    if (slot.state == State::Waiting) {
        slot.state = State::Drawing;
        Draw(slot, lock);
    }
    drawn_.wait(lock, [&] { return slot.state == State::Drawn; });
    if (slot.failure) std::rethrow_exception(std::exchange(slot.failure, nullptr));
    return std::move(slot.file);
}

void Batch::Work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        while (next_ < slots_.size() && slots_[next_].state != State::Waiting) ++next_;
        if (next_ == slots_.size()) return;
        Slot& slot = slots_[next_++];
        slot.state = State::Drawing;
        Draw(slot, lock);
    }
}

void Batch::Draw(Slot& slot, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::string file;
    std::exception_ptr failure;
    try {
        file = Render(slot.drawing);
    } catch (...) {
        // It reaches the caller, on its own thread, when it takes the file.
        failure = std::current_exception();
    }
    lock.lock();
    slot.file = std::move(file);
    slot.failure = failure;
    slot.state = State::Drawn;
    drawn_.notify_all();
}

}  // namespace charts
