#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "estavio/api/entry.h"

/// The objects that the C interface has handed out, each under a positive number that is never used again.
namespace api::handles {

namespace detail {
int Add(std::shared_ptr<void> object, const std::type_info& type, int parent);
void* Find(int handle, const std::type_info& type);
}  // namespace detail

/// The handle of a new object, which lives until its handle ends. 0 when the numbers have run out.
template <class Object>
int Own(std::unique_ptr<Object> object) {
    return detail::Add(std::move(object), typeid(Object), 0);
}

/// The handle of a part of the object `parent`; always the same one for the same part. 0 for null.
template <class Object>
int OfPart(int parent, Object* part) {
    return part ? detail::Add(std::shared_ptr<Object>(part, [](Object*) {}), typeid(Object), parent) : 0;
}

/// Null for a handle that is unknown, has ended or names an object of another kind.
template <class Object>
Object* Find(int handle) {
    return static_cast<Object*>(detail::Find(handle, typeid(Object)));
}

bool IsPartOf(int parent, int handle);

/// Ends a handle and those of its parts.
void End(int handle);

/// A whole entry point: the guarded result of `body(object)`, or 1 when it has none. 0 when `Find` gives no object.
template <class Object, class Body>
int With(int handle, Body body) noexcept {
    return Guard([&]() -> int {
        Object* object = Find<Object>(handle);
        if (!object) return 0;
        if constexpr (std::is_void_v<decltype(body(*object))>) {
            body(*object);
            return 1;
        } else {
            return body(*object);
        }
    });
}

}  // namespace api::handles
