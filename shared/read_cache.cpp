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

CResult* CReadCache::PlaceFor(const Connection& connection, std::string_view statement) {
    if (!outermost) return nullptr;
    if (statement.starts_with("SELECT * ")) return &outermost->results_[{&connection, std::string(statement)}];
    outermost->results_.clear();
    return nullptr;
}
