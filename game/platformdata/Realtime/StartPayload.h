#pragma once

#include <string>

#include "Platform/Json/Members.h"
#include "game/platformdata/Realtime/StartPayloadExtensions.h"

namespace Game::PlatformData {

// The payload of "start": the subscription's {"query", "variables"} as a JSON text (a
// string inside the message, as the protocol wants), and its authorisation.
struct StartPayload {
    std::string Data;
    StartPayloadExtensions Extensions;
};

KORVO_JSON_MEMBERS(StartPayload, Platform::Json::Member("data", &StartPayload::Data),
                   Platform::Json::Member("extensions", &StartPayload::Extensions))

}  // namespace Game::PlatformData
