#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/hud/Display/HudContent.h"
#include "game/hud/api/NotificationsContent.h"
#include "game/ui/api/testing/LayoutBoxes.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Platform::Ui::RectTransform;

using Game::UI::Testing::Box;
using Game::UI::Testing::BoxOf;
using Game::UI::Testing::Overlap;

// The shipped HUD, the on-screen controls and the toasts' column on the full-HD canvas.
class HudLayout : public ::testing::Test {
protected:
    HudLayout() {
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f});
        hud = &HudContent::BuildHud(*program.canvasRect);
        mobile = &HudContent::BuildMobileHud(*program.canvasRect);
        NotificationsContent::BuildNotifications(*program.canvasRect);
        program.engine.Step(0.02);
    }
    const RectTransform& Rect(Platform::Engine::GameObject& root, const char* path) const {
        Platform::Engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetGameObject().GetComponent<RectTransform>();
    }

    Game::UI::Testing::PresentationProgram program;
    Platform::Engine::GameObject* hud = nullptr;
    Platform::Engine::GameObject* mobile = nullptr;
};

// Each region stands inside the canvas and clear of every other: nothing is left at the
// canvas centre on top of its neighbours, and the toasts keep the top centre.
TEST_F(HudLayout, EachRegionLiesOnTheCanvasClearOfTheOthers) {
    const Box canvas = BoxOf("canvas", *program.canvasRect);
    ASSERT_FLOAT_EQ(canvas.x1 - canvas.x0, 1920.0f);
    ASSERT_FLOAT_EQ(canvas.y1 - canvas.y0, 1080.0f);
    std::vector<Box> regions;
    for (const char* path : {"PlayerCard", "Counters", "ViewSwitch", "CustomizeButton", "TowerSearch", "TowerArrows"}) {
        regions.push_back(BoxOf(path, Rect(*hud, path)));
    }
    for (const char* path : {"Jump", "Fire1", "Action"}) {
        regions.push_back(BoxOf(path, Rect(*mobile, (std::string("ActionButtons/") + path).c_str())));
    }
    regions.push_back(BoxOf("toasts", Rect(program.canvasRect->GetGameObject(), "InGameNotifications")));
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Box& a = regions[i];
        EXPECT_GT(a.x1 - a.x0, 0.0f) << a.name;
        EXPECT_TRUE(a.x0 >= canvas.x0 && a.y0 >= canvas.y0 && a.x1 <= canvas.x1 && a.y1 <= canvas.y1)
            << a.name << " leaves the canvas";
        for (std::size_t j = i + 1; j < regions.size(); ++j) {
            EXPECT_FALSE(Overlap(a, regions[j])) << a.name << " overlaps " << regions[j].name;
        }
    }
}

// The counters' pills side by side in their rows, each with its icon and value inside it;
// every label of the HUD large enough to read on a phone-sized window.
TEST_F(HudLayout, CountersStandInARowAndEveryLabelIsReadable) {
    std::vector<Box> pills;
    for (const char* path : {"Counters/Coins", "Counters/Diamonds", "Counters/PetFood", "Counters/StandardsPanel",
                             "Counters/XpPanel", "Counters/QuestsMeter"}) {
        pills.push_back(BoxOf(path, Rect(*hud, path)));
    }
    for (std::size_t i = 0; i < pills.size(); ++i) {
        for (std::size_t j = i + 1; j < pills.size(); ++j) {
            EXPECT_FALSE(Overlap(pills[i], pills[j])) << pills[i].name << " overlaps " << pills[j].name;
        }
    }
    for (const char* counter : {"Counters/Coins", "Counters/Diamonds", "Counters/PetFood", "PlayerCard/Luck"}) {
        const Box pill = BoxOf(counter, Rect(*hud, counter));
        for (const char* part : {"/Icon", "/Value"}) {
            const std::string path = std::string(counter) + part;
            const Box inner = BoxOf(path, Rect(*hud, path.c_str()));
            EXPECT_TRUE(inner.x0 >= pill.x0 && inner.y0 >= pill.y0 && inner.x1 <= pill.x1 && inner.y1 <= pill.y1)
                << path << " sticks out of its counter";
        }
        // Pulses swell the icon about its middle, not from a corner.
        EXPECT_EQ(Rect(*hud, (std::string(counter) + "/Icon").c_str()).GetPivot(),
                  Platform::Engine::Vector2(0.5f, 0.5f));
    }
    for (const Platform::Ui::Label* label : hud->GetComponentsInChildren<Platform::Ui::Label>(true)) {
        EXPECT_GE(label->GetFontSize(), 18.0f) << label->GetGameObject().GetName();
    }
}

// Before the character has a value the bars are empty, not full: the fill spans the value.
TEST_F(HudLayout, TheBarsStartEmpty) {
    for (const char* bar : {"PlayerCard/Energy", "PlayerCard/Grade"}) {
        const Box fill = BoxOf(bar, Rect(*hud, (std::string(bar) + "/Fill").c_str()));
        EXPECT_FLOAT_EQ(fill.x1 - fill.x0, 0.0f) << bar;
        EXPECT_GT(BoxOf(bar, Rect(*hud, bar)).x1 - BoxOf(bar, Rect(*hud, bar)).x0, 200.0f) << bar;
    }
}

}  // namespace
}  // namespace Game::Hud::Testing
