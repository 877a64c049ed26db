#pragma once

#include <type_traits>

namespace Runtime::Settings {

// Opt-in bit operators for the settings' flag sets: an enumeration gets them by
// specialising IsSettingsFlags. Values are stored whatever bits they hold, so the
// operators never mask.
template <typename E>
struct IsSettingsFlags : std::false_type {};

template <typename E>
concept SettingsFlags = std::is_enum_v<E> && IsSettingsFlags<E>::value;

template <SettingsFlags E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <SettingsFlags E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <SettingsFlags E>
constexpr E operator^(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));
}

template <SettingsFlags E>
constexpr E operator~(E a) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(a));
}

template <SettingsFlags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <SettingsFlags E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

template <SettingsFlags E>
constexpr E& operator^=(E& a, E b) {
    return a = a ^ b;
}

// Every bit of `flag` is set in `value` (None is in every value).
template <SettingsFlags E>
constexpr bool HasFlag(E value, E flag) {
    return (value & flag) == flag;
}

}  // namespace Runtime::Settings
