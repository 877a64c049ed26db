#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>

namespace Base::Utils {

// The declared members of an enumeration, in declaration order. An enumeration cannot
// list its own members, so one that needs them lists them once, in its own namespace,
// right after its definition:
//
//   enum class GameState { UpdateCheck = 0, Authentication = 1, Error = 2 };
//   KORVO_ENUM_VALUES(GameState, GameState::UpdateCheck, GameState::Authentication, GameState::Error)
//
// The list is a constant; EnumExtensions::GetEnumValues<E>() reads it.
namespace Detail {

template <typename E, typename A>
struct IsEnumValueArray : std::false_type {};
template <typename E, std::size_t N>
struct IsEnumValueArray<E, std::array<E, N>> : std::true_type {};

}  // namespace Detail

// An enumeration with a KORVO_ENUM_VALUES list (found by argument-dependent lookup).
template <typename E>
concept HasEnumValues = std::is_enum_v<E> && requires(E value) {
    requires Detail::IsEnumValueArray<E, decltype(KorvoEnumValues(value))>::value;
};

}  // namespace Base::Utils

// Declares the member list of EnumType; use in the enumeration's namespace.
#define KORVO_ENUM_VALUES(EnumType, ...) \
    constexpr auto KorvoEnumValues(EnumType) { return std::to_array<EnumType>({__VA_ARGS__}); }
