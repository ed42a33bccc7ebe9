/*
 * Implements the parts of the guards that do not depend on the type of the body.
 */
#include "estavio/api/entry.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/desktop/output.h"

namespace api::detail {

FlushAtExit::~FlushAtExit() {
    output::Flush();
}

void ReportException() noexcept {
    try {
        // Rethrows the exception being handled to find its type, so this must be called from
        // within a catch block.
        throw;
    } catch (const std::exception& error) {
        desktop::ErrorLine(std::string("kandora: ") + error.what());
    } catch (...) {
        desktop::ErrorLine("kandora: unknown exception");
    }
}

const char* KeepUntilNextCall(std::string text) noexcept {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

}  // namespace api::detail
