#include "estavio/api/entry.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/desktop/output.h"

namespace api::detail {

FlushAtExit::~FlushAtExit() {
    output::Flush();
}

void ReportException() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kandora: %s\n", error.what());
    } catch (...) {
        std::fputs("kandora: unknown exception\n", stderr);
    }
}

const char* KeepUntilNextCall(std::string text) noexcept {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace api::detail
