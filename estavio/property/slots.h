#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

/// Owns up to 100 children in numbered slots. Removing one leaves a hole, which the next child fills; the others
/// keep their slots and their addresses.
///
/// A range-for visits every child and skips the holes. Lists that end at the first hole use `Leading`.
template <class Child>
class Slots {
public:
    static constexpr int Capacity = 100;

    /// Null for an empty slot and for a number out of range.
    Child* operator[](int slot) const { return slot >= 0 && slot < Capacity ? slots_[slot].get() : nullptr; }

    /// Constructs a child in the first empty slot; null when there is none.
    template <class... Arguments>
    Child* Add(Arguments&&... arguments) {
        const int slot = Count();
        if (slot == Capacity) return nullptr;
        slots_[slot] = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        return slots_[slot].get();
    }

    /// Deletes this child if it is held here; null deletes all.
    void Remove(const Child* child) {
        for (auto& slot : slots_)
            if (!child || slot.get() == child) slot.reset();
    }

    /// The number of children before the first empty slot.
    int Count() const {
        int count = 0;
        while ((*this)[count]) ++count;
        return count;
    }

    /// The children before the first empty slot.
    std::vector<Child*> Leading() const {
        std::vector<Child*> children;
        for (int slot = 0; (*this)[slot]; ++slot) children.push_back((*this)[slot]);
        return children;
    }

    struct Iterator {
        const Slots* slots;
        int slot;
        Child& operator*() const { return *slots->slots_[slot]; }
        void operator++() { slot = slots->NextFilled(slot + 1); }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, NextFilled(0)}; }
    Iterator end() const { return {this, Capacity}; }

private:
    int NextFilled(int slot) const {
        while (slot < Capacity && !slots_[slot]) ++slot;
        return slot;
    }

    std::array<std::unique_ptr<Child>, Capacity> slots_;
};
