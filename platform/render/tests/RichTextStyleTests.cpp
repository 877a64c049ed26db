/*
 * Checks how colour names and hex codes are parsed and how markup tags become one style per
 * visible character. The colour cases call ParseColor directly; the others send markup through
 * StylesOf, which parses it and reads the styles, and then look at the result by character index.
 */
#include "Platform/Render/RichTextStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Platform::Render {
namespace {

// The tolerance is finer than one 8-bit colour step (1/255 is about 0.0039), so a channel that is
// off by one step fails.
bool Near(Engine::Color a, Engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
           std::fabs(a.a - b.a) < 1e-3f;
}

// Widens the markup byte by byte, so it must be plain ASCII: a UTF-8 sequence would turn into
// several code points.
std::vector<GlyphStyle> StylesOf(const char* markup) {
    const std::string text(markup);
    return RichTextStyle::Read(Ui::RichText::Parse(std::u32string(text.begin(), text.end())));
}

struct ColorCase {
    const char* text;
    bool ok;
    Engine::Color color;
};

TEST(RichTextStyle, ColoursAreReadInEveryFormTheTextsUseAndAnythingElseIsRefused) {
    // A short form doubles each digit (F becomes FF), and a fourth pair is the alpha: 80 is 128 /
    // 255. Refused are a wrong number of digits, digits outside hex, an empty text and an unknown
    // name.
    const ColorCase cases[] = {
        {"#F00", true, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"#00ff00", true, {0.0f, 1.0f, 0.0f, 1.0f}},
        {"#0000FF80", true, {0.0f, 0.0f, 1.0f, 128.0f / 255.0f}},
        {"Red", true, Engine::Color::Red()},
        {"grey", true, Engine::Color::Gray()},
        {"#", false, {}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"#123456789", false, {}},
        {"", false, {}},
        {"crimson", false, {}},
    };
    for (const auto& c : cases) {
        // Starts from a known colour so that a refused text can be shown to leave the output as it
        // was.
        Engine::Color color = Engine::Color::Black();
        EXPECT_EQ(RichTextStyle::ParseColor(c.text, color), c.ok) << c.text;
        if (c.ok) EXPECT_TRUE(Near(color, c.color)) << c.text;
        else EXPECT_TRUE(Near(color, Engine::Color::Black())) << c.text << " changed the colour it was refused for";
    }
}

TEST(RichTextStyle, EachCodePointTakesTheStyleOfTheTagsAroundIt) {
    // The tags take no place in the result: six letters give six styles, with `f` at index 5 back
    // to no colour after the closing tag.
    const auto styles = StylesOf("a<b>b</b><sup>c</sup><style=Title>d</style><color=#00FF00>e</color>f");
    ASSERT_EQ(styles.size(), 6u);
    EXPECT_FALSE(styles[0].bold);
    EXPECT_FALSE(styles[0].hasColor);
    EXPECT_FLOAT_EQ(styles[0].sizeScale, 1.0f);
    EXPECT_TRUE(styles[1].bold);
    EXPECT_TRUE(styles[2].superscript);
    EXPECT_LT(styles[2].sizeScale, 1.0f);
    EXPECT_TRUE(styles[3].bold);
    EXPECT_GT(styles[3].sizeScale, 1.0f);
    EXPECT_TRUE(styles[4].hasColor);
    EXPECT_TRUE(Near(styles[4].color, {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(styles[5].hasColor);
}

TEST(RichTextStyle, LinksTakeTheLinkColourUnlessAColourTagSaysOtherwise) {
    // A link tag and the Link style give the same colour, while the colour tag nested inside the
    // second link wins over it.
    const auto styles = StylesOf("<link=a>x</link><link=b><color=red>y</color></link><style=Link>z</style>");
    ASSERT_EQ(styles.size(), 3u);
    EXPECT_TRUE(Near(styles[0].color, RichTextStyle::LinkColor));
    EXPECT_TRUE(Near(styles[1].color, Engine::Color::Red()));
    EXPECT_TRUE(Near(styles[2].color, RichTextStyle::LinkColor));
}

// Nested tags: the inner colour wins inside, sizes multiply, an outer bold stays.
TEST(RichTextStyle, NestedTagsCombine) {
    const auto styles = StylesOf("<b><color=red>a<color=blue>b</color></color><sup><sup>c</sup></sup></b>");
    ASSERT_EQ(styles.size(), 3u);
    EXPECT_TRUE(Near(styles[0].color, Engine::Color::Red()));
    EXPECT_TRUE(Near(styles[1].color, Engine::Color::Blue()));
    EXPECT_TRUE(styles[2].bold);
    // One superscript scales by 0.6, so two nested ones give 0.6 * 0.6 = 0.36.
    EXPECT_NEAR(styles[2].sizeScale, 0.36f, 1e-4f);
}

// The tag itself still disappears from the text, which leaves the single letter `a` with the
// default style.
TEST(RichTextStyle, UnknownColoursAndStylesLeaveTheTextAsItIs) {
    for (const char* markup : {"<color=nope>a</color>", "<style=Nope>a</style>", "<color=#12>a</color>"}) {
        const auto styles = StylesOf(markup);
        ASSERT_EQ(styles.size(), 1u) << markup;
        EXPECT_FALSE(styles[0].hasColor) << markup;
        EXPECT_FALSE(styles[0].bold) << markup;
        EXPECT_FLOAT_EQ(styles[0].sizeScale, 1.0f) << markup;
    }
}

}  // namespace
}  // namespace Platform::Render
