/*
 * Drives the profile window and its dialogs through button presses, typed text and published
 * events, then checks labels, visibility and what the fakes recorded. ProfileWindowTest cases get
 * their display-name changes from a fake, while ProfileWindowRenameTest sends one through the real
 * service. Where a request has to be caught while it runs, the fake holds it open, and the test
 * then leaves the ready state, destroys the window or releases the answer. Table tests run their
 * rows on one fixture, so counts, logs and dialogs carry over from row to row.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/account/tests/ProfileWindowFixture.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account::Testing {
namespace {

using Game::UI::NotificationFlags;
using Game::UI::RichTextEscaping;
using Game::UI::UIDialogResult;
using Strings = std::vector<std::string>;

// ---- the profile window

TEST_F(ProfileWindowTest, TheButtonsOpenTheWindowsAndTheProfileLinesShowWhoIsSignedIn) {
    // The markup in the name shows whether the label escapes it. The constructor has already
    // entered the ready state with plain "Ada", so the state is entered again to rebuild the
    // lines.
    State->Student->PreferredName = "<b>Ada</b>";
    EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    EXPECT_FALSE(Visible(*windows.Profile));
    Press(opener);
    EXPECT_TRUE(Visible(*windows.Profile));
    EXPECT_EQ(Text(windows.Profile->userInfoTxt),
              RichTextEscaping::Escape("<b>Ada</b>") + "\nada.student@example.org\nPlayer Id: N/A\n")
        << "names are shown as typed; no player id yet";

    // PlayerId is a plain field and setting it notifies nobody; entering the state again is what
    // turns "N/A" into "player-7".
    auto user = std::dynamic_pointer_cast<Game::Auth::Testing::FakeAuthUser>(Bed.Auth->User);
    user->PlayerId = "player-7";
    EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    EXPECT_EQ(Text(windows.Profile->userInfoTxt),
              RichTextEscaping::Escape("<b>Ada</b>") + "\nada.student@example.org\nPlayer Id: player-7\n");

    Press(windows.ChangeNameButton);
    EXPECT_TRUE(Visible(*windows.ChangeName));
    Press(windows.ChangePasswordButton);
    EXPECT_TRUE(Visible(*windows.ChangePassword));
    // Through the collection, whose steps write the student's records first.
    Press(windows.Profile->logoutButton);
    // Comparing the whole list checks the argument and also that the press caused exactly one
    // sign-out.
    EXPECT_EQ(Collection->SignOuts, std::vector<bool>{false});
    LeaveGameReady();
    EXPECT_FALSE(Visible(*windows.Profile));
    EXPECT_FALSE(Visible(*windows.ChangeName));
    EXPECT_FALSE(Visible(*windows.ChangePassword));
}

TEST_F(ProfileWindowTest, TheCopyButtonCopiesOnlyAPlayerIdThatExists) {
    // A known text in the clipboard tells an untouched clipboard from one overwritten with an
    // empty id.
    Clipboard->SetText("kept");
    Press(opener);
    Press(windows.Profile->copyInfoToCliboardBtn);
    EXPECT_EQ(Clipboard->GetText(), "kept") << "nothing to copy";
    EXPECT_EQ(Notices(), Strings{std::string("Warning: ") + UserProfileDialog::NoPlayerIdMessage});

    // The state is not entered again here, so the copy has to use the id as it is at the press and
    // not the one last shown in the lines.
    std::dynamic_pointer_cast<Game::Auth::Testing::FakeAuthUser>(Bed.Auth->User)->PlayerId = "player-7";
    Press(windows.Profile->copyInfoToCliboardBtn);
    EXPECT_EQ(Clipboard->GetText(), "player-7");
    EXPECT_EQ(Notifications->Toasts.back().Message, "Successfully copied player ID to clipboard");
    EXPECT_EQ(Notifications->Toasts.back().Type, Game::UI::NotificationType::Success);
    EXPECT_EQ(Notifications->Toasts.back().Flags, NotificationFlags::All);
}

TEST_F(ProfileWindowTest, EmailOnlyObjectsShowOnlyForAnEmailAccount) {
    struct Case {
        Game::Auth::FederatedProvider Provider;
        bool Shown;
    };
    // None stands for the email account. It comes last, so that row also proves the button returns
    // after the federated rows have hidden it.
    for (const Case& row :
         {Case{Game::Auth::FederatedProvider::Google, false}, Case{Game::Auth::FederatedProvider::Apple, false},
          Case{Game::Auth::FederatedProvider::None, true}}) {
        // Changing the provider raises no event; the visibility is worked out again when the state
        // is entered on the next line.
        std::dynamic_pointer_cast<Game::Auth::Testing::FakeAuthUser>(Bed.Auth->User)->UserProvider = row.Provider;
        EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
        EXPECT_EQ(windows.ChangePasswordButton->GetGameObject().IsActiveSelf(), row.Shown)
            << static_cast<int>(row.Provider);
    }
}

TEST_F(ProfileWindowTest, OnlyANameChangeOfTheCurrentStudentObjectRefreshesTheLines) {
    Press(opener);
    // The copy has the same StudentId as the current student but is a different object. A
    // comparison by id would accept it and show "Someone Else"; the window has to compare the
    // objects.
    auto copy = std::make_shared<Game::PlatformData::LumenspireStudent>(*State->Student);
    copy->PreferredName = "Someone Else";
    // The broker is registered for the base event type, so one publisher carries both the info
    // change and the picture change, and the receiver has to tell them apart.
    auto publisher = program.container->Resolve<Platform::Bus::IPublisher<Game::UI::UserProfileChangeEventArgs>>();
    publisher->Publish(Game::UI::UserProfileInfoChangeEventArgs(copy));
    Settle();
    // rfind with position 0 tests for a prefix. The newline in the pattern matters: "Ada Bright\n"
    // starts with "Ada" but not with "Ada\n", so the old and new names cannot be confused.
    EXPECT_EQ(Text(windows.Profile->userInfoTxt).rfind("Ada\n", 0), 0u) << "another object of the same student";

    // The name is changed before the picture event goes out. If that event refreshed the lines,
    // they would already read "Ada Bright" and the next check would fail.
    State->Student->PreferredName = "Ada Bright";
    publisher->Publish(Game::UI::UserProfilePictureChangeEventArgs(State->Student));
    Settle();
    EXPECT_EQ(Text(windows.Profile->userInfoTxt).rfind("Ada\n", 0), 0u) << "a picture change is the widget's";
    publisher->Publish(Game::UI::UserProfileInfoChangeEventArgs(State->Student));
    Settle();
    EXPECT_EQ(Text(windows.Profile->userInfoTxt).rfind("Ada Bright\n", 0), 0u);
}

TEST_F(ProfileWindowTest, APictureChangeEndsIdleWhenTheGameLeavesReadyAndTouchesNoWindowThatWent) {
    Press(opener);
    Press(windows.Profile->changePfpButton);
    // The selection is still running after the press, so the busy look can be checked: the button
    // is hidden and the progress object is shown in its place.
    EXPECT_EQ(Pictures->Calls, 1);
    EXPECT_FALSE(windows.Profile->changePfpButton.Get()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(windows.Profile->changingProfilePictureObjects[0]->IsActiveSelf());
    LeaveGameReady();
    EXPECT_TRUE(Pictures->LastCancelled);
    EXPECT_TRUE(windows.Profile->changePfpButton.Get()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(windows.Profile->changingProfilePictureObjects[0]->IsActiveSelf());
    EXPECT_FALSE(Visible(*windows.Profile));
    EXPECT_FALSE(LoggedAnError()) << "a cancelled change ends quietly";

    // A change still running when its window is destroyed is cancelled with it.
    EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    Press(windows.Profile->changePfpButton);
    // Still true from the cancellation in the first half, so it is reset; otherwise the check
    // after the destruction would pass without a second cancellation.
    Pictures->LastCancelled = false;
    // From here on the window is gone, so the remaining checks read the fake and the log and no
    // longer touch windows.Profile.
    Platform::Engine::GameObject::Destroy(windows.Profile->GetGameObject());
    Settle();
    EXPECT_TRUE(Pictures->LastCancelled);
    EXPECT_FALSE(LoggedAnError());
}

// ---- the account's deletion

TEST_F(ProfileWindowTest, TheDeletionTable) {
    // Deleted says whether the platform carries out the deletion, and ClearFails whether clearing
    // the local profile data fails afterwards. The last row shows that the second does not undo
    // the first.
    struct Case {
        const char* Label;
        UIDialogResult Answer;
        const char* SignedInAs;  // the platform's student of the token
        bool ClearFails;
        bool Deleted;
    };
    // The row whose clearing fails has to stay last. The log keeps its entries across rows, and
    // each earlier row that reaches the final check expects "storage is down" not to be there.
    const Case cases[] = {
        {"No", UIDialogResult::No, "student-ada", false, false},
        {"Close", UIDialogResult::Close, "student-ada", false, false},
        {"a refusal", UIDialogResult::Yes, "student-nobody", false, false},
        {"a clean delete", UIDialogResult::Yes, "student-eve", false, true},
        {"a clearing failing after the delete", UIDialogResult::Yes, "student-ben", true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Label);
        // Signing in and refilling the store at the start of each row is needed because a
        // successful deletion signs the user out and empties the store.
        Bed.SignInAs(std::string(row.SignedInAs));
        Store->SetEmail("ada.student@example.org");
        Store->SetPassword("s3cret-Pa55");
        Profiles->Clears.clear();
        // Set in each row, to null where no failure is wanted, so that a failure cannot carry over
        // into another row.
        Profiles->ClearStorageFailure =
            row.ClearFails ? std::make_exception_ptr(std::runtime_error("storage is down")) : nullptr;
        Dialogs->MessageBoxAnswer = row.Answer;
        // Counts add up over the rows, so each row compares with its own starting values. The
        // refused row makes one call, for example, so the clean delete after it starts one higher
        // and expects one more than that.
        const int calls = Bed.CallsOf("SoftDeleteUser");
        const std::size_t popups = LoadingPopup->Shown.size();
        EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
        Press(opener);
        Press(windows.Profile->deleteAccountButton);
        ASSERT_FALSE(Dialogs->MessageBoxes.empty());
        EXPECT_EQ(Dialogs->MessageBoxes.back().title, Texts->DeleteAccountDialogTitle.GetValue());
        EXPECT_TRUE(Dialogs->MessageBoxes.back().switchButtonsLooks);
        EXPECT_FALSE(Dialogs->MessageBoxes.back().cancelButton.has_value());
        // Any answer other than Yes must stop before the popup and before the platform call, and
        // leave the user signed in.
        if (row.Answer != UIDialogResult::Yes) {
            EXPECT_EQ(LoadingPopup->Shown.size(), popups);
            EXPECT_EQ(Bed.CallsOf("SoftDeleteUser"), calls);
            EXPECT_TRUE(Bed.Auth->SignedIn);
            continue;
        }
        ASSERT_EQ(LoadingPopup->Shown.size(), popups + 1);
        EXPECT_EQ(LoadingPopup->Shown.back(), Texts->DeletingUserAccountInProgressMessage.GetValue());
        EXPECT_FALSE(LoadingPopup->Cancellable.back());
        // The popup closing marks the end of the whole deletion. Open is already false after an
        // earlier row, so the assertion above that a new popup was shown keeps this wait from
        // ending before the work has begun.
        PumpUntil([this] { return !LoadingPopup->Open; });
        EXPECT_EQ(Bed.CallsOf("SoftDeleteUser"), calls + 1);
        // On a refusal the local side must be left alone: no profile data is cleared and the
        // stored email remains, so the user can go on as before.
        if (!row.Deleted) {
            EXPECT_TRUE(Logged(" Failed to delete user account: "));
            EXPECT_TRUE(Bed.Auth->SignedIn) << "the account and the sign-in stay";
            EXPECT_TRUE(Profiles->Clears.empty());
            EXPECT_EQ(Store->Email(), std::optional<std::string>("ada.student@example.org"));
            continue;
        }
        EXPECT_FALSE(Bed.Auth->SignedIn) << "signed out whatever the clearing's outcome";
        EXPECT_EQ(Store->Email(), std::nullopt);
        EXPECT_EQ(Store->Password(), std::nullopt);
        EXPECT_TRUE(Profiles->CacheEmpty());
        // Each entry is the argument of one clearing call. When the call with true fails, a second
        // one with false follows, giving {true, false}; the cache ends up empty in both cases.
        EXPECT_EQ(Profiles->Clears, row.ClearFails ? (std::vector<bool>{true, false}) : (std::vector<bool>{true}));
        EXPECT_EQ(Logged("storage is down"), row.ClearFails);
    }
}

// ---- the change of the display name

TEST_F(ProfileWindowTest, ARenameThatChangesNothingIsRefusedBeforeAnyDialogOrCall) {
    struct Case {
        const char* Typed;
        bool CanSubmit;
        std::string Error;
    };
    // The name is trimmed before it is compared: "  Ada \t" becomes "Ada", which equals the
    // current name. An unchanged name leaves the button enabled and gets its own message, while a
    // name of blanks disables the button and counts as invalid.
    const Case cases[] = {
        {"Ada", true, Texts->UsernameUnchangedMsg.GetValue()},
        {"  Ada \t", true, Texts->UsernameUnchangedMsg.GetValue()},
        {"    ", false, Texts->InvalidUsernameErrorMsg.GetValue()},
    };
    Press(windows.ChangeNameButton);
    EXPECT_EQ(windows.ChangeName->usernameField.Get()->GetText(), "Ada") << "the current name to start from";
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Typed);
        Type(windows.ChangeName->usernameField, row.Typed);
        EXPECT_EQ(Interactable(windows.ChangeName->submitButtons[0]), row.CanSubmit);
        // Press works on a disabled button too, so the row of blanks also covers a submit that
        // reaches the handler despite the button.
        Press(windows.ChangeName->submitButtons[0]);
        EXPECT_EQ(Text(windows.ChangeName->errorLabel), row.Error);
        EXPECT_TRUE(Shown(windows.ChangeName->errorLabel));
    }
    // Checked once after the loop, since both lists would keep a trace of any row that got as far
    // as the confirmation or the service.
    EXPECT_TRUE(Dialogs->MessageBoxes.empty());
    EXPECT_TRUE(Details->Names.empty());
}

TEST_F(ProfileWindowTest, AClosedConfirmationCancelsTheRenameWithoutAMessage) {
    Press(windows.ChangeNameButton);
    Type(windows.ChangeName->usernameField, " Ada <i>Bright</i> ");
    // The answer has to be set before the press, because the box is shown and answered while the
    // press settles.
    Dialogs->MessageBoxAnswer = UIDialogResult::Close;
    Press(windows.ChangeName->submitButtons[0]);
    ASSERT_EQ(Dialogs->MessageBoxes.size(), 1u);
    // The outer spaces are gone, the inner one stays, and the tags are escaped so that the box
    // shows them as text. A search is used because the name is part of a longer message.
    EXPECT_NE(Dialogs->MessageBoxes[0].content.find(RichTextEscaping::Escape("Ada <i>Bright</i>")), std::string::npos)
        << "the trimmed name, as typed";
    EXPECT_TRUE(Details->Names.empty());
    EXPECT_FALSE(Shown(windows.ChangeName->errorLabel));
    EXPECT_EQ(Text(windows.ChangeName->successLabel), "");
    EXPECT_TRUE(Visible(*windows.ChangeName));
    // The dialog stays open with its button enabled, so the user can submit again straight away.
    EXPECT_TRUE(Interactable(windows.ChangeName->submitButtons[0]));
}

TEST_F(ProfileWindowTest, ARenameCancelledByLeavingGameReadyEndsQuietly) {
    Press(windows.ChangeNameButton);
    Type(windows.ChangeName->usernameField, "Ada Bright");
    // Holds the service's answer back, so the rename is still running when the game leaves the
    // ready state and there is something to cancel.
    Details->Hold = true;
    Press(windows.ChangeName->submitButtons[0]);
    ASSERT_EQ(Details->Names, Strings{"Ada Bright"});
    // While the request runs, the edit-mode objects are shown in place of the view-mode ones;
    // cancelling has to switch them off again.
    EXPECT_TRUE(windows.ChangeName->editModeObjects[0]->IsActiveSelf());
    EXPECT_FALSE(windows.ChangeName->viewModeObjects[0]->IsActiveSelf());
    LeaveGameReady();
    EXPECT_TRUE(Details->LastCancelled);
    EXPECT_FALSE(Visible(*windows.ChangeName));
    EXPECT_FALSE(windows.ChangeName->editModeObjects[0]->IsActiveSelf());
    // The fake has its own error text for a cancelled call, and the dialog must drop it instead of
    // showing it as a failed rename.
    EXPECT_NE(Text(windows.ChangeName->errorLabel), FakeUserDetailsService::CancelledError);
    EXPECT_FALSE(LoggedAnError());
}

// Passing true registers the real service, so Details records nothing here; the calls are counted
// on Bed instead.
class ProfileWindowRenameTest : public ProfileWindowTest {
protected:
    ProfileWindowRenameTest() : ProfileWindowTest(true) {}
};

// Over the stand-in: the platform takes the new display name with a fresh user name.
TEST_F(ProfileWindowRenameTest, ARenameGivesANewUserNameAndRefreshesTheProfile) {
    // The profile window is open before the rename, and the state is not entered again later, so
    // the new name in its lines must come from the rename itself.
    Press(opener);
    Press(windows.ChangeNameButton);
    Type(windows.ChangeName->usernameField, "Ada Bright");
    Press(windows.ChangeName->submitButtons[0]);
    // The press returns while the request is still out; IsSubmitting turning false means the
    // dialog has dealt with the answer.
    PumpUntil([this] { return !windows.ChangeName->IsSubmitting(); });
    // If the rename fails, the message prints the dialog's error label, which gives the reason.
    EXPECT_EQ(Text(windows.ChangeName->successLabel), Texts->UsernameSuccessfullyChangedMessage.GetValue())
        << Text(windows.ChangeName->errorLabel);
    EXPECT_EQ(State->Student->PreferredName, std::optional<std::string>("Ada Bright"));
    ASSERT_NE(State->UserRecord, nullptr);
    const auto username = State->UserRecord->GetUsername(std::string("school-north"));
    ASSERT_TRUE(username.has_value());
    // "Ada Bright" becomes "adabright", in lower case and without the space. What follows that may
    // vary, so just the beginning is compared.
    EXPECT_EQ(username->rfind("adabright", 0), 0u) << *username;
    EXPECT_EQ(Text(windows.Profile->userInfoTxt).rfind("Ada Bright\n", 0), 0u);
    EXPECT_EQ(Bed.CallsOf("UpdateUserDetails"), 1);
}

// ---- the change of the password

TEST_F(ProfileWindowTest, APasswordChangeNeedsTwoEqualFieldsAndShowsTheServicesAnswer) {
    Press(windows.ChangePasswordButton);
    Type(windows.ChangePassword->newPasswordField, "N3w-Pa55word");
    // The two entries have the same length and differ in their last letter alone, so a comparison
    // of lengths or beginnings would not be enough to reject them.
    Type(windows.ChangePassword->confirmPasswordField, "N3w-Pa55wore");
    EXPECT_EQ(Text(windows.ChangePassword->errorLabel), Texts->PasswordMismatchErrorMsg.GetValue());
    EXPECT_FALSE(Interactable(windows.ChangePassword->submitButtons[0]));
    // The button is disabled, but Press calls its handler anyway; the empty list shows that the
    // handler refuses a mismatch by itself.
    Press(windows.ChangePassword->submitButtons[0]);
    EXPECT_TRUE(Bed.Auth->PasswordUpdates.empty());

    Type(windows.ChangePassword->confirmPasswordField, "N3w-Pa55word");
    EXPECT_FALSE(Shown(windows.ChangePassword->errorLabel));
    // The answer is prepared before the submit. The service's own text has to reach the label
    // unchanged.
    Bed.Auth->PasswordUpdateAnswer =
        Base::Results::APIResponse<>::FromError("Cannot change password for federated sign in.");
    Press(windows.ChangePassword->submitButtons[0]);
    EXPECT_EQ(Text(windows.ChangePassword->errorLabel), "Cannot change password for federated sign in.");

    Bed.Auth->PasswordUpdateAnswer = Base::Results::APIResponse<>::FromSuccess();
    Press(windows.ChangePassword->submitButtons[0]);
    // Nothing was typed between the two submits, so two equal entries show that a refused change
    // leaves both fields filled for another try.
    EXPECT_EQ(Bed.Auth->PasswordUpdates, (Strings{"N3w-Pa55word", "N3w-Pa55word"}));
    EXPECT_EQ(Text(windows.ChangePassword->successLabel), Texts->PasswordSuccessfullyChangedMessage.GetValue());
    EXPECT_FALSE(Shown(windows.ChangePassword->errorLabel));
    // Covers the refused submit as well as the accepted one, because the log holds the entries of
    // the whole test.
    EXPECT_FALSE(Logged("N3w-Pa55word")) << "no field text is logged";
}

// ---- the Roblox-username link

TEST_F(ProfileWindowTest, TheLinkDialogKeepsItsErrorUntilTheNextSubmitAndClosesOnSuccess) {
    auto links =
        program.container->Resolve<Platform::Bus::IPublisher<Game::Profile::BaseLinkRobloxUsernameEventArgs>>();
    LinkRobloxUsernameDialog& link = *windows.Link;
    // Success and request events travel over the same broker, so the dialog has to react to the
    // kind of event and not to its mere arrival.
    links->Publish(Game::Profile::LinkRobloxUsernameSucceededEventArgs("someone"));
    Settle();
    EXPECT_FALSE(link.popup.Get()->IsVisible()) << "the news of a link opens nothing";
    links->Publish(Game::Profile::LinkRobloxUsernameRequestedEventArgs());
    Settle();
    EXPECT_TRUE(link.popup.Get()->IsVisible());
    EXPECT_FALSE(Interactable(link.submitButton)) << "an empty field";

    // The error contains markup, so the check also shows that the service's text is escaped before
    // it reaches the label.
    Attributes->Error = "<b>That name</b> is taken";
    Type(link.robloxUsername, "robin");
    Press(link.submitButton);
    EXPECT_EQ(Text(link.errorText), RichTextEscaping::Escape("<b>That name</b> is taken"));
    Type(link.robloxUsername, "robin2");
    EXPECT_EQ(Text(link.errorText), RichTextEscaping::Escape("<b>That name</b> is taken")) << "kept while typing";
    EXPECT_TRUE(link.popup.Get()->IsVisible());

    Attributes->Error.reset();
    // With the error cleared, the next link would succeed; holding it keeps it running so that the
    // dialog's busy state can be checked.
    Attributes->Hold = true;
    Press(link.submitButton);
    EXPECT_FALSE(Shown(link.errorText)) << "the next submit clears it";
    EXPECT_TRUE(link.loadingContainer.Get()->IsActiveSelf());
    EXPECT_FALSE(Interactable(link.submitButton));
    Type(link.robloxUsername, "robin3");
    EXPECT_FALSE(Interactable(link.submitButton)) << "an edit does not re-enable it while a link runs";
    // Pressed although disabled: a handler without its own guard would send "robin3" as a third
    // name.
    Press(link.submitButton);
    EXPECT_EQ(Attributes->Names, (Strings{"robin", "robin2"})) << "one link at a time";

    // Released under the submitted name, "robin2", and not the "robin3" now in the field; the edit
    // made meanwhile does not affect the running link.
    Attributes->Release("robin2");
    Settle();
    EXPECT_FALSE(link.popup.Get()->IsVisible());
    EXPECT_EQ(Notifications->Toasts.back().Message, Texts->LinkRobloxUsernameSuccess.GetValue());
    EXPECT_EQ(Notifications->Toasts.back().Flags, NotificationFlags::AutoDismiss);
}

TEST_F(ProfileWindowTest, TheLinkDialogClosesAndEmptiesItsFieldWhenTheGameLeavesReady) {
    auto links =
        program.container->Resolve<Platform::Bus::IPublisher<Game::Profile::BaseLinkRobloxUsernameEventArgs>>();
    LinkRobloxUsernameDialog& link = *windows.Link;
    links->Publish(Game::Profile::LinkRobloxUsernameRequestedEventArgs());
    Settle();
    // The text is typed but not submitted, so closing and emptying must work without a link in
    // progress, and the name must not remain for the next opening.
    Type(link.robloxUsername, "robin");
    LeaveGameReady();
    EXPECT_FALSE(link.popup.Get()->IsVisible());
    EXPECT_EQ(link.robloxUsername.Get()->GetText(), "");
}

}  // namespace
}  // namespace Game::Account::Testing
