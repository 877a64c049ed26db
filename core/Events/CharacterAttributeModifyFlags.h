/*
 * Describes how an attribute change was made as combinable bit flags, with the operators a scoped
 * enumeration lacks by itself.
 */
#pragma once

#include <type_traits>

namespace Runtime::Events {

// Each named flag is its own bit, so a new one takes the next power of two, 8.
enum class CharacterAttributeModifyFlags { None = 0, ForceChange = 1, IsClientAuthored = 2, IsValueChange = 4 };

constexpr CharacterAttributeModifyFlags operator|(CharacterAttributeModifyFlags a, CharacterAttributeModifyFlags b) {
    using U = std::underlying_type_t<CharacterAttributeModifyFlags>;
    return static_cast<CharacterAttributeModifyFlags>(static_cast<U>(a) | static_cast<U>(b));
}
constexpr CharacterAttributeModifyFlags operator&(CharacterAttributeModifyFlags a, CharacterAttributeModifyFlags b) {
    using U = std::underlying_type_t<CharacterAttributeModifyFlags>;
    return static_cast<CharacterAttributeModifyFlags>(static_cast<U>(a) & static_cast<U>(b));
}
// Sets unnamed bits too, so use the result as a mask: 5 & ~ForceChange leaves 4, IsValueChange.
constexpr CharacterAttributeModifyFlags operator~(CharacterAttributeModifyFlags a) {
    using U = std::underlying_type_t<CharacterAttributeModifyFlags>;
    return static_cast<CharacterAttributeModifyFlags>(~static_cast<U>(a));
}
constexpr CharacterAttributeModifyFlags& operator|=(CharacterAttributeModifyFlags& a, CharacterAttributeModifyFlags b) {
    return a = a | b;
}
constexpr CharacterAttributeModifyFlags& operator&=(CharacterAttributeModifyFlags& a, CharacterAttributeModifyFlags b) {
    return a = a & b;
}
// Every flag of `flags` is set in `value`.
constexpr bool HasFlags(CharacterAttributeModifyFlags value, CharacterAttributeModifyFlags flags) {
    // With value 5, asking for 1 gives true, but asking for 3 gives false, since 5 & 3 is 1.
    // Asking for None is true for any value.
    return (value & flags) == flags;
}

}  // namespace Runtime::Events
