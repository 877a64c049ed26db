#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/SerializerSettings.h"
#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/UserProfileDataType.h"

namespace Game::Profile {

// The stored form of a record: Base64 of GZip of its UTF-8 JSON text. One record always
// gives the same text (members in declaration order, a fixed GZip header), which is what
// lets the store skip writes of unchanged records.
class ProfileRecordCodec {
public:
    enum class Outcome {
        Decoded,
        Blank,        // nothing stored there: an empty or white-space text
        Null,         // the JSON text null: no record
        Undecodable,  // no Base64, no GZip, no JSON, or JSON that does not fit the type
    };

    struct Decoding {
        Outcome Result = Outcome::Blank;
        std::shared_ptr<IUserProfileData> Record;
        std::string Error;
    };

    // None (the reason in `error`, logged) when the record cannot be written.
    static std::optional<std::string> Encode(const UserProfileDataType& type, const IUserProfileData& record,
                                             const Platform::Json::SerializerSettings& settings, std::string& error);

    // A root "$type" must name the requested type itself: stored text never chooses
    // which type is made.
    static Decoding Decode(const UserProfileDataType& type, std::string_view text);
};

}  // namespace Game::Profile
