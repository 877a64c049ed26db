#pragma once

#include <cstdint>
#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Json/Document.h"

namespace Game::Startup {

// One mouse cursor: its image (a content path), the click point within the image and
// the system cursor id that Universal Windows Platform builds use instead. Cursors are
// told apart by identity (the shared instance), not by value.
struct CursorConfigMetadata {
    std::string Texture;
    Platform::Engine::Vector2 Hotspot;
    std::uint32_t UwpId = 0;
};

// {"Texture": "...", "Hotspot": {"x": 0, "y": 0}, "UwpId": 0}; absent members keep
// their defaults.
void to_json(Platform::Json::Document& json, const CursorConfigMetadata& cursor);
void from_json(const Platform::Json::Document& json, CursorConfigMetadata& cursor);

}  // namespace Game::Startup
