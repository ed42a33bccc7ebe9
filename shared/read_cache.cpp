/*
 * Answers repeated statements from the map of one cache object, which a file-wide pointer names.
 * Find runs before a statement is sent and Keep after it was read. Nested objects leave the
 * pointer alone, so their own maps stay empty.
 */
#include "shared/read_cache.h"

namespace {

CReadCache* outermost = nullptr;

}  // namespace

CReadCache::CReadCache() {
    if (!outermost) outermost = this;
}

CReadCache::~CReadCache() {
    if (outermost == this) outermost = nullptr;
}

bool CReadCache::Lives() {
    return outermost != nullptr;
}

namespace {

bool Kept(std::string_view statement) {
    // Case counts: "select * " in small letters is not kept, and so empties the cache.
    return statement.starts_with("SELECT * ");
}

}  // namespace

std::optional<CResult> CReadCache::Find(const Connection& connection, std::string_view statement) {
    if (!outermost) return {};
    if (!Kept(statement)) {
        outermost->results_.clear();
        return {};
    }
    const auto found = outermost->results_.find({&connection, std::string(statement)});
    if (found == outermost->results_.end()) return {};
    // A copy of its own, with its own position, that stays valid whatever becomes of the cache.
    return found->second;
}

void CReadCache::Keep(const Connection& connection, std::string_view statement, const CResult& result) {
    if (outermost && result && Kept(statement)) outermost->results_[{&connection, std::string(statement)}] = result;
}
