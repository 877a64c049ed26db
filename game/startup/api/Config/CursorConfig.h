#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Vector2.h"
#include "Platform/Json/Document.h"
#include "Platform/Json/Members.h"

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

// The six mouse cursors of the cursor manager; none until the content gives them.
struct CursorConfig {
    std::shared_ptr<CursorConfigMetadata> DefaultCursor;
    std::shared_ptr<CursorConfigMetadata> LinksHoverCursor;
    std::shared_ptr<CursorConfigMetadata> UIHoverCursor;
    std::shared_ptr<CursorConfigMetadata> WorldObjectHoverCursor;
    std::shared_ptr<CursorConfigMetadata> RoamingModeCursor;
    std::shared_ptr<CursorConfigMetadata> TowerDraggingCursor;
};

KORVO_JSON_MEMBERS(CursorConfig, Platform::Json::Member("DefaultCursor", &CursorConfig::DefaultCursor),
                   Platform::Json::Member("LinksHoverCursor", &CursorConfig::LinksHoverCursor),
                   Platform::Json::Member("UIHoverCursor", &CursorConfig::UIHoverCursor),
                   Platform::Json::Member("WorldObjectHoverCursor", &CursorConfig::WorldObjectHoverCursor),
                   Platform::Json::Member("RoamingModeCursor", &CursorConfig::RoamingModeCursor),
                   Platform::Json::Member("TowerDraggingCursor", &CursorConfig::TowerDraggingCursor))

}  // namespace Game::Startup
