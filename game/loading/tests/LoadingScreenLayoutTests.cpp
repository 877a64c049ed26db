#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/hud/api/NotificationsContent.h"
#include "game/loading/GameLoadingScreen.h"
#include "game/loading/LoadingSpinner.h"
#include "game/loading/PreGameContent.h"
#include "game/ui/api/testing/LayoutBoxes.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Loading::Testing {
namespace {

using Platform::Ui::RectTransform;

using Game::UI::Testing::Box;
using Game::UI::Testing::BoxOf;
using Game::UI::Testing::Inside;
using Game::UI::Testing::Overlap;

// The shipped loading screen on the full-HD canvas, with the toasts' column the loading
// texts show in over it. Not injected: nothing here follows a game state.
class LoadingScreenLayout : public ::testing::Test {
protected:
    LoadingScreenLayout() {
        Platform::Ui::UIRuntime::Current().SetScreenSize({1920.0f, 1080.0f});
        root = &PreGameContent::BuildGameLoadingScreen(*program.canvasRect);
        Game::Hud::NotificationsContent::BuildNotifications(*program.canvasRect);
        screen = root->GetComponent<GameLoadingScreen>();
        program.engine.Step(0.02);
    }
    const RectTransform& Rect(const char* path) const {
        Platform::Engine::Transform* found = root->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetGameObject().GetComponent<RectTransform>();
    }
    Box Of(const char* path) const { return BoxOf(path, Rect(path)); }

    Game::UI::Testing::PresentationProgram program;
    Platform::Engine::GameObject* root = nullptr;
    GameLoadingScreen* screen = nullptr;
};

// The screen's parts are the objects it shows and hides, each on the canvas, clear of the
// others and of the toasts at the top centre; what each holds stays inside it.
TEST_F(LoadingScreenLayout, EachPartLiesOnTheCanvasClearOfTheOthersAndOfTheToasts) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loadingVisual.Get(), &Rect("LoadingVisual").GetGameObject());
    EXPECT_EQ(screen->helpPanel.Get(), &Rect("HelpPanel").GetGameObject());
    EXPECT_EQ(&screen->logOutButton.Get()->GetGameObject(), &Rect("LogOutButton").GetGameObject());
    ASSERT_NE(screen->renderTexture, nullptr);

    const Box canvas = BoxOf("canvas", *program.canvasRect);
    ASSERT_FLOAT_EQ(canvas.x1 - canvas.x0, 1920.0f);
    const Box whole = BoxOf("screen", *root->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(whole.x1 - whole.x0, 1920.0f) << "covers the canvas";
    EXPECT_FLOAT_EQ(whole.y1 - whole.y0, 1080.0f) << "covers the canvas";
    const std::vector<Box> parts{Of("LoadingVisual"), Of("HelpPanel"), Of("LogOutButton"),
                                 BoxOf("toasts", *program.canvasRect->GetGameObject()
                                                      .GetTransform()
                                                      .Find("InGameNotifications")
                                                      ->GetGameObject()
                                                      .GetComponent<RectTransform>())};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_GT(parts[i].x1 - parts[i].x0, 0.0f) << parts[i].name;
        EXPECT_TRUE(Inside(parts[i], canvas)) << parts[i].name << " leaves the canvas";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(Overlap(parts[i], parts[j])) << parts[i].name << " overlaps " << parts[j].name;
        }
    }
    // The disc behind the ring holds the ring, and stays clear of everything else.
    const Box halo = Of("Halo");
    EXPECT_TRUE(Inside(Of("LoadingVisual/Spinner"), halo));
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_FALSE(Overlap(halo, parts[i])) << "halo on " << parts[i].name;
    const struct {
        const char* part;
        const char* holder;
    } nested[] = {{"LoadingVisual/Spinner", "LoadingVisual"},
                  {"LoadingVisual/Caption", "LoadingVisual"},
                  {"HelpPanel/Title", "HelpPanel"},
                  {"HelpPanel/Message", "HelpPanel"},
                  {"LogOutButton/Text", "LogOutButton"}};
    for (const auto& [part, holder] : nested) {
        EXPECT_TRUE(Inside(Of(part), Of(holder))) << part << " sticks out of " << holder;
    }
    EXPECT_FALSE(Overlap(Of("HelpPanel/Title"), Of("HelpPanel/Message")));
    EXPECT_FALSE(Overlap(Of("LoadingVisual/Spinner"), Of("LoadingVisual/Caption")));

    auto* spinner = Rect("LoadingVisual/Spinner").GetGameObject().GetComponent<LoadingSpinner>();
    ASSERT_NE(spinner, nullptr);
    ASSERT_GE(spinner->dots.size(), 8u);
    std::vector<Box> dots;
    for (const auto& dot : spinner->dots) {
        ASSERT_NE(dot.Get(), nullptr);
        dots.push_back(BoxOf(dot.Get()->GetGameObject().GetName(), *dot.Get()->GetRectTransform()));
        EXPECT_TRUE(Inside(dots.back(), Of("LoadingVisual/Spinner"))) << dots.back().name;
    }
    for (std::size_t i = 0; i < dots.size(); ++i) {
        for (std::size_t j = i + 1; j < dots.size(); ++j) EXPECT_FALSE(Overlap(dots[i], dots[j])) << dots[i].name;
    }
}

// Every text has words in it and is large enough to read on a phone-sized window; only
// the button takes the pointer, so a click elsewhere is simply blocked.
TEST_F(LoadingScreenLayout, EveryLabelIsReadableAndOnlyTheButtonTakesThePointer) {
    const auto labels = root->GetComponentsInChildren<Platform::Ui::Label>(true);
    ASSERT_EQ(labels.size(), 4u);
    for (const Platform::Ui::Label* label : labels) {
        EXPECT_FALSE(label->GetText().empty()) << label->GetGameObject().GetName();
        EXPECT_GE(label->GetFontSize(), 18.0f) << label->GetGameObject().GetName();
        EXPECT_FALSE(label->GetRaycastTarget()) << label->GetGameObject().GetName();
        EXPECT_GT(label->GetColor().a, 0.0f);
    }
    const Box body = Of("HelpPanel/Message");
    const auto* message = Rect("HelpPanel/Message").GetGameObject().GetComponent<Platform::Ui::Label>();
    EXPECT_LE(message->GetPreferredValues(body.x1 - body.x0).y, body.y1 - body.y0) << "the help text fits its panel";
    const auto* look = Rect("LogOutButton").GetGameObject().GetComponent<Platform::Ui::Image>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->GetRaycastTarget());
    EXPECT_EQ(screen->logOutButton.Get()->GetTargetGraphic(), look);
}

// On the stepped clock the bright head moves one dot on every twelfth of a turn, the dots
// behind it dimming into a tail, and keeps turning while the game's time is paused.
TEST_F(LoadingScreenLayout, TheSpinnersHeadRunsRoundOnTheEnginesClockEvenWhilePaused) {
    auto* spinner = Rect("LoadingVisual/Spinner").GetGameObject().GetComponent<LoadingSpinner>();
    ASSERT_NE(spinner, nullptr);
    // The screen hides its animation until a state says otherwise.
    screen->loadingVisual.Get()->SetActive(true);
    const auto count = spinner->dots.size();
    const auto brightest = [&] {
        std::size_t best = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (spinner->dots[i].Get()->GetColor().a > spinner->dots[best].Get()->GetColor().a) best = i;
        }
        return best;
    };
    const double step = static_cast<double>(spinner->period) / static_cast<double>(count);
    program.engine.Step(0.001);
    const std::size_t first = brightest();
    Platform::Engine::Time::SetTimeScale(0.0f);
    for (std::size_t k = 1; k <= count + 1; ++k) {
        program.engine.Step(step);
        EXPECT_EQ(brightest(), (first + k) % count) << "after " << k << " steps";
    }
    Platform::Engine::Time::SetTimeScale(1.0f);
    const float head = spinner->dots[brightest()].Get()->GetColor().a;
    const float tailEnd = spinner->dots[(brightest() + 1) % count].Get()->GetColor().a;
    EXPECT_GT(head, 0.9f);
    EXPECT_LT(tailEnd, 0.4f) << "the dot just ahead of the head was passed longest ago";
    EXPECT_GE(tailEnd, spinner->dimAlpha - 1e-4f) << "the ring still shows";
}

// The alpha of each dot by time, including the ends of a turn and a ring that never turns.
TEST(LoadingSpinnerAlpha, FallsFromTheHeadAlongTheTail) {
    const struct {
        double time;
        int index;
        float period;
        float alpha;
    } cases[] = {
        {0.0, 0, 1.2f, 1.0f},                            // the head
        {0.0, 11, 1.2f, 1.0f - 0.75f / 12.0f},           // one behind
        {0.0, 1, 1.2f, 1.0f - 0.75f * 11.0f / 12.0f},    // the far end of the tail
        {0.15, 1, 1.2f, 1.0f - 0.75f * 0.5f / 12.0f},    // the head halfway past the next dot
        {1.35, 1, 1.2f, 1.0f - 0.75f * 0.5f / 12.0f},    // a whole turn later, the same
        {-0.05, 11, 1.2f, 1.0f - 0.75f * 0.5f / 12.0f},  // before the clock's zero, still on the ring
        {5.0, 3, 0.0f, 1.0f - 0.75f * 9.0f / 12.0f},     // a zero period stands still
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LoadingSpinner::DotAlpha(c.time, c.index, 12, c.period, 0.25f), c.alpha, 1e-4f)
            << "time " << c.time << " dot " << c.index;
    }
    EXPECT_FLOAT_EQ(LoadingSpinner::DotAlpha(1.0, 0, 0, 1.2f, 0.25f), 1.0f) << "no dots: nothing to divide by";
}

}  // namespace
}  // namespace Game::Loading::Testing
