/*
 * Checks how a set of disable flags switches whole canvases on and off. One test gives the
 * listener a list of canvases with their bits, applies two flag sets in turn and reads the
 * canvases back, for some also the raycaster beside them. An entry goes off when its bits and the
 * applied ones overlap.
 */
#include <gtest/gtest.h>

#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/GraphicRaycaster.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Services/UICanvasSettingListener.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI::Testing {
namespace {

using Game::Startup::UserInterfaceFlags;

TEST(UICanvasSettingListener, ACanvasIsOnExactlyWhenNoneOfItsBitsIsSet) {
    Game::UI::Testing::PresentationProgram program;
    auto* listener = program.scene->CreateGameObject("Listener").AddComponent<UICanvasSettingListener>();
    auto canvas = [&program](const char* name) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(*program.scene, name);
        rect.GetGameObject().AddComponent<Platform::Ui::GraphicRaycaster>();
        return rect.GetGameObject().AddComponent<Platform::Ui::Canvas>();
    };
    Platform::Ui::Canvas* hud = canvas("HUD");
    Platform::Ui::Canvas* world = canvas("World");
    Platform::Ui::Canvas* always = canvas("Always");
    Platform::Ui::Canvas* main = canvas("Main");
    // World lists two bits and goes off on DisableWorldUI alone, since one shared bit is enough;
    // Always has none to share and stays on. The null entry has to be skipped by both Apply calls.
    listener->canvases = {{hud, UserInterfaceFlags::DisableHUDUI},
                          {world, UserInterfaceFlags::DisableWorldUI | UserInterfaceFlags::DisableTowerUI},
                          {always, UserInterfaceFlags::None},
                          {main, UserInterfaceFlags::DisableMainUI},
                          {nullptr, UserInterfaceFlags::DisableHUDUI}};

    listener->Apply(UserInterfaceFlags::DisableHUDUI | UserInterfaceFlags::DisableWorldUI);
    EXPECT_FALSE(hud->IsEnabled());
    EXPECT_FALSE(hud->GetGameObject().GetComponent<Platform::Ui::GraphicRaycaster>()->IsEnabled());
    EXPECT_FALSE(world->IsEnabled());
    EXPECT_TRUE(always->IsEnabled());
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_TRUE(main->GetGameObject().GetComponent<Platform::Ui::GraphicRaycaster>()->IsEnabled());

    // The flags given replace the earlier ones, so None brings back what the first call switched
    // off.
    listener->Apply(UserInterfaceFlags::None);
    EXPECT_TRUE(hud->IsEnabled());
    EXPECT_TRUE(world->IsEnabled());
}

}  // namespace
}  // namespace Game::UI::Testing
