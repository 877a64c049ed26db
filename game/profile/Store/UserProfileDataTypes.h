#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/UserProfileDataType.h"

namespace Game::Profile {

// The fixed list of the record types the store reads and writes. A record of any other
// type is refused, and stored text is only ever read as one of these.
class UserProfileDataTypes {
public:
    static const std::vector<UserProfileDataType>& All();
    static bool Contains(const UserProfileDataType& type);
    // The registered type of the value's own (most derived) type.
    static std::optional<UserProfileDataType> Of(const IUserProfileData& value);
    static std::optional<UserProfileDataType> Named(std::string_view typeName);
};

}  // namespace Game::Profile
