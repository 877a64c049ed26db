#pragma once

#include <cstdint>
#include <type_traits>

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// The per-frame callbacks a component class really has. The frame loop lists a
// component only for these, so the thousands of components that never override
// FixedUpdate, Update or LateUpdate cost nothing per frame.
class FrameCallbacks {
public:
    using Mask = std::uint8_t;
    static constexpr Mask None = 0;
    static constexpr Mask FixedUpdate = 1;
    static constexpr Mask Update = 2;
    static constexpr Mask LateUpdate = 4;
    static constexpr Mask All = FixedUpdate | Update | LateUpdate;

    // Found at compile time. `&T::Update` names Component::Update (and has its type)
    // only when no class between Component and T declares an Update; any such
    // declaration changes the type, or, when it is not public, makes the name
    // inaccessible here (this class is a friend of Component only). Either way the
    // callback counts as present: a doubt costs a call per frame, never a lost one.
    template <class T>
    static constexpr Mask Of() {
        using Callback = void (Component::*)();
        Mask mask = None;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Callback>; }) mask |= FixedUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Callback>; }) mask |= Update;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Callback>; }) mask |= LateUpdate;
        return mask;
    }
};

}  // namespace Platform::Engine
