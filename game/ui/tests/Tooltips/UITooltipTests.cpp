/*
 * Checks a shared tooltip from hover to fade. A listener resolves its text when the pointer
 * enters, hands it to the tooltip and asks it to show; leaving asks it to hide. isVisible changes
 * with the request, while the alpha fades over the following frames and the object is switched off
 * at the end of a hide. Tests that judge the end state therefore let frames pass first.
 */
#include <memory>
#include <string>

#include "Platform/Engine/Time.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Tooltips/UITooltip.h"
#include "game/ui/Tooltips/UITooltipItem.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::UI::Testing {
namespace {

class Tooltip : public PopupTest {
protected:
    Tooltip() {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Tooltip", *program.canvasRect);
        tooltip = rect.GetGameObject().AddComponent<UITooltip>();
        auto* group = rect.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
        group->SetAlpha(0.0f);
        tooltip->tooltipView = group;
        tooltip->text = Platform::Ui::UIObjects::Create("Text", rect).GetGameObject().AddComponent<UIText>();
        tooltip->texText = Platform::Ui::UIObjects::Create("Tex", rect).GetGameObject().AddComponent<UIText>();
        tooltip->pointerFollower = [this](const TooltipPlacement& placement) { placements.push_back(placement); };
        rect.GetGameObject().SetActive(false);
        // The game object owns the component; the empty deleter lets tests pass it as a shared
        // pointer without a second delete.
        shared = std::shared_ptr<ITooltip>(tooltip, [](ITooltip*) {});
    }
    // The time scale is global, so a paused test would otherwise stop game time for the ones after
    // it.
    ~Tooltip() override { Platform::Engine::Time::SetTimeScale(1.0f); }

    UITooltipListener& MakeListener(const std::string& name, std::function<std::string()> resolver) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(name, *program.canvasRect);
        auto* listener = rect.GetGameObject().AddComponent<UITooltipListener>();
        listener->Repaint(shared, std::move(resolver), false);
        return *listener;
    }
    float Alpha() const { return tooltip->tooltipView.Get()->GetAlpha(); }
    bool On() const { return tooltip->GetGameObject().IsActiveSelf(); }

    UITooltip* tooltip = nullptr;
    std::shared_ptr<ITooltip> shared;
    std::vector<TooltipPlacement> placements;
    Platform::Ui::PointerEventData pointer;
};

TEST_F(Tooltip, HiddenAndShownAgainWithinTheFadeStaysOnAndEndsFullyVisible) {
    UITooltipListener& listener = MakeListener("Coins", [] { return std::string("Coins you own"); });
    listener.OnPointerEnter(pointer);
    EXPECT_TRUE(On());
    EXPECT_EQ(tooltip->text.Get()->GetText(), "Coins you own");
    Settle();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    listener.OnPointerExit(pointer);
    program.engine.Step(Frame);  // a quarter into the fade out
    // Enters while the hide is unfinished. Settle then runs past the moment at which that hide
    // would have switched the object off.
    listener.OnPointerEnter(pointer);
    Settle();
    EXPECT_TRUE(On()) << "the old hide's end must not switch it off";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    listener.OnPointerExit(pointer);
    Settle();
    EXPECT_FALSE(On());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Tooltip, FadesWhileTheGameIsPaused) {
    Platform::Engine::Time::SetTimeScale(0.0f);
    tooltip->SetContent("Paused", false);
    tooltip->ToggleActive(true);
    // Game time stands still at scale 0, so the alpha can only reach 1 on unscaled time.
    program.engine.Steps(5, Frame);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(Tooltip, BlankContentShowsNothingButItsExitStillHidesAnotherListenersTooltip) {
    UITooltipListener& blank = MakeListener("Blank", [] { return std::string("  "); });
    UITooltipListener& xp = MakeListener("Xp", [] { return std::string("Experience"); });
    // Turns on the listener's own anchor and width, which the tooltip then receives.
    xp.overrideDefaultValues = true;
    xp.anchor = Platform::Ui::TextAnchor::LowerRight;
    xp.maxWidth = 300.0f;
    xp.OnPointerEnter(pointer);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements.back().Anchor, Platform::Ui::TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(tooltip->text.Get()->TextMaxWidth(), 300.0f);
    // Blank text leaves the other tooltip as it is, and the listener doesn't count as hovered; its
    // exit below hides all the same.
    blank.OnPointerEnter(pointer);
    EXPECT_EQ(tooltip->text.Get()->GetText(), "Experience");
    EXPECT_FALSE(blank.IsMouseOVer());
    blank.OnPointerExit(pointer);
    EXPECT_FALSE(tooltip->isVisible);
}

TEST_F(Tooltip, AnItemBindsItsListenerAndDisablingAHoveredListenerHides) {
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Legend", *program.canvasRect);
    auto* listener = rect.GetGameObject().AddComponent<UITooltipListener>();
    auto* item = rect.GetGameObject().AddComponent<UITooltipItem>();
    item->tip = "Mastered";
    // Receives only the tooltip; the listener it binds is the one on its own object.
    item->Construct(shared);
    listener->OnPointerEnter(pointer);
    EXPECT_EQ(tooltip->text.Get()->GetText(), "Mastered");
    EXPECT_TRUE(tooltip->isVisible);
    // No pointer exit is sent, so disabling by itself has to clear the hover and hide the tooltip.
    rect.GetGameObject().SetActive(false);
    EXPECT_FALSE(listener->IsMouseOVer());
    EXPECT_FALSE(tooltip->isVisible);
}

}  // namespace
}  // namespace Game::UI::Testing
