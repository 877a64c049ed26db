#pragma once

#include <type_traits>

#include "Platform/Async/CancellationToken.h"

namespace Platform::Async {

// An object whose own coroutines must not outlive it: a member coroutine (the object is
// `this`), or a free or static one whose first parameter is the object, a reference to it
// or a pointer to it, is bound to it when it is made. The frame-bound waits of a bound
// coroutine (and its switch back to the main thread) end with OperationCanceledException
// once the lifetime token is cancelled, whatever token they were given, so the coroutine
// never continues into a freed object. A coroutine it awaits is not bound by this: it
// is given the token. A pointer to a type that is incomplete where the coroutine is
// defined binds nothing.
class ICoroutineOwner {
public:
    // Cancelled when the object's life ends; asked for once per bound coroutine, on the
    // thread that makes it.
    virtual CancellationToken GetLifetimeToken() const = 0;
    virtual ~ICoroutineOwner() = default;
};

namespace Detail {

template <typename T>
concept CompleteCoroutineOwner = std::is_class_v<T> && requires {
    sizeof(T);
} && std::is_base_of_v<ICoroutineOwner, T>;

// The lifetime token of a coroutine's first parameter (or object), or none.
template <typename First>
CancellationToken OwnerTokenOf(First& first) {
    using Plain = std::remove_cv_t<First>;
    if constexpr (std::is_pointer_v<Plain>) {
        if constexpr (CompleteCoroutineOwner<std::remove_cv_t<std::remove_pointer_t<Plain>>>) {
            if (first) return static_cast<const ICoroutineOwner*>(first)->GetLifetimeToken();
        }
    } else if constexpr (CompleteCoroutineOwner<Plain>) {
        return static_cast<const ICoroutineOwner&>(first).GetLifetimeToken();
    }
    return {};
}

}  // namespace Detail

}  // namespace Platform::Async
