/*
 * Checks when the on-screen controls are visible and where their action buttons sit. The
 * visibility tests build the shipped layer on a program and feed it states, first directly as
 * messages and then through the input manager by changing the view mode. The placement tests use a
 * hand-made placer with simple numbers to check the circle, the preview and the refusal of a wrong
 * button count. The last test holds the shipped layer to the offsets its own placer computes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/Display/HudContent.h"
#include "game/hud/Mobile/MobileActionButtonsPlacer.h"
#include "game/hud/Mobile/MobileHUD.h"
#include "game/input/api/InputEventArgs.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Hud::Testing {
namespace {

using Game::Input::MobileInputState;
using Game::UI::Testing::PresentationProgram;
using Game::UI::Testing::ProgramOptions;

// Shown and Hidden are not opposites: a group at alpha 0.5, or at alpha 1 without raycasts, is
// neither. That is why the state test asks both questions for each case.
bool Shown(const Platform::Ui::CanvasGroup& group) {
    return group.GetAlpha() == 1.0f && group.GetBlocksRaycasts() && group.GetInteractable();
}
bool Hidden(const Platform::Ui::CanvasGroup& group) {
    return group.GetAlpha() == 0.0f && !group.GetBlocksRaycasts() && !group.GetInteractable();
}

// The shipped mobile layer, injected on a program of the given platform and settings.
struct MobileLayer {
    // The layer is built and its group fetched before the injection, so a test can see the group
    // even if no message has reached it.
    explicit MobileLayer(ProgramOptions options = {}) : program(std::move(options)) {
        layer = &HudContent::BuildMobileHud(*program.canvasRect);
        group = layer->GetComponent<Platform::Ui::CanvasGroup>();
        program.container->InjectGameObject(*layer);
    }
    // Goes past the input manager and hands the layer a state directly, for tests of the layer's
    // own reaction.
    void Announce(MobileInputState state) { program.Publish(Game::Input::MobileInputStateChangedEventArgs(state)); }
    // The settings start in the roaming view: through the tower view and back, so that
    // the manager works the state out on a change.
    void ToRoaming() {
        // Asked for before the first mode change, so that the manager is there for both of them.
        program.Manager();
        for (auto mode : {Game::Startup::GameViewMode::Tower, Game::Startup::GameViewMode::Roaming}) {
            Platform::Async::Task<bool> change = program.Settings().SetGameViewModeAsync(mode, std::nullopt);
            program.engine.StepUntil([&change] { return change.IsCompleted(); }, 10);
            // A failed ASSERT leaves only this function, not the test that called it. Callers have
            // to wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(change.GetResult());
        }
    }

    PresentationProgram program;
    // Neither pointer owns its object; both point into the layer built on the program's canvas.
    Platform::Engine::GameObject* layer = nullptr;
    Platform::Ui::CanvasGroup* group = nullptr;
};

TEST(MobileHud, StartsHiddenAndIsShownExactlyWhileTheStateCarriesVisible) {
    MobileLayer mobile;
    ASSERT_NE(mobile.group, nullptr);
    EXPECT_TRUE(Hidden(*mobile.group)) << "hidden from its construction, before any state is heard";

    struct Case {
        MobileInputState state;
        bool shown;
    };
    // The Visible bit alone decides: Enabled without it stays hidden, and Visible without Enabled
    // is shown. The order alternates between shown and hidden, so each row has to change what the
    // row before it left.
    const std::vector<Case> cases = {
        {MobileInputState::Enabled | MobileInputState::Visible, true},
        {MobileInputState::Enabled, false},
        {MobileInputState::Visible, true},
        {MobileInputState::None, false},
    };
    for (const Case& c : cases) {
        mobile.Announce(c.state);
        EXPECT_EQ(Shown(*mobile.group), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(Hidden(*mobile.group), !c.shown) << static_cast<int>(c.state);
    }
}

// The input manager decides: a desktop keeps the layer hidden in the roaming view unless
// the on-screen controls are enabled for it; a phone shows it there.
TEST(MobileHud, FollowsTheInputManagerOnEachPlatform) {
    struct Case {
        Platform::Engine::RuntimePlatform platform;
        bool enableOnDesktop;
        bool shown;
    };
    const std::vector<Case> cases = {
        {Platform::Engine::RuntimePlatform::LinuxPlayer, false, false},
        {Platform::Engine::RuntimePlatform::LinuxPlayer, true, true},
        {Platform::Engine::RuntimePlatform::Android, false, true},
    };
    for (const Case& c : cases) {
        ProgramOptions options;
        options.Platform = c.platform;
        options.EnableOnScreenControlsForNonMobile = c.enableOnDesktop;
        // A new program and layer for each row, so no setting or state carries over from one
        // platform to the next.
        MobileLayer mobile(options);
        ASSERT_NO_FATAL_FAILURE(mobile.ToRoaming());
        EXPECT_EQ(Shown(*mobile.group), c.shown) << static_cast<int>(c.platform) << " " << c.enableOnDesktop;
    }
}

class ActionButtonsPlacer : public ::testing::Test {
protected:
    ActionButtonsPlacer() {
        auto& root = Platform::Ui::UIObjects::Create("Mobile", *program.canvasRect);
        centre = &Platform::Ui::UIObjects::Create("Centre", root);
        // Not zero, so that a placer that dropped the centre's anchored position would miss the
        // expected points.
        centre->SetAnchoredPosition({40.0f, 20.0f});
        for (const char* name : {"A", "B", "C"}) {
            auto& element = Platform::Ui::UIObjects::Create(name, root);
            // Differs from the item size of 150, so a resize can be seen, and so can the lack of
            // one in the error test.
            element.SetSizeDelta({10.0f, 10.0f});
            elements.push_back(&element);
        }
        placer = root.GetGameObject().AddComponent<MobileActionButtonsPlacer>();
        placer->center = centre;
        // At 90 degrees the first button lies straight above the centre, which gives it the plain
        // offset (0, 100).
        placer->rotationAngleDegrees = 90.0f;
        placer->radius = 100.0f;
        for (auto* element : elements) placer->uiElements.push_back(element);
    }
    Platform::Engine::Vector3 Position(std::size_t i) const {
        return elements[i]->GetGameObject().GetTransform().GetPosition();
    }

    PresentationProgram program;
    Platform::Ui::RectTransform* centre = nullptr;
    std::vector<Platform::Ui::RectTransform*> elements;
    MobileActionButtonsPlacer* placer = nullptr;
};

// A third of a turn apart from the rotation angle, on the radius around the centre's
// world position moved by its anchored position, each the item size square.
TEST_F(ActionButtonsPlacer, PutsTheThreeButtonsOnTheCircleAtTheItemSize) {
    const Platform::Engine::Vector3 world = centre->GetGameObject().GetTransform().GetPosition();
    placer->UpdateElementsPositioning();

    // The buttons stand at 90, 210 and 330 degrees. For the second, 100 * cos 210 is -86.6025 and
    // 100 * sin 210 is -50; the third mirrors it in x.
    const std::vector<Platform::Engine::Vector2> offsets = {{0.0f, 100.0f}, {-86.6025f, -50.0f}, {86.6025f, -50.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The anchored (40, 20) counts on top of the world position, so the first button belongs
        // at world.x + 40 and world.y + 120.
        EXPECT_NEAR(Position(i).x, world.x + 40.0f + offsets[i].x, 1e-3f);
        EXPECT_NEAR(Position(i).y, world.y + 20.0f + offsets[i].y, 1e-3f);
        EXPECT_EQ(Position(i).z, 0.0f);
        // The fixture sets no item size, so 150 is the placer's default; changing that default
        // means changing these numbers too.
        EXPECT_EQ(elements[i]->GetSize().x, 150.0f);
        EXPECT_EQ(elements[i]->GetSize().y, 150.0f);
    }

    const auto preview = placer->Preview();
    ASSERT_EQ(preview.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The line starts at the centre's world position without the anchored shift, while its end
        // is where the button was really put.
        EXPECT_EQ(preview[i].lineFrom.x, world.x);
        EXPECT_NEAR(preview[i].lineTo.x, Position(i).x, 1e-3f);
        EXPECT_NEAR(preview[i].lineTo.y, Position(i).y, 1e-3f);
        EXPECT_EQ(preview[i].lineColor, Platform::Engine::Color::Red());
        EXPECT_EQ(preview[i].circleDiameter, 150.0f);
        EXPECT_EQ(preview[i].circleColor, Platform::Engine::Color::Green());
    }
}

TEST_F(ActionButtonsPlacer, OtherThanThreeButtonsIsAnErrorThatMovesNothing) {
    // The counts on either side of the required three.
    for (std::size_t count : {2u, 4u}) {
        // The first pass cuts the list from three to two. The second grows it from two to four,
        // filling the new places with further handles to the first button.
        placer->uiElements.resize(count, Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>(elements[0]));
        const Platform::Engine::Vector3 before = Position(0);
        // A recorder for each pass, so the error logged for two buttons cannot stand in for the
        // one expected with four.
        Platform::Testing::ScopedRecordingLogHandler log;
        placer->UpdateElementsPositioning();
        EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error, "Exactly 3 UI elements are required."));
        EXPECT_EQ(Position(0), before);
        EXPECT_EQ(elements[0]->GetSize().x, 10.0f);
        EXPECT_TRUE(placer->Preview().empty());
    }
}

// The shipped layer's three buttons are its placer's, on the placer's circle around the
// centre.
TEST(MobileHudContent, HoldsThreeActionButtonsOnThePlacersCircle) {
    // The test neither injects the layer nor calls the placer's update, so it reads the positions
    // as BuildMobileHud leaves them.
    PresentationProgram program;
    Platform::Engine::GameObject& layer = HudContent::BuildMobileHud(*program.canvasRect);
    const auto* placer = layer.GetComponent<MobileActionButtonsPlacer>();
    ASSERT_NE(placer, nullptr);
    ASSERT_EQ(placer->uiElements.size(), MobileActionButtonsPlacer::RequiredElementCount);
    for (std::size_t i = 0; i < placer->uiElements.size(); ++i) {
        const Platform::Ui::RectTransform* button = placer->uiElements[i].Get();
        ASSERT_NE(button, nullptr);
        // With the centre as parent, a button's anchored position can be compared directly with
        // the placer's offset, without going through world positions.
        EXPECT_EQ(button->GetParentRect(), placer->center.Get());
        const Platform::Engine::Vector2 offset = placer->OffsetOf(i);
        EXPECT_NEAR(button->GetAnchoredPosition().x, offset.x, 1e-3f);
        EXPECT_NEAR(button->GetAnchoredPosition().y, offset.y, 1e-3f);
        EXPECT_EQ(button->GetSize().x, placer->itemSize);
    }
}

}  // namespace
}  // namespace Game::Hud::Testing
