#pragma once

#include <string>
#include <type_traits>

/// What every function of the C interface is built from:
///
///     int AddVermittler(const char* Vorname, const char* Name) {
///         return api::Guard([&] { return CVermittler().Add(api::Text(Vorname), api::Text(Name)); });
///     }
namespace api {

/// A caller's text; null is the empty text.
inline std::string Text(const char* text) {
    return text ? text : "";
}

namespace detail {

/// Flushes the output channel when the call ends, however it ends: the caller has buffers of its own.
struct FlushAtExit {
    ~FlushAtExit();
};

/// Names the exception being handled on standard error.
void ReportException() noexcept;

const char* KeepUntilNextCall(std::string text) noexcept;

}  // namespace detail

/// Runs `body` and returns its result. When it throws, the result is 0, empty or nothing.
template <class Body>
auto Guard(Body body) noexcept {
    const detail::FlushAtExit flush;
    try {
        return body();
    } catch (...) {
        detail::ReportException();
        return std::invoke_result_t<Body>();
    }
}

/// `Guard` for a function that reports failure by another value than 0.
template <class Result, class Body>
Result GuardOr(Result failure, Body body) noexcept {
    Result result = failure;
    Guard([&] { result = body(); });
    return result;
}

/// `Guard` for a body that gives a std::string. The text is never null and lives until the next `GuardText`.
template <class Body>
const char* GuardText(Body body) noexcept {
    return detail::KeepUntilNextCall(Guard(body));
}

}  // namespace api
