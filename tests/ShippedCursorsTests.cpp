#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/TextureLoader.h"
#include "app/GameContent.h"
#include "game/startup/api/Config/CursorConfig.h"

namespace App::Testing {
namespace {

// Every cursor the shipped configuration names is a picture in the content folder, with
// its click point inside it: a missing one leaves the window on the system arrow.
TEST(ShippedCursors, EveryConfiguredCursorIsAPictureWithItsHotspotInside) {
    const auto content = GameContent::Load(Platform::Testing::SourceRoot() / "content");
    const auto& cursors = *content->CursorConfig;
    const std::vector<std::pair<const char*, std::shared_ptr<Game::Startup::CursorConfigMetadata>>> named{
        {"DefaultCursor", cursors.DefaultCursor},         {"LinksHoverCursor", cursors.LinksHoverCursor},
        {"UIHoverCursor", cursors.UIHoverCursor},         {"WorldObjectHoverCursor", cursors.WorldObjectHoverCursor},
        {"RoamingModeCursor", cursors.RoamingModeCursor}, {"TowerDraggingCursor", cursors.TowerDraggingCursor}};
    for (const auto& [name, cursor] : named) {
        ASSERT_NE(cursor, nullptr) << name;
        const auto loaded =
            Platform::Ui::TextureLoader::LoadFromFile(Platform::Testing::SourceRoot() / "content" / cursor->Texture);
        ASSERT_TRUE(loaded.Ok()) << name << ": " << loaded.Error;
        EXPECT_GE(cursor->Hotspot.x, 0.0f) << name;
        EXPECT_GE(cursor->Hotspot.y, 0.0f) << name;
        EXPECT_LT(cursor->Hotspot.x, static_cast<float>(loaded.Loaded->GetWidth())) << name;
        EXPECT_LT(cursor->Hotspot.y, static_cast<float>(loaded.Loaded->GetHeight())) << name;
    }
}

}  // namespace
}  // namespace App::Testing
