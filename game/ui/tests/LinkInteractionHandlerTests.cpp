/*
 * Checks that a click or a moving pointer over tagged text finds the right link and leads to the
 * right address or cursor. A label holds four one-letter links, and the handler on the same object
 * maps link ids to addresses. Positions are not fixed numbers: they are measured with the same
 * font and size as the label, so the tests hit the letters wherever the layout puts them.
 * Recording services keep the opened addresses and the cursors requested.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/TextLayout.h"
#include "Platform/Ui/UIObjects.h"
#include "Platform/Ui/Utf8.h"
#include "game/startup/api/testing/RecordingUrlService.h"
#include "game/ui/Forms/LinkInteractionHandler.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::UI {
namespace {

using Platform::Ui::Font;
using Platform::Ui::PointerEventData;

// The static local loads the font once, on the first call, and later calls share it. Tests assert
// the result before they rely on measured positions.
std::shared_ptr<const Font> ShippedFont() {
    static const Platform::Ui::FontLoadResult loaded =
        Font::LoadFromFile(Platform::Testing::SourceRoot() / "content/fonts/DejaVuSans.ttf");
    return loaded.Loaded;
}

// The size of 20 has to match the label's font size in the fixture; otherwise the measured
// positions drift away from the letters.
float Width(const std::string& text) {
    Platform::Ui::TextSettings settings;
    settings.fontSize = 20.0f;
    return Platform::Ui::TextLayout::Layout(ShippedFont().get(), Platform::Ui::Utf8::Decode(text), settings).size.x;
}

using Game::Startup::Testing::RecordingUrlService;

// A null cursor is noted as "default", so the list also shows when the handler asks for the
// ordinary cursor.
class RecordingCursors final : public Game::Input::IGameCursorManager {
public:
    bool TrySetCursor(std::shared_ptr<const Game::Startup::CursorConfigMetadata> cursor) override {
        shown.push_back(cursor ? cursor->Texture : "default");
        return true;
    }
    std::vector<std::string> shown;
};

// One line at the bottom left of the screen: a link with an entry, one whose id has no
// entry, one whose entry has no address, and one with a blank id, one letter each.
class LinkInteractionHandlerTest : public ::testing::Test {
protected:
    LinkInteractionHandlerTest() {
        Platform::Ui::RectTransform& rect = Platform::Ui::UIObjects::Create("Text", *program.canvasRect);
        // Anchors and pivot at zero put the corner of the text at the corner of the screen, so a
        // width measured from the start of the line is also a screen x.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({400, 40});
        label = rect.GetGameObject().AddComponent<Platform::Ui::Label>();
        label->SetFont(ShippedFont());
        label->SetFontSize(20);
        label->SetText("<link=terms>T</link><link=other>U</link><link=empty>E</link><link=\" \">B</link>");
        handler = rect.GetGameObject().AddComponent<LinkInteractionHandler>();
        // The id "terms" appears twice to show that the first entry wins, "empty" has a blank
        // address, and "other" has no entry.
        handler->links = {{"terms", "https://example.org/terms"}, {"empty", " "}, {"terms", "https://example.org/2"}};
        auto config = std::make_shared<Game::Startup::CursorConfig>();
        config->LinksHoverCursor = std::make_shared<Game::Startup::CursorConfigMetadata>();
        config->LinksHoverCursor->Texture = "link";
        handler->Construct(config, cursors, urls);
    }
    // The middle of the n-th letter, on the line.
    static Platform::Engine::Vector2 Letter(int n) {
        // These letters must match the label's text in order. For n = 1 the left edge is the width
        // of "T" and the right edge that of "TU", so their mean lies in the middle of U.
        const std::string text = "TUEB";
        const float left = Width(text.substr(0, static_cast<std::size_t>(n)));
        const float right = Width(text.substr(0, static_cast<std::size_t>(n) + 1));
        return {(left + right) / 2.0f, 30.0f};
    }
    // Calls the handler directly, without the input module; the position is all the event data
    // carries.
    void ClickAt(int letter) {
        PointerEventData data(nullptr);
        data.position = Letter(letter);
        handler->OnPointerClick(data);
    }

    Game::UI::Testing::PresentationProgram program;
    std::shared_ptr<RecordingUrlService> urls = std::make_shared<RecordingUrlService>();
    std::shared_ptr<RecordingCursors> cursors = std::make_shared<RecordingCursors>();
    Platform::Ui::Label* label = nullptr;
    LinkInteractionHandler* handler = nullptr;
};

TEST_F(LinkInteractionHandlerTest, OpensOnlyALinkWhoseIdHasAnEntryWithAnAddress) {
    ASSERT_TRUE(ShippedFont());
    ASSERT_TRUE(handler->GetIntersectingLinkInfo(Letter(0)).has_value());
    EXPECT_EQ(handler->GetIntersectingLinkInfo(Letter(0))->url, "https://example.org/terms") << "the first entry";
    for (int letter : {1, 2, 3}) ClickAt(letter);
    EXPECT_TRUE(urls->Opened.empty()) << "unknown id, blank address, blank id";
    ClickAt(0);
    EXPECT_EQ(urls->Opened, std::vector<std::string>{"https://example.org/terms"});
    // x = 300 is still inside the 400 wide text area but far to the right of four letters of size
    // 20.
    EXPECT_FALSE(handler->GetIntersectingLinkInfo({300.0f, 30.0f}).has_value()) << "no letter there";
}

TEST_F(LinkInteractionHandlerTest, ThePointerMovingOverALinkWithAnEntryShowsTheLinkCursorAndNoOtherDoes) {
    ASSERT_TRUE(ShippedFont());
    // Starts on letters without a usable entry, passes over the good link and leaves it again, so
    // both changes of cursor are seen. Each move gets its own engine step.
    for (int letter : {1, 2, 0, 3}) {
        program.inputModule->PointerMoved(1, Letter(letter));
        program.engine.Step();
    }
    EXPECT_EQ(cursors->shown, (std::vector<std::string>{"default", "default", "link", "default"}));
    // The pointer ends on the letter with the blank id, still within the text area, so being
    // inside means being over a link with an entry.
    EXPECT_FALSE(handler->IsPointerInside());
}

}  // namespace
}  // namespace Game::UI
