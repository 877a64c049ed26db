#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Json/Document.h"
#include "contracts/Push/LearningAppMessageType.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Push {

// A message the platform keeps for a student of a learning app; pushed one at a time
// over the real-time subscription. Its payload is the kind's record as JSON text.
class LearningAppMessage {
public:
    std::optional<std::string> Id;
    // None for a message whose kind was not given.
    std::optional<LearningAppMessageType> Type;
    std::optional<std::string> Payload;
    // ISO 8601, as the platform wrote it.
    std::optional<std::string> CreatedOn;

    // Reads Payload as a T; false, with T's default in `payload`, when there is none or
    // it does not read as a T.
    template <typename T>
    bool TryGetPayload(T& payload) const {
        try {
            if (!Payload) throw std::invalid_argument("no payload");
            T read{};
            Platform::Json::Document::parse(*Payload).get_to(read);
            payload = std::move(read);
            return true;
        } catch (const std::exception&) {
            payload = T{};
            return false;
        }
    }
};

KORVO_RECORD_JSON(LearningAppMessage, Platform::Json::Member("id", &LearningAppMessage::Id),
                  Platform::Json::Member("messageType", &LearningAppMessage::Type),
                  Platform::Json::Member("payload", &LearningAppMessage::Payload),
                  Platform::Json::Member("createdOn", &LearningAppMessage::CreatedOn))

}  // namespace Runtime::Push
