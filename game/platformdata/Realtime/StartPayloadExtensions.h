#pragma once

#include "Platform/Json/Document.h"
#include "Platform/Json/Members.h"

namespace Game::PlatformData {

// The "extensions" of a start: the authorisation map of the subscription's auth type,
// as an object whose members keep their order ("host" first).
struct StartPayloadExtensions {
    Platform::Json::Document Authorization = Platform::Json::Document::object();
};

KORVO_JSON_MEMBERS(StartPayloadExtensions,
                   Platform::Json::Member("authorization", &StartPayloadExtensions::Authorization))

}  // namespace Game::PlatformData
