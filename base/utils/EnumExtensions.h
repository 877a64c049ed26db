#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "base/utils/EnumMetadata.h"
#include "base/utils/EnumValues.h"

namespace Base::Utils {

// Names and metadata of enumeration members.
class EnumExtensions {
public:
    // The member name with a space before every capital letter that follows a letter,
    // digit or "_" (the regular expression "(\B[A-Z])" replaced by " $1"), trimmed, then
    // every "_" replaced by a space: GameReady -> "Game Ready", HUD -> "H U D",
    // Some_Value -> "Some  Value". A flags value named as "A, B" is treated the same way
    // part by part. Results are cached; safe from any thread.
    static std::string GetFriendlyEnumName(std::string_view memberName);

    // The metadata M on the member `enumValue` (see EnumMetadata); null when the member
    // has none, the value is no declared member, or the enumeration declares no table.
    template <typename M, typename E>
    requires std::is_enum_v<E>
    static const M* GetAttribute(E enumValue) {
        if constexpr (HasEnumMetadata<E>) return KorvoEnumMetadata(enumValue).template Find<M>(enumValue);
        else return nullptr;
    }

    // Every declared member of E in declaration order, from E's KORVO_ENUM_VALUES list.
    template <typename E>
    requires std::is_enum_v<E>
    static constexpr auto GetEnumValues() {
        static_assert(HasEnumValues<E>, "the enumeration lists its members with KORVO_ENUM_VALUES");
        return KorvoEnumValues(E{});
    }
};

}  // namespace Base::Utils
