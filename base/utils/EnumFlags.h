#pragma once

#include <concepts>
#include <type_traits>

namespace Base::Utils {

// Bit operators for flag enumerations, written once. An enumeration opts in with
// KORVO_ENUM_FLAGS(Type) in its own namespace. Values are kept whatever bits they hold,
// so the operators never mask.
template <typename E>
concept EnumFlags = std::is_enum_v<E> && requires(E* marker) {
    { KorvoEnumFlags(marker) } -> std::same_as<bool>;
};

template <EnumFlags E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

template <EnumFlags E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}

template <EnumFlags E>
constexpr E operator^(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) ^ static_cast<U>(b));
}

template <EnumFlags E>
constexpr E operator~(E a) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(a));
}

template <EnumFlags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <EnumFlags E>
constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

template <EnumFlags E>
constexpr E& operator^=(E& a, E b) {
    return a = a ^ b;
}

// Every bit of `flag` is set in `value` (None is in every value).
template <EnumFlags E>
constexpr bool HasFlag(E value, E flag) {
    return (value & flag) == flag;
}

// Any bit of `flag` is set in `value`.
template <EnumFlags E>
constexpr bool HasAnyFlag(E value, E flag) {
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(value) & static_cast<U>(flag)) != 0;
}

}  // namespace Base::Utils

// Opts a flag enumeration in; use in the enumeration's namespace, so that argument-
// dependent lookup finds the operators.
#define KORVO_ENUM_FLAGS(Type)                            \
    constexpr bool KorvoEnumFlags(Type*) { return true; } \
    using ::Base::Utils::operator|;                       \
    using ::Base::Utils::operator&;                       \
    using ::Base::Utils::operator^;                       \
    using ::Base::Utils::operator~;                       \
    using ::Base::Utils::operator|=;                      \
    using ::Base::Utils::operator&=;                      \
    using ::Base::Utils::operator^=;                      \
    using ::Base::Utils::HasFlag;                         \
    using ::Base::Utils::HasAnyFlag;
