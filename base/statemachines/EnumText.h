#pragma once

#include <string>
#include <type_traits>

namespace Base::StateMachines {

// The name of an enumeration value for log lines: the enumeration's own ToString(value),
// found by argument-dependent lookup, when it declares one; else the number.
template <typename E>
requires std::is_enum_v<E> std::string EnumText(E value) {
    if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else {
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
}

}  // namespace Base::StateMachines
