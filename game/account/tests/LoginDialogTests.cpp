/*
 * Checks how the login dialog fills its form from the device's store, masks and reveals the
 * password, and follows the sign-in state. Each test puts the details in the store with Remember,
 * builds the screens, announces SignedOut, and only then reads or changes the controls through the
 * fixture's accessors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Toggle.h"
#include "game/account/tests/AuthScreensFixture.h"

namespace Game::Account::Testing {
namespace {

using Game::Auth::GameAuthState;
using Game::Auth::SignInHistoryMode;
using ContentType = Platform::Ui::InputField::ContentType;

class LoginDialogTest : public AuthScreensTest {
protected:
    // Set in the constructor, so the history is in the store before a test body calls Build.
    LoginDialogTest() { store->SetSignInHistory(SignInHistoryMode::LoggedIn); }

    // The email and password are stored even when the flag is off. Empty fields in that case are
    // therefore due to the flag and not to missing details.
    void Remember(bool rememberMe) {
        store->SetRememberMe(rememberMe);
        store->SetEmail("ada.student@example.org");
        store->SetPassword("Tower-Blocks-42");
    }
    Game::UI::ExtendedInputField& Email() {
        return Part<Game::UI::ExtendedInputField>(*screens.Login, "EmailInputField");
    }
    Game::UI::ExtendedInputField& Password() {
        return Part<Game::UI::ExtendedInputField>(*screens.Login, "PasswordInputField");
    }
    Platform::Ui::Toggle& RememberMe() { return Part<Platform::Ui::Toggle>(*screens.Login, "RememberMeToggle"); }
    Platform::Ui::Toggle& Reveal() { return Part<Platform::Ui::Toggle>(*screens.Login, "RevealPasswordToggle"); }
    // What the password field draws.
    std::string Drawn() { return Password().GetTextComponent()->GetText(); }
};

TEST_F(LoginDialogTest, RememberMeOnFillsTheFieldsFromTheDeviceAndTheFormMaySubmit) {
    Remember(true);
    Build();
    Announce(GameAuthState::SignedOut);
    EXPECT_EQ(Email().GetText(), "ada.student@example.org");
    EXPECT_EQ(Password().GetText(), "Tower-Blocks-42");
    // "Tower-Blocks-42" has 15 characters and one star is drawn for each. GetText still returns
    // the real password, so masking concerns only what is drawn.
    EXPECT_EQ(Drawn(), std::string(15, '*')) << "the remembered password is masked";
    EXPECT_TRUE(RememberMe().GetIsOn());
    EXPECT_TRUE(Interactable(*screens.Login, "LoginButton"));
    EXPECT_EQ(Status(*screens.Login), "");
}

TEST_F(LoginDialogTest, RememberMeOffLeavesTheFieldsEmptyAndAChangeIsWrittenAtOnce) {
    Remember(false);
    Build();
    Announce(GameAuthState::SignedOut);
    EXPECT_EQ(Email().GetText(), "");
    EXPECT_EQ(Password().GetText(), "");
    EXPECT_FALSE(RememberMe().GetIsOn());
    EXPECT_FALSE(Interactable(*screens.Login, "LoginButton"));

    // The store must follow the toggle itself, in both directions. The check at the end that no
    // password login took place shows that the write does not wait for one.
    RememberMe().SetIsOn(true);
    EXPECT_TRUE(store->RememberMe()) << "before any login";
    RememberMe().SetIsOn(false);
    EXPECT_FALSE(store->RememberMe());
    EXPECT_TRUE(mainAuth->PasswordLogins.empty());
}

// A remembered password is never shown in the clear: revealing empties the field for
// typing while the password stays stored; only what is typed since shows.
TEST_F(LoginDialogTest, TheRevealToggleShowsOnlyTextTypedSinceTheFieldWasFilled) {
    Remember(true);
    Build();
    Announce(GameAuthState::SignedOut);
    ASSERT_TRUE(screens.Login->HoldsRememberedPassword());
    Reveal().SetIsOn(true);
    EXPECT_EQ(Password().GetText(), "");
    EXPECT_EQ(Drawn(), "");
    EXPECT_EQ(store->Password(), std::optional<std::string>("Tower-Blocks-42")) << "the stored password stays";
    // Emptying the field also takes away the right to submit, although the store still holds a
    // password.
    EXPECT_FALSE(Interactable(*screens.Login, "LoginButton"));

    Password().SetText("typed-now");
    EXPECT_EQ(Drawn(), "typed-now");
    // The text was typed while the toggle was on, so hiding and revealing only switches the
    // drawing: nine stars, then "typed-now" again. It is not emptied a second time.
    Reveal().SetIsOn(false);
    EXPECT_EQ(Drawn(), std::string(9, '*'));
    Reveal().SetIsOn(true);
    EXPECT_EQ(Password().GetText(), "typed-now") << "typed text is the student's own: it stays";
    EXPECT_EQ(Drawn(), "typed-now");
}

TEST_F(LoginDialogTest, AnEditedRememberedPasswordCountsAsTyped) {
    Remember(true);
    Build();
    Announce(GameAuthState::SignedOut);
    // A single edit ends the remembered state, so revealing afterwards keeps the text and shows
    // it, where an untouched remembered password would be emptied.
    Password().SetText("Tower-Blocks-4");  // one character taken away
    EXPECT_FALSE(screens.Login->HoldsRememberedPassword());
    Reveal().SetIsOn(true);
    EXPECT_EQ(Drawn(), "Tower-Blocks-4");
}

TEST_F(LoginDialogTest, TheLoggingInObjectsFollowTheOverallSignInState) {
    Remember(true);
    Build();
    Announce(GameAuthState::SignedOut);
    Platform::Engine::GameObject& notice =
        screens.Login->GetPopup()->ViewTransform()->Find("LoggingInNotice")->GetGameObject();
    Platform::Engine::GameObject& button = Button(*screens.Login, "LoginButton").GetGameObject();
    // The notice and the button swap places: in each of the two states exactly one of them is
    // active.
    collection->Announce(GameAuthState::SigningIn);
    EXPECT_TRUE(notice.IsActiveSelf());
    EXPECT_FALSE(button.IsActiveSelf());
    collection->Announce(GameAuthState::SignedOut);
    EXPECT_FALSE(notice.IsActiveSelf());
    EXPECT_TRUE(button.IsActiveSelf());
}

}  // namespace
}  // namespace Game::Account::Testing
