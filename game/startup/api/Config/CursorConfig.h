#pragma once

#include <memory>

#include "Platform/Json/Members.h"
#include "game/startup/api/Config/CursorConfigMetadata.h"

namespace Game::Startup {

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
