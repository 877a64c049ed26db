#pragma once

#include <optional>
#include <string>

#include "Platform/Json/ParseResult.h"
#include "game/platformdata/api/LearningAppMessageType.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

// A message the platform keeps for a student of a learning app: pushed one at a time over
// the real-time subscription, fetched in lists. Type is none only when the platform sent
// none; a text that names no kind fails the read of the whole document.
class LearningAppMessage {
public:
    std::optional<std::string> Id;
    std::optional<Game::PlatformData::LearningAppMessageType> Type;
    // The kind's payload: a JSON object held as text.
    std::optional<std::string> Payload;
    std::optional<Base::Results::UtcDateTime> CreatedOn;

    // Reads Payload as T; false, with T's default in `payload`, when there is no payload or
    // it does not read as a T.
    template <typename T>
    bool TryGetPayload(T& payload) const {
        payload = T{};
        if (!Payload) return false;
        auto read = Platform::Json::Parse<T>(*Payload);
        if (!read) return false;
        payload = std::move(read).Value();
        return true;
    }
};

KORVO_RECORD_JSON(LearningAppMessage, Platform::Json::Member("id", &LearningAppMessage::Id),
                  Platform::Json::Member("messageType", &LearningAppMessage::Type),
                  Platform::Json::Member("payload", &LearningAppMessage::Payload),
                  Platform::Json::Member("createdOn", &LearningAppMessage::CreatedOn))

}  // namespace Game::PlatformData
