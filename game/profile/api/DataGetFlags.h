#pragma once

namespace Game::Profile {

// What a get-or-default does with the default when no record is stored (bit flags).
enum class DataGetFlags {
    None = 0,
    Clone = 1,  // hand out a clone of the default, never the caller's instance
    Save = 2,   // store the default with a forced write (and cache it)
};

constexpr DataGetFlags operator|(DataGetFlags a, DataGetFlags b) {
    return static_cast<DataGetFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(DataGetFlags flags, DataGetFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace Game::Profile
