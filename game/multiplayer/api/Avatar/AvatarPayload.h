#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Multiplayer {

// A character's look as it travels between the peers of a shared world: the record's JSON
// (one line, its members in order, no "SaveKey"), as UTF-8, in one GZip member. Reading one
// is reading outside input: every way a payload can be wrong gives a refusal with its
// reason, never an exception. docs/wire/avatar-payload.md has the format.
class AvatarPayload final {
public:
    // What an owner may send and a server keeps. The session's call limit (512 bytes for
    // the object, the call and its arguments) would pass a few bytes more on this layer;
    // the look's own limit stays 500 so that every peer agrees on one number.
    static constexpr std::size_t MaxPayloadBytes = 500;

    // The payload, or none when the record could not be written or compressed (logged).
    // The size is not checked here: a sender asks IsWithinLimit.
    static std::optional<std::vector<std::uint8_t>> Encode(const Game::Profile::AvatarCustomizationData& record);
    static bool IsWithinLimit(std::span<const std::uint8_t> payload) {
        return !payload.empty() && payload.size() <= MaxPayloadBytes;
    }

    // A payload read back: the record, or why it is refused.
    struct Decoded {
        std::shared_ptr<Game::Profile::AvatarCustomizationData> Record;
        std::string Refusal;

        bool Ok() const { return Record != nullptr; }
    };
    // Refused: an empty payload or one past MaxPayloadBytes; one that is not GZip, does not
    // inflate, or inflates to more than maxJsonBytes (its declared size is read first, so a
    // payload that says it is larger is not inflated at all); blank text, text that is not
    // one JSON object, or an object that does not read as the record; a number of the
    // record that is not finite in single precision, or an eyebrow type that is not a whole
    // 32-bit number.
    static Decoded Decode(std::span<const std::uint8_t> payload, std::size_t maxJsonBytes);

    // The look in one line, for the log: every member but the first-time flag, in the
    // record's order, as name=value; texts in JSON quotes (null without), numbers in the
    // invariant culture with at most four decimals, booleans true or false.
    //   baseAvatarName="Kid_A" hair=null ... bodySizeFactor=1.25 ... avatarEyebrowType=0
    static std::string Summary(const Game::Profile::AvatarCustomizationData& record);
};

}  // namespace Game::Multiplayer
