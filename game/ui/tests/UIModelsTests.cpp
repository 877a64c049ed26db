/*
 * Checks two models by value: an offset computed from a distance ratio, and a stored layout
 * written onto a live RectTransform. Only the layout test needs a program, for the canvas its
 * transforms hang under.
 */
#include <gtest/gtest.h>

#include "Platform/Ui/UIObjects.h"
#include "game/ui/api/Models/OrthographicUIElementConfig.h"
#include "game/ui/api/Models/RectTransformState.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

TEST(UIModelsTest, TheOffsetMovesWithTheRatioOnlyWithTheDistanceMultiplier) {
    OrthographicUIElementConfig config;
    config.Offset = {0, 1, 0};
    config.UseDistanceMultiplier = true;
    // With ratio 2, x goes from 0 to 2 and y stays 1: the ratio does not scale the offset, which
    // would give (0, 2, 0).
    EXPECT_EQ(config.GetOffset(2.0f), Vector3(2, 1, 0));
    config.UseDistanceMultiplier = false;
    EXPECT_EQ(config.GetOffset(2.0f), Vector3(0, 1, 0));
}

TEST(UIModelsTest, AStoredLayoutIsAppliedWithOrWithoutANewParent) {
    Game::UI::Testing::PresentationProgram program;
    Platform::Ui::RectTransform& home = Platform::Ui::UIObjects::Create("Home", *program.canvasRect);
    Platform::Ui::RectTransform& other = Platform::Ui::UIObjects::Create("Other", *program.canvasRect);
    Platform::Ui::RectTransform& target = Platform::Ui::UIObjects::Create("Target", home);

    RectTransformState state;
    // Filled in while SetParent is still off, so ApplyTo must heed the flag and not the pointer.
    state.Parent = &other;
    state.Pivot = {0, 1};
    state.AnchorMin = {0, 0};
    state.AnchorMax = {1, 1};
    state.AnchoredPosition = {5, 7};
    state.ApplyTo(target);
    EXPECT_EQ(target.GetTransform().GetParent(), &home.GetTransform()) << "SetParent off keeps the parent";
    EXPECT_EQ(target.GetPivot(), Vector2(0, 1));
    EXPECT_EQ(target.GetAnchorMax(), Vector2(1, 1));
    EXPECT_EQ(target.GetAnchoredPosition(), Vector2(5, 7));

    state.SetParent = true;
    // The same 5 and 7 now land in the local position, with z at 0.
    state.PositionIsLocal = true;
    state.ApplyTo(target);
    EXPECT_EQ(target.GetTransform().GetParent(), &other.GetTransform());
    EXPECT_EQ(target.GetTransform().GetLocalPosition(), Vector3(5, 7, 0));
}

}  // namespace
}  // namespace Game::UI
