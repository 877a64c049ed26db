/*
 * Checks a legend of tooltip rows, some with a graphic whose alpha pulses. The fixture builds two
 * rows by hand but leaves them unbound, so a test first calls Construct with a recording tooltip
 * and then sends pointer events or steps the engine. Pointer calls end up as strings in the
 * recorder, while stepped time moves the glow's alpha. The last test builds the shipped legend
 * instead of using the fixture's rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Services/BlocksLegends.h"
#include "game/ui/Services/BlocksLegendsContent.h"
#include "game/ui/api/testing/PresentationProgram.h"
#include "game/ui/api/testing/RecordingTooltip.h"

namespace Game::UI::Testing {
namespace {

class Legends : public ::testing::Test {
protected:
    // Twenty steps make a second, so five steps are half of the glow's 0.5 s way up.
    static constexpr double Frame = 0.05;

    Legends() {
        Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("Legends", *program.canvasRect);
        legends = root.GetGameObject().AddComponent<BlocksLegends>();
        learned = AddRow(root, "Learned");
        recommended = AddRow(root, "Recommended");
        glow = Platform::Ui::UIObjects::Create("Glow", root).GetGameObject().AddComponent<Platform::Ui::Image>();
        // Starts at alpha 0, the bottom of the pulse, so the expected values can be counted from
        // there.
        glow->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        // An empty graphic gives this row a tip but no pulse.
        legends->legends.push_back({learned, "Learned: you know it.", {}, 1.0f, Platform::Tween::Ease::Linear});
        legends->legends.push_back({recommended, "Study this next.", glow, 0.5f, Platform::Tween::Ease::Linear});
    }
    UITooltipListener* AddRow(Platform::Ui::RectTransform& root, const char* name) {
        return Platform::Ui::UIObjects::Create(name, root).GetGameObject().AddComponent<UITooltipListener>();
    }
    float GlowAlpha() const { return glow->GetColor().a; }

    // Declared first because the constructor builds on its canvas; it is also destroyed last,
    // after the members below.
    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<RecordingTooltip> tooltip = std::make_shared<RecordingTooltip>();
    BlocksLegends* legends = nullptr;
    UITooltipListener* learned = nullptr;
    UITooltipListener* recommended = nullptr;
    Platform::Ui::Image* glow = nullptr;
    Platform::Ui::PointerEventData pointer;
};

TEST_F(Legends, EachRowShowsItsTipAsPlainTextReadWhenHovered) {
    legends->Construct(tooltip);
    learned->OnPointerEnter(pointer);
    learned->OnPointerExit(pointer);
    EXPECT_EQ(tooltip->Take(), (std::vector<std::string>{"content Learned: you know it. plain", "shown", "hidden"}));

    // Changing the tip after Construct shows that the row looks it up on hover and holds no copy
    // from binding time.
    legends->legends[1].tip = "A tip changed later";
    recommended->OnPointerEnter(pointer);
    EXPECT_EQ(tooltip->Take(), (std::vector<std::string>{"content A tip changed later plain", "shown"}));
}

TEST_F(Legends, AGlowPulsesItsAlphaToOneAndBackForGood) {
    legends->Construct(tooltip);
    EXPECT_EQ(legends->GlowCount(), 1u) << "only the legend with a graphic glows";
    program.engine.Steps(5, Frame);  // 0.25 s: halfway up
    EXPECT_NEAR(GlowAlpha(), 0.5f, 0.02f);
    program.engine.Steps(5, Frame);
    EXPECT_NEAR(GlowAlpha(), 1.0f, 0.02f);
    program.engine.Steps(5, Frame);  // and back down
    EXPECT_NEAR(GlowAlpha(), 0.5f, 0.02f);
    program.engine.Steps(45, Frame);  // three seconds: six ways, back at the bottom
    EXPECT_NEAR(GlowAlpha(), 0.0f, 0.02f);
    EXPECT_EQ(legends->GlowCount(), 1u);
}

// Injected twice, the legend binds again and restarts its pulse; the old one is killed,
// so two tweens never fight over one alpha.
TEST_F(Legends, ConstructedAgainItKeepsOnePulsePerGraphic) {
    legends->Construct(tooltip);
    program.engine.Steps(5, Frame);
    auto other = std::make_shared<RecordingTooltip>();
    // Binds again while the first pulse is 0.25 s into its way up, so there is a running tween to
    // be killed.
    legends->Construct(other);
    EXPECT_EQ(legends->GlowCount(), 1u);
    EXPECT_EQ(program.tweens.ActiveCount(), 1);
    learned->OnPointerEnter(pointer);
    EXPECT_TRUE(tooltip->Take().empty());
    EXPECT_EQ(other->Take().size(), 2u) << "the newer tooltip is the one fed";

    Platform::Engine::GameObject::Destroy(glow->GetGameObject());
    // The steps give the engine time to carry out the destruction before the count is read.
    program.engine.Steps(2, Frame);
    EXPECT_EQ(legends->GlowCount(), 0u) << "the pulse dies with its graphic";
}

// The shipped legend: five rows, each hovered for its own tip, and one halo.
TEST_F(Legends, TheShippedLegendHasARowPerBlockLookAndOneHalo) {
    BlocksLegends& shipped = BlocksLegendsContent::BuildBlocksLegends(*program.canvasRect);
    ASSERT_EQ(shipped.legends.size(), 5u);
    shipped.Construct(tooltip);
    EXPECT_EQ(shipped.GlowCount(), 1u);
    std::vector<std::string> tips;
    for (const BlocksLegends::LegendDescriptor& legend : shipped.legends) {
        ASSERT_NE(legend.tooltipListener.Get(), nullptr);
        legend.tooltipListener.Get()->OnPointerEnter(pointer);
        const auto calls = tooltip->Take();
        ASSERT_EQ(calls.size(), 2u);
        // The first call carries the content; the second is the tooltip being shown.
        tips.push_back(calls[0]);
    }
    EXPECT_EQ(tips.front(), "content Learned: you have shown you know this standard. plain");
    EXPECT_EQ(tips.back(), "content Recommended next step: the block to study next. plain");
}

}  // namespace
}  // namespace Game::UI::Testing
