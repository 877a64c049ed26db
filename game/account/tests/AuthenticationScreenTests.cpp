/*
 * Tests drive the sign-in screen through its real dialogs and buttons, over a fake sign-in
 * collection and main auth service. A test builds the windows, announces a sign-in state and reads
 * back which dialog shows, what its status line says and which calls reached the fake service. The
 * stored sign-in history has to be set before the state is announced, because the two together
 * choose the dialog. Held answers keep a sign-in pending, so a test can hide, replace or destroy
 * its form before the result arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Platform/Async/Task.h"
#include "game/account/tests/AuthScreensFixture.h"
#include "game/auth/api/FederatedSignInResult.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account::Testing {
namespace {

using Game::Auth::FederatedProvider;
using Game::Auth::FederatedSignInResult;
using Game::Auth::GameAuthState;
using Game::Auth::SignInHistoryMode;

class AuthenticationScreenTest : public AuthScreensTest {
protected:
    // The login form with a valid e-mail and password typed in.
    void FillLogin() {
        Part<Game::UI::ExtendedInputField>(*screens.Login, "EmailInputField").SetText("ada.student@example.org");
        Part<Game::UI::ExtendedInputField>(*screens.Login, "PasswordInputField").SetText("Tower-Blocks-42");
    }
    // Later logins stay pending until the test finishes them by index, 0 being the first login
    // made after this call. The token is recorded but does not end the wait, so a cancelled login
    // can still be answered.
    void HoldLogins() {
        mainAuth->LoginAnswer = [this](const Game::Auth::Testing::FakeAuthService::PasswordLogin& login) {
            return logins.Next(login.Cancellation);
        };
    }

    // Finish looks its index up with at(), so finishing a login that was never submitted throws
    // instead of passing quietly.
    HeldAnswer<Response> logins;
};

// One screen lives through all the rows, so a row also checks the change from the row before it.
// From the first row to the second the state stays SignedOut and only the history differs, yet the
// dialog must move from Signup to Login.
TEST_F(AuthenticationScreenTest, TheSignInStateAndTheDevicesHistoryChooseTheDialog) {
    Build();
    struct Row {
        GameAuthState state;
        SignInHistoryMode history;
        const char* shown;
        bool loading;
    };
    // The last row repeats the first after SignedIn, showing that an empty history leads back to
    // Signup even once other dialogs have been shown.
    const Row rows[] = {
        {GameAuthState::SignedOut, SignInHistoryMode::None, "Signup", false},
        {GameAuthState::SignedOut, SignInHistoryMode::SignedOut, "Login", false},
        {GameAuthState::SignedOut, SignInHistoryMode::AttemptedToLogin, "Login", false},
        {GameAuthState::SignedOut, SignInHistoryMode::LoggedIn, "Login", false},
        {GameAuthState::LoadingSession, SignInHistoryMode::None, "None", true},
        {GameAuthState::LoadingSession, SignInHistoryMode::LoggedIn, "None", true},
        {GameAuthState::None, SignInHistoryMode::None, "None", false},
        {GameAuthState::SigningIn, SignInHistoryMode::AttemptedToLogin, "None", false},
        {GameAuthState::SignedIn, SignInHistoryMode::LoggedIn, "None", false},
        {GameAuthState::SignedOut, SignInHistoryMode::None, "Signup", false},
    };
    for (const Row& row : rows) {
        store->SetSignInHistory(row.history);
        Announce(row.state);
        EXPECT_EQ(Shown(), row.shown) << "state " << static_cast<int>(row.state) << ", history "
                                      << static_cast<int>(row.history);
        EXPECT_EQ(loadingPopup->Open, row.loading) << "state " << static_cast<int>(row.state);
    }
    EXPECT_FALSE(screens.CompleteProfile->IsVisible()) << "not a dialog of the sign-in screen";
}

TEST_F(AuthenticationScreenTest, TheScreenClosesOnlyTheLoadingEntryItOpened) {
    // Set without an announcement and before Build, so the screen can learn of this state only by
    // reading the collection while it is set up.
    collection->SetStateSilently(GameAuthState::LoadingSession);
    Build();  // the state at set-up is the first one shown
    ASSERT_EQ(loadingPopup->Shown.size(), 1u);
    EXPECT_EQ(loadingPopup->Shown[0], texts->LoadingSessionMsg.GetValue());
    EXPECT_FALSE(loadingPopup->Cancellable[0]);
    EXPECT_EQ(screens.Screen->LoadingOperationId(), "operation-1");

    // Another service's entry replaced it meanwhile: that one stays up.
    (void)loadingPopup->Show("Refreshing the tower", false);
    // The other entry took the id operation-2. Leaving LoadingSession must dismiss operation-1,
    // the id the screen kept, so the popup stays open for the newer entry.
    Announce(GameAuthState::SignedOut);
    EXPECT_EQ(loadingPopup->Dismissed.back(), "operation-1");
    EXPECT_TRUE(loadingPopup->Open);
    EXPECT_EQ(Shown(), "Signup");

    Announce(GameAuthState::LoadingSession);
    EXPECT_EQ(Shown(), "None");
    Announce(GameAuthState::SignedIn);
    // The screen's second loading entry is the third one shown in all, hence operation-3. It is
    // still the current entry, so dismissing it does close the popup.
    EXPECT_EQ(loadingPopup->Dismissed.back(), "operation-3");
    EXPECT_FALSE(loadingPopup->Open);
}

TEST_F(AuthenticationScreenTest, LeavingTheAuthenticationStateHidesEveryDialogEvenWhileSignedOut) {
    Build();
    Announce(GameAuthState::SignedOut);
    program.PublishGameState(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    EXPECT_EQ(Shown(), "Signup");
    // A load error moves the game out of its authentication state while the sign-in state stays
    // SignedOut, which the last check confirms. Hiding therefore has to follow the game state as
    // well.
    program.PublishGameState(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("no network", 3));
    Settle();
    EXPECT_EQ(Shown(), "None");
    EXPECT_EQ(collection->GameAuthState(), GameAuthState::SignedOut);
}

// OpenLoginButton exists in both the sign-up and the reset form. The lookup searches inside the
// given dialog's popup, so the two do not clash.
TEST_F(AuthenticationScreenTest, TheNavigationLinksMoveBetweenTheForms) {
    Build();
    Announce(GameAuthState::SignedOut);
    Click(Button(*screens.Signup, "OpenLoginButton"));
    Settle();
    EXPECT_EQ(Shown(), "Login");
    Click(Button(*screens.Login, "ForgotPasswordButton"));
    Settle();
    EXPECT_EQ(Shown(), "ResetPw");
    Click(Button(*screens.ResetPassword, "OpenLoginButton"));
    Settle();
    EXPECT_EQ(Shown(), "Login");
    Click(Button(*screens.Login, "OpenSignUpButton"));
    Settle();
    EXPECT_EQ(Shown(), "Signup");
}

TEST_F(AuthenticationScreenTest, OneSubmitRunsAtATimeAndTheButtonFollowsTheLock) {
    Build();
    store->SetSignInHistory(SignInHistoryMode::SignedOut);
    Announce(GameAuthState::SignedOut);
    EXPECT_FALSE(Interactable(*screens.Login, "LoginButton")) << "empty fields";
    // Click invokes the button's event directly and skips the interactable check, so this proves
    // that the submit handler validates the fields itself.
    Click(Button(*screens.Login, "LoginButton"));
    EXPECT_TRUE(mainAuth->PasswordLogins.empty()) << "invalid fields submit nothing";

    HoldLogins();
    FillLogin();
    EXPECT_TRUE(Interactable(*screens.Login, "LoginButton"));
    Click(Button(*screens.Login, "LoginButton"));
    EXPECT_TRUE(screens.Login->IsSubmitting());
    EXPECT_FALSE(Interactable(*screens.Login, "LoginButton"));
    // Both the button's event and the password field's Enter are raised while the first login is
    // pending. The disabled button cannot stop either of them here, so the lock in the submit path
    // has to.
    Click(Button(*screens.Login, "LoginButton"));
    Part<Game::UI::ExtendedInputField>(*screens.Login, "PasswordInputField").GetOnSubmit().Invoke("Tower-Blocks-42");
    // The new address is valid too, so validation alone would enable the button again; the running
    // submit must keep it disabled. The recorded login still holds the address ending in .org,
    // since it was made before this edit.
    Part<Game::UI::ExtendedInputField>(*screens.Login, "EmailInputField").SetText("ada.student@example.com");
    EXPECT_FALSE(Interactable(*screens.Login, "LoginButton")) << "an edit while the submit runs";
    ASSERT_EQ(mainAuth->PasswordLogins.size(), 1u) << "a second press or Enter does nothing";
    EXPECT_EQ(mainAuth->PasswordLogins[0].Email, "ada.student@example.org");

    // A backend's text is shown as it came, markup and all.
    logins.Finish(0, Response::FromError("Incorrect <b>username</b> or password."));
    Step();
    EXPECT_FALSE(screens.Login->IsSubmitting());
    EXPECT_TRUE(Interactable(*screens.Login, "LoginButton"));
    EXPECT_EQ(Status(*screens.Login),
              "error: " + Game::UI::RichTextEscaping::Escape("Incorrect <b>username</b> or password."));
    EXPECT_FALSE(LogsMention("Tower-Blocks-42")) << "no field text is logged";
}

TEST_F(AuthenticationScreenTest, ALoginThatThrowsLeavesTheFormAbleToSubmitAgain) {
    Build();
    store->SetSignInHistory(SignInHistoryMode::SignedOut);
    Announce(GameAuthState::SignedOut);
    // The error arrives through the returned task, as from a failed asynchronous call, and not
    // from the call itself.
    mainAuth->LoginAnswer = [](const Game::Auth::Testing::FakeAuthService::PasswordLogin&) {
        return Platform::Async::FromException<Response>(std::make_exception_ptr(std::runtime_error("backend down")));
    };
    FillLogin();
    Click(Button(*screens.Login, "LoginButton"));
    Step();
    EXPECT_FALSE(screens.Login->IsSubmitting());
    EXPECT_TRUE(Interactable(*screens.Login, "LoginButton"));
    EXPECT_TRUE(LogsMention("backend down")) << "the escaped error is logged";

    mainAuth->LoginAnswer = [](const Game::Auth::Testing::FakeAuthService::PasswordLogin&) {
        return Platform::Async::FromResult(Response::FromSuccess());
    };
    // The fields are not filled again: the form kept its text after the failure, so this click
    // submits the same values and brings the login count to 2.
    Click(Button(*screens.Login, "LoginButton"));
    Step();
    EXPECT_EQ(mainAuth->PasswordLogins.size(), 2u);
    EXPECT_EQ(Status(*screens.Login), "ok: " + texts->SuccessfullyLoggedInMessage.GetValue());
    EXPECT_FALSE(LogsMention("Tower-Blocks-42"));
    EXPECT_FALSE(LogsMention("ada.student@example.org"));
}

TEST_F(AuthenticationScreenTest, ASecondFederatedButtonCancelsTheFirstSignIn) {
    HeldAnswer<FederatedSignInResult> federated;
    mainAuth->FederatedAnswer = [&federated](FederatedProvider, Platform::Async::CancellationToken token) {
        return federated.Next(token);
    };
    Build();
    Announce(GameAuthState::SignedOut);
    Click(Button(*screens.Signup, "AppleSignInButton"));
    Click(Button(*screens.Signup, "GoogleSignInButton"));
    ASSERT_EQ(mainAuth->FederatedSignIns,
              (std::vector<FederatedProvider>{FederatedProvider::Apple, FederatedProvider::Google}));
    EXPECT_TRUE(federated.tokens[0].IsCancellationRequested());
    EXPECT_FALSE(federated.tokens[1].IsCancellationRequested());
    EXPECT_FALSE(screens.Signup->IsSubmitting()) << "a federated sign-in takes no lock";

    // The Apple sign-in was cancelled, but its held answer ignores the token and still arrives.
    // The form has to drop this result itself, or its text would appear while Google is pending.
    federated.Finish(0, {false, std::string("Apple: the user closed the page")});
    Step();
    EXPECT_EQ(Status(*screens.Signup), "") << "the replaced sign-in has nothing more to say";
    federated.Finish(1, {false, std::string("Google said no")});
    Step();
    EXPECT_EQ(Status(*screens.Signup), "error: Google said no");

    // A failure without a text shows nothing.
    Click(Button(*screens.Signup, "OpenLoginButton"));
    Settle();
    Click(Button(*screens.Login, "GoogleSignInButton"));
    // This is the third federated sign-in, so its index is 2. It runs on the login form, whose
    // status line does not carry the Google error left on the sign-up form.
    federated.Finish(2, {false, std::nullopt});
    Step();
    EXPECT_EQ(Status(*screens.Login), "");
}

// Signing in hides every dialog: the login goes on and its answer still lands.
TEST_F(AuthenticationScreenTest, ALoginWhoseDialogIsOnlyHiddenRunsOn) {
    Build();
    store->SetSignInHistory(SignInHistoryMode::SignedOut);
    Announce(GameAuthState::SignedOut);
    HoldLogins();
    FillLogin();
    Click(Button(*screens.Login, "LoginButton"));
    // Hiding differs from destroying: the dialog disappears but the login's token must stay
    // uncancelled, because signing in itself brings on this state.
    Announce(GameAuthState::SigningIn);
    EXPECT_EQ(Shown(), "None");
    EXPECT_FALSE(logins.tokens[0].IsCancellationRequested());
    Announce(GameAuthState::SignedOut);
    logins.Finish(0, Response::FromError("Incorrect username or password."));
    Step();
    EXPECT_EQ(Status(*screens.Login), "error: Incorrect username or password.");
}

// A destroyed form cancels its work; the late answers touch nothing (the sanitizer would
// see a use after free).
TEST_F(AuthenticationScreenTest, WorkEndingAfterItsDialogIsDestroyedTouchesNothing) {
    HeldAnswer<FederatedSignInResult> federated;
    mainAuth->FederatedAnswer = [&federated](FederatedProvider, Platform::Async::CancellationToken token) {
        return federated.Next(token);
    };
    Build();
    store->SetSignInHistory(SignInHistoryMode::SignedOut);
    Announce(GameAuthState::SignedOut);
    HoldLogins();
    FillLogin();
    Click(Button(*screens.Login, "LoginButton"));
    // A federated sign-in takes no submit lock, so it can start while the password login is
    // pending. The form now has two operations to cancel.
    Click(Button(*screens.Login, "AppleSignInButton"));
    // Immediate destruction means the tokens can be checked on the very next line. The login
    // dialog must not be used from here on.
    Platform::Engine::GameObject::DestroyImmediate(screens.Login->GetGameObject());
    EXPECT_TRUE(logins.tokens[0].IsCancellationRequested());
    EXPECT_TRUE(federated.tokens[0].IsCancellationRequested());
    // Both answers are delivered although their tokens are cancelled, so whatever still waits on
    // them resumes after the form is gone.
    logins.Finish(0, Response::FromError("late"));
    federated.Finish(0, {false, std::string("late")});
    Step();
    // With this history the screen would choose Login, which no longer exists. It must show
    // neither of the remaining dialogs in its place.
    Announce(GameAuthState::SignedOut);  // the screen skips the dialog that went
    EXPECT_FALSE(screens.Signup->IsVisible());
    EXPECT_FALSE(screens.ResetPassword->IsVisible());
}

}  // namespace
}  // namespace Game::Account::Testing
