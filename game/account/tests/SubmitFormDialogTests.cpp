/*
 * Drives the two submit forms, profile completion and password reset, through the fixture's
 * screens, with fakes standing in for the services behind them. A test builds the screens, opens a
 * form by an event or a click, fills it, and then reads back button states, the status line and
 * the requests the fakes recorded. Answers are held open where the busy view or a cancellation has
 * to be observed, since an answer that finished at once would leave nothing to see. The
 * expectations depend on the order of calls: an answer must be held before the click that asks for
 * it, and a step must pass before its result is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/account/tests/AuthScreensFixture.h"

namespace Game::Account::Testing {
namespace {

using Game::Auth::GameAuthState;
using Game::Auth::SignInHistoryMode;

class SubmitFormDialogTest : public AuthScreensTest {
protected:
    // The part is looked up by its object name, so renaming an input in the dialog's layout breaks
    // these tests without a compile error.
    static Game::UI::ExtendedInputField& Field(BaseAuthDialog& dialog, const char* name) {
        return Part<Game::UI::ExtendedInputField>(dialog, name);
    }
    // Reads the object's own active flag, not its parents', so the answer says which view the form
    // selected even while the whole dialog is hidden.
    static bool Active(BaseAuthDialog& dialog, const char* name) {
        return dialog.GetPopup()->ViewTransform()->Find(name)->GetGameObject().IsActiveSelf();
    }
    void RequestCompletion() {
        program.Publish(Game::Startup::CompleteProfileRequestedEventArgs{});
        Settle();
    }
    // Both inputs are written on each call, so a test leaves one out by passing a value that
    // counts as missing: -1 for no grade, blanks for no name.
    void FillProfile(const std::string& name, int grade) {
        Field(*screens.CompleteProfile, "PreferredNameInputField").SetText(name);
        Part<Game::UI::ExtendedDropdown>(*screens.CompleteProfile, "GradeDropdown").SetValue(grade);
    }
    // The history is set before the announcement, so it is in place when the screens react.
    // ASSERT_EQ needs a function returning void; when it fails it ends this helper and marks the
    // test as failed.
    void OpenReset() {
        store->SetSignInHistory(SignInHistoryMode::SignedOut);
        Announce(GameAuthState::SignedOut);
        Click(Button(*screens.Login, "ForgotPasswordButton"));
        Settle();
        ASSERT_EQ(Shown(), "ResetPw");
    }
};

TEST_F(SubmitFormDialogTest, TheCompleteProfileFormAnswersTheLoadForAsLongAsItLives) {
    EXPECT_EQ(completion->Answerers(), 0);
    Build();
    EXPECT_EQ(completion->Answerers(), 1);
    collection->SetStateSilently(GameAuthState::SignedIn);
    RequestCompletion();  // the load's first request
    EXPECT_TRUE(screens.CompleteProfile->IsVisible());
    // The object is destroyed at once, so the next line checks that destruction itself withdraws
    // the form as an answerer, with no frame in between.
    Platform::Engine::GameObject::DestroyImmediate(screens.CompleteProfile->GetGameObject());
    EXPECT_EQ(completion->Answerers(), 0);
}

TEST_F(SubmitFormDialogTest, ACompletedProfileSendsTheGradesValueAndAnEmptyReferralAndCloses) {
    Build();
    RequestCompletion();
    EXPECT_FALSE(Interactable(*screens.CompleteProfile, "SubmitButton"));
    // Each round leaves exactly one input missing, so a disabled button can be traced to that
    // input alone.
    FillProfile("Jo", -1);
    EXPECT_FALSE(Interactable(*screens.CompleteProfile, "SubmitButton")) << "no grade";
    FillProfile("   ", 2);
    EXPECT_FALSE(Interactable(*screens.CompleteProfile, "SubmitButton")) << "a blank name";
    // The grade goes out as the chosen option's value, not its index: index 2 arrives as "8" in
    // the recorded completion below.
    FillProfile("Jo", 2);
    ASSERT_TRUE(Interactable(*screens.CompleteProfile, "SubmitButton"));
    Click(Button(*screens.CompleteProfile, "SubmitButton"));
    Step();
    ASSERT_EQ(completion->Completions.size(), 1u);
    EXPECT_EQ(completion->Completions[0].PreferredName, "Jo");
    EXPECT_EQ(completion->Completions[0].Grade, "8");
    // The optional must hold an empty string; a nullopt would compare unequal and fail here.
    EXPECT_EQ(completion->Completions[0].ReferrerUsername, std::optional<std::string>(""));
    Settle();
    EXPECT_FALSE(screens.CompleteProfile->IsVisible());
    EXPECT_FALSE(screens.CompleteProfile->IsSubmitting());
}

TEST_F(SubmitFormDialogTest, SigningOutHidesTheCompleteProfileFormAndCancelsItsCompletion) {
    Build();
    collection->SetStateSilently(GameAuthState::SignedIn);
    RequestCompletion();
    // Set before the click, so the completion stays pending and the saving view can be seen.
    completion->Hold = true;
    // Index 0 is a real choice; only -1 stands for no grade.
    FillProfile("Jo", 0);
    Click(Button(*screens.CompleteProfile, "SubmitButton"));
    EXPECT_TRUE(Active(*screens.CompleteProfile, "SavingNotice"));
    EXPECT_FALSE(Active(*screens.CompleteProfile, "SubmitButton"));
    Announce(GameAuthState::SignedIn);
    EXPECT_TRUE(screens.CompleteProfile->IsVisible()) << "signed in keeps it";
    // The same announcement with another state: signed in left the form and its pending completion
    // alone, signed out must end both.
    Announce(GameAuthState::SignedOut);
    EXPECT_FALSE(screens.CompleteProfile->IsVisible());
    ASSERT_EQ(completion->Completions.size(), 1u);
    // The recorded completion keeps the token it was given, which is how the test sees that the
    // form cancelled it.
    EXPECT_TRUE(completion->Completions[0].Cancellation.IsCancellationRequested());
    Step();
    EXPECT_FALSE(screens.CompleteProfile->IsSubmitting()) << "the lock is released";
    EXPECT_EQ(Status(*screens.CompleteProfile), "") << "a cancelled completion reports nothing";

    // The next request finds the idle view again and an empty form.
    collection->SetStateSilently(GameAuthState::SignedIn);
    RequestCompletion();
    EXPECT_TRUE(Active(*screens.CompleteProfile, "SubmitButton"));
    EXPECT_FALSE(Active(*screens.CompleteProfile, "SavingNotice"));
    EXPECT_EQ(Field(*screens.CompleteProfile, "PreferredNameInputField").GetText(), "");
    EXPECT_EQ(Part<Game::UI::ExtendedDropdown>(*screens.CompleteProfile, "GradeDropdown").GetValue(), -1);
}

TEST_F(SubmitFormDialogTest, AResetRequestEndsAtTheIdleViewWhateverItsOutcome) {
    Build();
    OpenReset();
    HeldAnswer<Response> resets;
    // Each request takes the next held answer, so Finish(0) ends the first click's request and
    // Finish(1) the second's.
    mainAuth->ResetAnswer = [&resets](const std::string&, Platform::Async::CancellationToken token) {
        return resets.Next(token);
    };
    EXPECT_FALSE(Interactable(*screens.ResetPassword, "SendButton"));
    Field(*screens.ResetPassword, "EmailInputField").SetText("ada@example");
    EXPECT_FALSE(Interactable(*screens.ResetPassword, "SendButton")) << "no dot after the at sign";
    Field(*screens.ResetPassword, "EmailInputField").SetText("ada.student@example.org");
    Click(Button(*screens.ResetPassword, "SendButton"));
    EXPECT_TRUE(Active(*screens.ResetPassword, "SendingNotice"));
    EXPECT_FALSE(Active(*screens.ResetPassword, "SendButton"));
    resets.Finish(0, Response::FromSuccess());
    Step();
    // Status puts the kind of message in front of its text, so this one comparison checks both
    // that it is a success and which wording is shown.
    EXPECT_EQ(Status(*screens.ResetPassword), "ok: " + texts->ConfirmationCodeSentMessage.GetValue());
    EXPECT_TRUE(Active(*screens.ResetPassword, "SendButton"));
    EXPECT_FALSE(Active(*screens.ResetPassword, "SendingNotice"));

    // The address is not typed again: the form must keep it after a success, which the two equal
    // entries in ResetRequests confirm at the end.
    Click(Button(*screens.ResetPassword, "SendButton"));
    // The service's error text must reach the status line unchanged, and the send button must come
    // back so the player can try again.
    resets.Finish(1, Response::FromError("Attempt limit exceeded, please try after some time."));
    Step();
    EXPECT_EQ(Status(*screens.ResetPassword), "error: Attempt limit exceeded, please try after some time.");
    EXPECT_TRUE(Active(*screens.ResetPassword, "SendButton"));
    EXPECT_FALSE(Active(*screens.ResetPassword, "SendingNotice"));
    EXPECT_EQ(mainAuth->ResetRequests,
              (std::vector<std::string>{"ada.student@example.org", "ada.student@example.org"}));
}

TEST_F(SubmitFormDialogTest, LeavingTheResetFormCancelsItsRequest) {
    Build();
    OpenReset();
    HeldAnswer<Response> resets;
    mainAuth->ResetAnswer = [&resets](const std::string&, Platform::Async::CancellationToken token) {
        return resets.Next(token);
    };
    Field(*screens.ResetPassword, "EmailInputField").SetText("ada.student@example.org");
    Click(Button(*screens.ResetPassword, "SendButton"));
    // Leaving happens while the answer is still held, so the token can only have been cancelled by
    // the form.
    Click(Button(*screens.ResetPassword, "OpenLoginButton"));
    Settle();
    EXPECT_TRUE(resets.tokens[0].IsCancellationRequested());
    // Finishing a cancelled request must not write to the status line, or the old success would
    // greet the player on the next visit.
    resets.Finish(0, Response::FromSuccess());  // too late
    Step();
    EXPECT_EQ(Status(*screens.ResetPassword), "");
    Click(Button(*screens.Login, "ForgotPasswordButton"));
    Settle();
    EXPECT_TRUE(Active(*screens.ResetPassword, "SendButton")) << "showing again restores the idle view";
    EXPECT_EQ(Field(*screens.ResetPassword, "EmailInputField").GetText(), "");
}

}  // namespace
}  // namespace Game::Account::Testing
