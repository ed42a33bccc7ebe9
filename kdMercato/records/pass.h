#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "shared/result.h"

/// A walk through a list, one item per call, that starts anew after its end. A copy has no walk under way.
template <class Item>
class Pass {
public:
    Pass() = default;
    Pass(const Pass&) {}
    Pass& operator=(const Pass&) {
        Cancel();
        return *this;
    }

    void Start(std::vector<Item> items) {
        items_ = std::move(items);
        taken_ = 0;
    }
    void Cancel() { items_.reset(); }

    /// The next item; when no walk is under way, the first of those that `load` returns. Null ends the walk.
    template <class Load>
    const Item* Next(Load load) {
        if (!items_) Start(load());
        if (taken_ < items_->size()) return &(*items_)[taken_++];
        Cancel();
        return nullptr;
    }

    /// The number of the item returned last, from 1; 0 after the end.
    int Number() const { return items_ ? static_cast<int>(taken_) : 0; }

private:
    std::optional<std::vector<Item>> items_;
    std::size_t taken_ = 0;
};

inline std::vector<CRow> RowsOf(const CResult& result) {
    std::vector<CRow> rows;
    for (const CRow& row : result) rows.push_back(row);
    return rows;
}
