/*
 * Measures and wraps text with the font from the source tree, parses rich text markup, and then
 * checks labels that combine the two inside a canvas. Expected widths are themselves measured
 * through Width, so they follow the font's glyphs, while heights are plain numbers because a line
 * is as high as the font size. Text is decoded from UTF-8 first, and the ranges of lines, links
 * and spans count code points of the decoded text. The font may fail to load, so tests that
 * measure assert ShippedFont first.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/ContentSizeFitter.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RichText.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/Utf8.h"
#include "UiFixture.h"

namespace Platform::Ui::Testing {
namespace {

using Engine::Vector2;

// Loads the file on the first call and keeps the result for the whole run. The static also owns
// the font, so the raw pointers that get() hands to the layout stay valid after the returned
// shared_ptr is gone. The result is null when loading failed.
std::shared_ptr<const Font> ShippedFont() {
    static const FontLoadResult loaded =
        Font::LoadFromFile(Platform::Testing::SourceRoot() / "content/fonts/DejaVuSans.ttf");
    return loaded.Loaded;
}

// Sets no maximum width, and returns the width of the widest line without trailing spaces. Callers
// pass plain text: markup is not parsed here.
float Width(const std::string& text, float size = 20.0f) {
    TextSettings settings;
    settings.fontSize = size;
    return TextLayout::Layout(ShippedFont().get(), Utf8::Decode(text), settings).size.x;
}

TEST(Font, TheShippedFontLoadsAndBadFilesAreRefusedWithTheReason) {
    ASSERT_TRUE(ShippedFont()) << "content/fonts/DejaVuSans.ttf";
    EXPECT_TRUE(ShippedFont()->HasGlyph(U'é'));
    EXPECT_GT(ShippedFont()->GetAscent(20), 0.0f);
    EXPECT_LT(ShippedFont()->GetDescent(20), 0.0f);
    // The descent is negative, below the baseline, so subtracting it adds the two parts up to the
    // full size of 20.
    EXPECT_NEAR(ShippedFont()->GetAscent(20) - ShippedFont()->GetDescent(20), 20.0f, 1e-3)
        << "a size is the height from ascender to descender, as the window draws it";

    const FontLoadResult missing = Font::LoadFromFile("/nonexistent/None.ttf");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error.find("cannot be read"), std::string::npos) << missing.Error;
    // Sixty-four equal bytes are readable but no font, so this reaches the format check, where the
    // file above failed at reading. The given name is quoted in the message.
    const FontLoadResult garbage = Font::LoadFromMemory(std::vector<std::uint8_t>(64, 0x41), "Garbage");
    EXPECT_EQ(garbage.Error, "Cannot load the font 'Garbage': it is not a TrueType font");
    EXPECT_FALSE(Font::LoadFromMemory({}, "Empty").Ok());
}

TEST(TextMeasure, WidthsAddUpPerGlyphWithoutKerningAndScaleWithTheSize) {
    ASSERT_TRUE(ShippedFont());
    EXPECT_GT(Width("W"), Width("i"));
    // A and V are a pair that fonts commonly kern, so kerning would make the pair narrower than
    // the sum.
    EXPECT_FLOAT_EQ(Width("AV"), Width("A") + Width("V")) << "no kerning: the window draws none";
    EXPECT_NEAR(Width("Hello", 40.0f), 2.0f * Width("Hello", 20.0f), 1e-3);
    EXPECT_FLOAT_EQ(Width("Hello   "), Width("Hello")) << "trailing spaces do not count";
}

// The limit is given as a text and not in pixels, so a case says which words fit on a line
// whatever the font's glyph widths are.
struct WrapCase {
    const char* what;
    const char* text;
    const char* limitText;  // the limit is this text's width
    std::vector<std::string> lines;
};

TEST(TextMeasure, WrappingBreaksBetweenWordsThenInsideAWordThatIsTooLong) {
    ASSERT_TRUE(ShippedFont());
    const WrapCase cases[] = {
        {"fits", "Hello world", "Hello world", {"Hello world"}},
        {"one word moves down", "Hello world again", "Hello world", {"Hello world ", "again"}},
        {"each word on its line", "aa bb cc", "bb", {"aa ", "bb ", "cc"}},
        {"a word longer than a line breaks inside", "abcdefgh", "abcd", {"abcd", "efgh"}},
        {"line breaks are kept", "one\ntwo", "one two three", {"one", "two"}},
    };
    for (const auto& c : cases) {
        TextSettings settings;
        settings.fontSize = 20.0f;
        // The limit is itself a sum of glyph widths, and a line may match it exactly, hence the
        // small tolerance in the check of line.width below.
        settings.maxWidth = Width(c.limitText);
        const std::u32string text = Utf8::Decode(c.text);
        const TextLayoutResult layout = TextLayout::Layout(ShippedFont().get(), text, settings);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines) {
            // The range keeps the space at a break, as in \"Hello world \", though line.width
            // leaves it out; a line feed belongs to neither line. The cut is made before encoding
            // because begin and end count code points, not bytes.
            lines.push_back(Utf8::Encode(text.substr(line.begin, line.end - line.begin)));
            EXPECT_LE(line.width, settings.maxWidth + 0.01f) << c.what;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_FLOAT_EQ(layout.size.y, 20.0f * static_cast<float>(c.lines.size())) << c.what;
    }
}

TEST(RichTextMarkup, KnownTagsAreTakenOutLinksKeepTheirRangeAndOtherBracketsStay) {
    const RichText::Parsed parsed =
        RichText::Parse(Utf8::Decode("<b>Hi</b> <color=#FF0000>you</color><br><link=\"faq\">help</link> <3"));
    EXPECT_EQ(Utf8::Encode(parsed.plain), "Hi you\nhelp <3");
    ASSERT_EQ(parsed.links.size(), 1u);
    EXPECT_EQ(parsed.links[0].id, "faq");
    // The plain text begins with \"Hi you\", six characters, and the br tag adds a line feed at 6,
    // so \"help\" covers 7 up to but not including 11. The last \"<3\" is no tag and is kept as
    // text.
    EXPECT_EQ(parsed.links[0].begin, 7u);
    EXPECT_EQ(parsed.links[0].end, 11u);
}

TEST(RichTextMarkup, StylingSpansCoverThePlainRangeOfTheirTagsNestedOrUnclosed) {
    const RichText::Parsed parsed =
        RichText::Parse(Utf8::Decode("<B>a<color=\"#00FF00\">bc</b>d</color>x<sup>2</sup> <style=Title>t"));
    EXPECT_EQ(Utf8::Encode(parsed.plain), "abcdx2 t");
    struct Expected {
        const char* name;
        const char* value;
        std::size_t begin;
        std::size_t end;
    };
    // In \"abcdx2 t\" the b span ends after c while the colour runs on over d, so spans may
    // overlap without nesting. Names come out in lower case, values without quotes, the order is
    // that of the opening tags, and the unclosed style reaches the end of the text.
    const Expected expected[] = {
        {"b", "", 0, 3}, {"color", "#00FF00", 1, 4}, {"sup", "", 5, 6}, {"style", "Title", 7, 8}};
    ASSERT_EQ(parsed.spans.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(parsed.spans[i].name, expected[i].name) << i;
        EXPECT_EQ(parsed.spans[i].value, expected[i].value) << i;
        EXPECT_EQ(parsed.spans[i].begin, expected[i].begin) << i;
        EXPECT_EQ(parsed.spans[i].end, expected[i].end) << i;
    }
}

class Labels : public UiTest {
protected:
    // No test here gives its label a font, so this default is the one they measure with. The
    // UiTest part of the fixture is already built when this runs.
    Labels() { UIRuntime::Current().SetDefaultFont(ShippedFont()); }
};

TEST_F(Labels, PreferredWidthIsTheLongestLineAndPreferredHeightWrapsAtTheRectangleWidth) {
    ASSERT_TRUE(ShippedFont());
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Label", canvas.GetCanvasRect(), {0, 0}, {1000, 10});
    auto* label = rect.GetGameObject().AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("<b>Hello</b> world again");
    // Equal to the width of the text without its tags: the markup must not be measured.
    EXPECT_FLOAT_EQ(label->GetPreferredWidth(), Width("Hello world again"));
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(), 20.0f);
    // Narrowing the rectangle is enough to change the preferred height: \"again\" no longer fits
    // and makes a second line of 20.
    rect.SetSizeDelta({Width("Hello world"), 10});
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(), 40.0f) << "wrapped at the new width";
    const float widestWord = std::max({Width("Hello"), Width("world"), Width("again")});
    // The width passed in replaces the rectangle's own. No two words fit into the widest one,
    // which gives three lines of 20.
    EXPECT_EQ(label->GetPreferredValues(widestWord), Vector2(widestWord, 60.0f)) << "a word a line";
    // The rectangle is still narrow, so a single line's height shows that its width no longer
    // counts.
    label->SetEnableWordWrapping(false);
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(), 20.0f);
}

TEST_F(Labels, ALabelInALayoutGrowsTheFittedParentInTheFramesLayoutPass) {
    ASSERT_TRUE(ShippedFont());
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& box = MakeRect("Box", canvas.GetCanvasRect(), {0, 0}, {Width("Hello world"), 0});
    auto* layout = box.GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 5, 5});
    box.GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& text = UIObjects::Create("Text", box);
    auto* label = text.GetGameObject().AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("Hello");
    // The step runs the layout pass: one line of 20 plus 5 of padding above and below makes 30.
    // Setting a text only marks the layout, so the box keeps its old height until the next step.
    engine.Step();
    EXPECT_FLOAT_EQ(box.GetSize().y, 30.0f);
    label->SetText("Hello world again");
    EXPECT_FLOAT_EQ(box.GetSize().y, 30.0f) << "marked, not rebuilt yet";
    engine.Step();
    EXPECT_FLOAT_EQ(box.GetSize().y, 50.0f) << "two lines and the padding";
    // The layout group gives the label the full width of the box, and that width is what breaks
    // the longer text into two lines.
    EXPECT_FLOAT_EQ(text.GetSize().x, Width("Hello world"));
}

TEST_F(Labels, TheLinkUnderAPointIsFoundOnItsLine) {
    ASSERT_TRUE(ShippedFont());
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Label", canvas.GetCanvasRect(), {100, 100}, {400, 40});
    auto* label = rect.GetGameObject().AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("Read the <link=faq>FAQ</link>\nor <link=\"mail\">write</link>");
    // The label is 40 high from y = 100, so its first line lies at 120 to 140 and its second at
    // 100 to 120. Stepping 2 back from the end of \"Read the F\" lands inside the link's first
    // letter. The result is the link's index in the text, or -1 for none.
    const float faqX = 100 + Width("Read the F") - 2;  // inside the F
    EXPECT_EQ(label->FindIntersectingLink({faqX, 130}, nullptr), 0);
    EXPECT_EQ(label->FindIntersectingLink({faqX, 110}, nullptr), -1) << "the second line has no link there";
    EXPECT_EQ(label->FindIntersectingLink({100 + Width("or w") - 2, 110}, nullptr), 1);
    EXPECT_EQ(label->FindIntersectingLink({102, 130}, nullptr), -1);
}

}  // namespace
}  // namespace Platform::Ui::Testing
