/*
 * Keeps the objects behind the handles in one map that all entry points share. `Add` files an
 * object under the next number and notes it with its parent, `Find` returns it only for the type
 * it was filed with, and `End` removes it together with its parts.
 */
#include "estavio/api/handles.h"

#include <limits>
#include <unordered_map>
#include <vector>

namespace api::handles {
namespace {

struct Entry {
    std::shared_ptr<void> object;
    const std::type_info* type;
    int parent;
    std::vector<int> parts;
};

std::unordered_map<int, Entry> entries;
int lastHandle = 0;

Entry* Lookup(int handle) {
    const auto found = entries.find(handle);
    return found != entries.end() ? &found->second : nullptr;
}

}  // namespace

int detail::Add(std::shared_ptr<void> object, const std::type_info& type, int parent) {
    Entry* whole = Lookup(parent);
    // The type is compared along with the address, since an object and its first member can share
    // one.
    if (whole)
        for (const int part : whole->parts)
            if (Find(part, type) == object.get()) return part;

    if (lastHandle == std::numeric_limits<int>::max()) return 0;
    entries.emplace(++lastHandle, Entry{std::move(object), &type, parent});
    if (whole) whole->parts.push_back(lastHandle);
    return lastHandle;
}

void* detail::Find(int handle, const std::type_info& type) {
    const Entry* entry = Lookup(handle);
    return entry && *entry->type == type ? entry->object.get() : nullptr;
}

bool IsPartOf(int parent, int handle) {
    const Entry* entry = Lookup(handle);
    return entry && entry->parent == parent;
}

void End(int handle) {
    // The entry leaves the map before its parts end. They then find no parent and do not erase
    // from the list that this loop is walking.
    const auto ended = entries.extract(handle);
    if (!ended) return;
    for (const int part : ended.mapped().parts) End(part);
    if (Entry* whole = Lookup(ended.mapped().parent)) std::erase(whole->parts, handle);
}

}  // namespace api::handles
