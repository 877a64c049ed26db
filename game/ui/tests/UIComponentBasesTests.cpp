/*
 * Checks the small building blocks under the UI: text width bounds, a sprite sequence driven by
 * the clock, panels that store and paint a model, and helpers for switching objects and adding
 * components. Apart from the pure width calculation, the tests share a fixture with an engine on a
 * stepped clock and one loaded scene to put objects in. Small subclasses record the virtual calls,
 * so the tests can tell what was called, how often and with which model.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/UIRuntime.h"
#include "game/ui/ImageSequencer.h"
#include "game/ui/UIText.h"
#include "game/ui/api/UIComponent.h"
#include "game/ui/api/UIComponentExtension.h"
#include "game/ui/api/UIRefreshable.h"

namespace Game::UI {
namespace {

// An engine on a stepped clock with one loaded scene.
class UIBasesTest : public ::testing::Test {
protected:
    UIBasesTest() {
        // A scene is loaded by name, so an empty one is registered under it first; the tests fill
        // it.
        engine.Get().Scenes().RegisterScene("UI", [](Platform::Engine::Scene&) {});
        scene = &engine.Get().Scenes().LoadScene("UI");
        Platform::Ui::UIRuntime::Current().SetScreenSize({800.0f, 600.0f});
    }

    Platform::Testing::SteppedEngine engine;
    Platform::Engine::Scene* scene = nullptr;
};

// One call and its result. A bound of 0 or below counts as absent.
struct PreferredCase {
    float current;
    float min;
    float max;
    float expected;
};

TEST(UIText, PreferredValueClampsWithTheBoundsAboveZero) {
    // Order matters once min exceeds max. For 70 in [100, 50] the min check comes first and gives
    // 100; a max check first would give 50.
    const PreferredCase cases[] = {
        {20.0f, -1.0f, -1.0f, 20.0f},   // no bounds
        {20.0f, 50.0f, 100.0f, 50.0f},  // both bounds: clamped
        {70.0f, 50.0f, 100.0f, 70.0f},   {500.0f, 50.0f, 100.0f, 100.0f},
        {20.0f, 100.0f, 50.0f, 100.0f},                                 // min above max: below min gives min...
        {500.0f, 100.0f, 50.0f, 50.0f},                                 // ...above max gives max
        {70.0f, 100.0f, 50.0f, 100.0f},                                 // in between, min is checked first
        {500.0f, -1.0f, 300.0f, 300.0f},                                // only max: a cap
        {20.0f, -1.0f, 300.0f, 20.0f},   {20.0f, 40.0f, -1.0f, 40.0f},  // only min: a floor
        {20.0f, -1.0f, 0.0f, 20.0f},                                    // 0 is no bound
        {20.0f, 0.0f, -1.0f, 20.0f},
    };
    for (const PreferredCase& c : cases) {
        EXPECT_FLOAT_EQ(UIText::GetPreferredValue(c.current, c.min, c.max), c.expected)
            << c.current << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST_F(UIBasesTest, ATextMaxWidthLetsAFittedLabelGrowUpToItAndANewBoundIsLaidOutInTheSameFrame) {
    // A real font is needed, because the width under test comes from measured glyphs.
    const auto font =
        Platform::Ui::Font::LoadFromFile(Platform::Testing::SourceRoot() / "content/fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font.Loaded);
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(*scene, "Label");
    auto* text = rect.GetGameObject().AddComponent<UIText>();
    text->SetFont(font.Loaded);
    text->SetFontSize(20.0f);
    text->SetText("A sentence long enough to be wider than two hundred units");
    // Sets the rect's width to the text's preferred width, which is what the bounds act on.
    rect.GetGameObject().AddComponent<Platform::Ui::ContentSizeFitter>()->SetHorizontalFit(
        Platform::Ui::ContentSizeFitter::FitMode::PreferredSize);
    engine.Step();
    const float natural = rect.GetRect().width;
    // If the text weren't wider than 200, the cap below would have nothing to cut.
    ASSERT_GT(natural, 200.0f);

    text->SetTextMaxWidth(200.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(rect.GetRect().width, 200.0f);
    EXPECT_FLOAT_EQ(text->TextMaxWidth(), 200.0f);
    // The cap of 200 is still set. If natural were 560, min would be 610: 560 is below it, so 610
    // wins over the cap.
    text->SetTextMinWidth(natural + 50.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(rect.GetRect().width, natural + 50.0f) << "min above max: the text is below min";
}

// Shows which frame a sequencer is at through the sprite names "0".."n-1".
class SequencerTest : public UIBasesTest {
protected:
    // A frameCount of 0 gives a sequencer with a target but no frames.
    ImageSequencer& MakeSequencer(int frameRate, int frameCount) {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(*scene, "Sequencer");
        auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
        auto* sequencer = rect.GetGameObject().AddComponent<ImageSequencer>();
        auto config = std::make_shared<Game::Startup::ImageSequencerConfig>();
        config->FrameRate = frameRate;
        sequencer->config = config;
        for (int index = 0; index < frameCount; ++index) {
            auto sprite = Platform::Ui::Sprite::Create(texture);
            sprite->SetName(std::to_string(index));
            sequencer->frames.push_back(sprite);
        }
        sequencer->target = image;
        return *sequencer;
    }
    static std::string Frame(const ImageSequencer& sequencer) {
        const auto& sprite = sequencer.target.Get()->GetSprite();
        return sprite ? sprite->GetName() : "none";
    }

    // One pixel shared by all sprites will do, since frames are told apart by name, not by
    // picture.
    std::shared_ptr<const Platform::Ui::Texture2D> texture =
        std::make_shared<Platform::Ui::Texture2D>("Pixel", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
};

TEST_F(SequencerTest, TheFrameFollowsTheClockAlone) {
    // The frame is game time times frame rate, modulo the frame count: 3.0 s at 12 per second is
    // 36, and 36 mod 8 is 4. A quarter second is exact in binary, so no rounding can drop 36 to
    // 35.
    ImageSequencer& first = MakeSequencer(12, 8);
    // 12 frames of a quarter second: the game time is 3.0 s exactly in the last one.
    engine.Steps(12, 0.25);
    EXPECT_EQ(Frame(first), "4") << "36 mod 8";

    ImageSequencer& late = MakeSequencer(12, 8);
    engine.Steps(2, 0.25);
    EXPECT_EQ(Frame(late), Frame(first)) << "a sequencer made later shows the same frame";
    EXPECT_EQ(Frame(first), "2") << "3.5 s: 42 mod 8";

    first.SetEnabled(false);
    // The clock runs on to 4.25 s while the sequencer is off. Had it counted its own time, the
    // next step would end at 3.75 s, 45 mod 8, which is frame 5.
    engine.Steps(3, 0.25);
    EXPECT_EQ(Frame(first), "2") << "switched off, it stands";
    first.SetEnabled(true);
    engine.Step(0.25);
    EXPECT_EQ(Frame(first), "6") << "switched on, it resumes where the clock is: 4.5 s, 54 mod 8";
}

TEST_F(SequencerTest, AnEmptyFrameListKeepsTheCurrentSprite) {
    // An empty list has no index to show, and a modulo by 0 has no result, so the target has to be
    // left alone.
    ImageSequencer& sequencer = MakeSequencer(12, 0);
    auto kept = Platform::Ui::Sprite::Create(texture);
    kept->SetName("kept");
    sequencer.target.Get()->SetSprite(kept);
    engine.Steps(5, 0.25);
    EXPECT_EQ(Frame(sequencer), "kept");
}

// A panel that paints its model into a trace.
class TracePanel final : public UIPanel<std::string> {
public:
    std::vector<std::string> painted;

protected:
    void OnRefresh(const std::string& info) override { painted.push_back(info); }
};

// A panel that keeps only upper-case models but paints every one it is given.
class FilteringPanel final : public UIPanel<std::string> {
public:
    std::vector<std::string> painted;

protected:
    void SetInfo(const std::string& info) override {
        // Calling the base is what stores the model; a lower-case or empty one returns without it
        // and the old one stays. The cast is needed because isupper is undefined for negative char
        // values.
        if (!info.empty() && std::isupper(static_cast<unsigned char>(info[0]))) UIPanel::SetInfo(info);
    }
    void OnRefresh(const std::string& info) override { painted.push_back(info); }
};

TEST_F(UIBasesTest, RefreshKeepsTheModelThenPaintsItThroughTheVirtualSlots) {
    auto* panel = scene->CreateGameObject("Panel").AddComponent<TracePanel>();
    EXPECT_EQ(panel->Info(), "");
    panel->Refresh("first");
    panel->Refresh("second");
    EXPECT_EQ(panel->Info(), "second");
    EXPECT_EQ(panel->painted, (std::vector<std::string>{"first", "second"}));

    auto* filtering = scene->CreateGameObject("Filtering").AddComponent<FilteringPanel>();
    filtering->Refresh("Kept");
    filtering->Refresh("dropped");
    EXPECT_EQ(filtering->Info(), "Kept") << "a subclass may intercept the store";
    // "dropped" is painted though not stored, so OnRefresh receives the argument of Refresh and
    // not the kept model.
    EXPECT_EQ(filtering->painted, (std::vector<std::string>{"Kept", "dropped"}));
}

// Counts its enable call-backs.
class EnableCounter final : public UIComponent {
public:
    int enabled = 0;
    int disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

TEST_F(UIBasesTest, ToggleActiveSwitchesTheObjectOnlyWhenItsFlagDiffers) {
    Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create(*scene, "Component");
    auto* component = rect.GetGameObject().AddComponent<EnableCounter>();
    EXPECT_EQ(component->RectTransform(), &rect);
    // Adding a component to an active object enables it at once, so counting starts at 1.
    ASSERT_EQ(component->enabled, 1);
    component->ToggleActive(true);
    EXPECT_EQ(component->enabled, 1);
    component->ToggleActive(false);
    // The second call finds the object already off and causes no further OnDisable.
    component->ToggleActive(false);
    EXPECT_EQ(component->disabled, 1);
    EXPECT_FALSE(rect.GetGameObject().IsActiveSelf());
    component->ToggleActive(true);
    EXPECT_EQ(component->enabled, 2);
    // A plain object has no RectTransform, and the accessor answers null.
    EXPECT_EQ(scene->CreateGameObject("Plain").AddComponent<EnableCounter>()->RectTransform(), nullptr);
}

TEST_F(UIBasesTest, RequireComponentAddsAtMostOne) {
    Platform::Engine::GameObject& object = scene->CreateGameObject("Object");
    auto* counter = object.AddComponent<EnableCounter>();
    auto* first = UIComponentExtension::RequireComponent<Platform::Ui::Image>(*counter);
    // Asks through the object where the line above asked through a component; both reach the same
    // Image, added by the first call.
    auto* second = UIComponentExtension::RequireComponent<Platform::Ui::Image>(object);
    EXPECT_EQ(first, second);
    EXPECT_EQ(object.GetComponents<Platform::Ui::Image>().size(), 1u);
    // A component that was there before is found and returned, not added again.
    EXPECT_EQ(UIComponentExtension::RequireComponent<EnableCounter>(object), counter);
}

}  // namespace
}  // namespace Game::UI
