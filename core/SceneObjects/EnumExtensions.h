#pragma once

#include "core/SceneObjects/EnumMetadata.h"

namespace Runtime::SceneObjects {

class EnumExtensions {
public:
    // The metadata M on the member `enumValue` (see EnumMetadata); null when the member
    // has none, the value is no declared member, or the enumeration declares no table.
    template <typename M, typename E>
        requires std::is_enum_v<E>
    static const M* GetAttribute(E enumValue) {
        if constexpr (HasEnumMetadata<E>) return KorvoEnumMetadata(enumValue).template Find<M>(enumValue);
        else return nullptr;
    }
};

}  // namespace Runtime::SceneObjects
