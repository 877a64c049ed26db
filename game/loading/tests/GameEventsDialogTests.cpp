/*
 * Checks how the error dialog turns a published load error into a title, a text, a set of buttons
 * and a retry. The fixture connects a GameEventsDialog to a message box, and each test publishes
 * game states through the program and reads the box back. A press on the yes button ends up in
 * gameManager->retries, where the recorded flag tells whether a total restart was asked for.
 * Signing out and a later game state are covered as the ways the box closes without a retry.
 */
#include <string>

#include "Platform/Ui/RichText.h"
#include "Platform/Ui/Utf8.h"
#include "game/loading/GameEventsDialog.h"
#include "game/loading/api/testing/PreGameFixture.h"

namespace Game::Loading::Testing {
namespace {

using Game::Startup::GameLoadErrorEventArgs;

// The error dialog with its own message box on the canvas.
class ErrorDialog : public PreGameTest {
protected:
    // The box is built and injected first and handed to the events component before that
    // component's own injection, so the dialog handle is already set when its dependencies arrive.
    ErrorDialog() {
        box = &UI::Testing::BuildDialog(*program.canvasRect, animation, yesLook, noLook);
        pregame->InjectGameObject(box->GetGameObject());
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Game events");
        auto* events = object.AddComponent<GameEventsDialog>();
        events->dialog = box;
        pregame->InjectGameObject(object);
    }
    void Error(const std::string& message, int code) {
        program.PublishGameState(std::make_shared<GameLoadErrorEventArgs>(message, code));
    }
    bool Open() const { return box->popup.Get()->IsVisible(); }
    // Reads the button's own active flag, so the answer does not depend on whether the box itself
    // is showing.
    bool HasReload() const { return box->btnYes.Button.Get()->GetGameObject().IsActiveSelf(); }

    UI::UIDialog* box = nullptr;
};

// One row of the table: an error code and a session state, then the expected title, reload button
// and retry flag. Where reload is false no retry can be pressed, so totalRestart is not compared.
struct ErrorCase {
    int code;
    bool expired;
    const char* title;
    bool reload;
    bool totalRestart;
};

// Code 1001 is the one row pair where the session decides: a valid session retries with false, an
// expired one with true. Codes 1002, 1008 and 1011 expect true either way, and 1004 offers no
// button at all.
TEST_F(ErrorDialog, TitleButtonAndRestartFollowTheCodeAndTheSession) {
    const ErrorCase cases[] = {
        {1001, false, "Failed to load", true, false}, {1001, true, "Failed to load", true, true},
        {1002, false, "Failed to load", true, true},  {1002, true, "Failed to load", true, true},
        {1004, false, "Blocked", false, false},       {1004, true, "Blocked", false, false},
        {1008, false, "Failed to load", true, true},  {1008, true, "Failed to load", true, true},
        {1011, false, "Failed to load", true, true},  {1011, true, "Failed to load", true, true},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.expired ? " expired" : " valid"));
        mainAuth->Expired = c.expired;
        // The manager is shared by all rows, so an entry left from the previous row would break
        // the comparison with a single flag.
        gameManager->retries.clear();
        Error("Something failed", c.code);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Text(box->txtTitle), c.title);
        EXPECT_EQ(Text(box->txtContent),
                  "Something failed\n\nError Code: <color=red>" + std::to_string(c.code) + "</color>");
        EXPECT_EQ(HasReload(), c.reload);
        EXPECT_FALSE(box->btnNo.Button.Get()->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(box->btnClose.Get()->GetGameObject().IsActiveSelf());
        if (c.reload) {
            Press(box->btnYes.Button);
            EXPECT_EQ(gameManager->retries, std::vector<bool>{c.totalRestart});
        } else {
            PublishAuth(Game::Auth::GameAuthState::SignedOut);
            EXPECT_FALSE(Open()) << "logging out closes the blocked-student dialog at once";
            EXPECT_TRUE(gameManager->retries.empty());
        }
        Settle();
    }
}

// Both errors arrive before any press. If the first one's answer were still attached, the first
// press would record two retries instead of one, and the second press shows that an answer is used
// up once given.
TEST_F(ErrorDialog, ASecondErrorReplacesTheTextAndOneYesRetriesOnce) {
    Error("first", 1001);
    Error("second", 1008);
    EXPECT_NE(Text(box->txtContent).find("second"), std::string::npos);
    Press(box->btnYes.Button);
    EXPECT_EQ(gameManager->retries, std::vector<bool>{true});
    Press(box->btnYes.Button);
    EXPECT_EQ(gameManager->retries.size(), 1u);
}

// The message carries a closed tag pair and an unclosed tag, so both forms have to survive as
// plain characters.
TEST_F(ErrorDialog, AnyOtherGameStateClosesItAndAnOutsideMessageCannotBringTags) {
    Error("<color=green>Server</color> said <b>no", 1001);
    // Parsing strips whatever counts as markup. The red tag around the code disappears while the
    // message's own tags remain, which shows that only the dialog's tag took effect.
    const auto plain = Platform::Ui::Utf8::Encode(
        Platform::Ui::RichText::Parse(Platform::Ui::Utf8::Decode(Text(box->txtContent))).plain);
    EXPECT_EQ(plain, "<color=green>Server</color> said <b>no\n\nError Code: 1001");
    program.PublishGameState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student"));
    EXPECT_FALSE(Open());
    // With no animation running, the box has closed at once and is not partway through a fade.
    EXPECT_FALSE(box->popup.Get()->IsAnimating());
    EXPECT_TRUE(gameManager->retries.empty());
}

}  // namespace
}  // namespace Game::Loading::Testing
