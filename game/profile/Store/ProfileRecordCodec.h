#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Document.h"
#include "Platform/Json/SerializerSettings.h"
#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/UserProfileDataType.h"

namespace Game::Profile {

// The stored form of a record: Base64 of GZip of its UTF-8 JSON text. One record always
// gives the same text (members in declaration order, a fixed GZip header), which is what
// lets the store skip writes of unchanged records.
//
// Members of a stored record that this version's type does not write (a newer version's)
// are handed back by Decode and written again, after the type's own members, by Encode,
// so that saving here loses nothing another version keeps there. Only the record's own
// members count: the insides of its members are the type's.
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
        // Decoded: the stored members the type does not write, in their stored order (an
        // object, empty when there are none).
        Platform::Json::Document UnknownMembers = Platform::Json::Document::object();
    };

    // None, with the reason in `error`, when the record cannot be written: its type fails
    // to write it, or one of its numbers is no finite single-precision value (NaN, an
    // infinity, or beyond the largest float once written), which the stored form would
    // give back as another value (0 or an infinity). `unknownMembers` (an object; none: no
    // members) are written after the record's own, those the type writes itself left out.
    static std::optional<std::string> Encode(const UserProfileDataType& type, const IUserProfileData& record,
                                             const Platform::Json::SerializerSettings& settings, std::string& error,
                                             const Platform::Json::Document* unknownMembers = nullptr);

    // A root "$type" must name the requested type itself: stored text never chooses
    // which type is made.
    static Decoding Decode(const UserProfileDataType& type, std::string_view text);
};

}  // namespace Game::Profile
