/*
 * Sets up a running UI program around fakes so that tests can press the profile window's buttons
 * and read its labels. ProfileWindowParts makes the fakes and an options object whose callback
 * registers them. PopupTest builds the program from those options, and the ProfileWindowTest
 * constructor then fills in the student, builds and injects the windows, and enters the ready
 * state. The tests keep the same shared pointers the container was given, so setting a field on a
 * fake changes what the dialogs get, and reading one shows what they did. Helpers that press, type
 * or change the state settle the program before they return.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Engine/InMemoryClipboard.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "base/files/testing/FakeImageDownloadService.h"
#include "game/account/Auth/SignUpService.h"
#include "game/account/Auth/UserDetailsService.h"
#include "game/account/Profile/ChangeDisplayNameDialog.h"
#include "game/account/Profile/ChangePasswordDialog.h"
#include "game/account/Profile/LinkRobloxUsernameDialog.h"
#include "game/account/Profile/ProfileWindowContent.h"
#include "game/account/Profile/UserProfileDialog.h"
#include "game/account/api/testing/FakeProfilePictureSelectorService.h"
#include "game/account/api/testing/FakeUserDetailsService.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/SignUpEventArgs.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthUser.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/profile/api/testing/FakeStudentAttributesService.h"
#include "game/profile/api/testing/FakeUserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/startup/api/testing/GameLoadProgram.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/ui/api/testing/FakeDialogService.h"
#include "game/ui/api/testing/FakeLoadingPopup.h"
#include "game/ui/api/testing/PopupFixture.h"
#include "game/ui/api/testing/RecordingNotifications.h"

namespace Game::Account::Testing {

// What the windows' container is given; made before the program that registers it. The
// learning platform is the stand-in on 127.0.0.1 (signed in as Ada, whose user the main
// sign-in service holds); the display-name change is the fake unless a suite asks for the
// real service over the stand-in.
struct ProfileWindowParts {
    explicit ProfileWindowParts(bool realUserDetails) : RealUserDetails(realUserDetails) {
        auto user = std::make_shared<Game::Auth::Testing::FakeAuthUser>("student-ada");
        user->UserId = "user-ada";
        Bed.Auth->User = user;
        // ProfileWindowRenameTest reads the new user name back under this same id, so the two
        // literals have to change together.
        SignUpConfig->SignUpSchoolId = "school-north";
    }

    // The callback captures this and runs later, while the program is being built, so this object
    // must outlive the program. The base order of ProfileWindowTest takes care of that: this
    // struct is constructed before PopupTest and destroyed after it.
    Game::UI::Testing::ProgramOptions Options() {
        Game::UI::Testing::ProgramOptions options;
        options.Register = [this](Platform::Di::ContainerBuilder& builder,
                                  const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Profile::BaseLinkRobloxUsernameEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Auth::SignUpEventArgs>(builder, bus);
            Bed.Register(builder, {true, false});
            builder.RegisterInstance(Collection).As<Game::Auth::IAuthenticationServiceCollection>();
            // Made once the program's engine runs: the store listens for the quit.
            Store = std::make_shared<Game::Auth::LocalPrefsAuthenticationStore>(
                std::make_shared<Platform::SecureStore::MemorySecureStore>());
            builder.RegisterInstance(Store).As<Game::Auth::IAuthenticationStore>();
            // Registered by type, so the container makes the object. Singleton together with
            // AsSelf means the concrete fake the fixture resolves is the same object the dialogs
            // get through the interface; with separate instances, a test would set one and the
            // dialogs would read another.
            builder.Register<Game::Startup::Testing::FakeStateContainer>(Platform::Di::Lifetime::Singleton)
                .AsSelf()
                .As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(Texts);
            builder.RegisterInstance(Dialogs).As<Game::UI::IDialogService>();
            builder.RegisterInstance(LoadingPopup).As<Game::UI::ILoadingPopup>();
            builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(Clipboard).As<Platform::Engine::IClipboard>();
            builder.RegisterInstance(Profiles).As<Game::Profile::IUserProfileManager>();
            builder.RegisterInstance(Pictures).As<IProfilePictureSelectorService>();
            builder.RegisterInstance(std::make_shared<Game::UI::UIConfig>());
            // The upcast makes the interface the argument's own type, which takes the place of the
            // As call used for the other fakes.
            builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(Downloads));
            builder.Register<Game::Profile::Testing::FakeStudentAttributesService>(Platform::Di::Lifetime::Singleton)
                .AsSelf()
                .As<Game::Profile::IStudentAttributesService>();
            // Each branch registers one IUserDetailsService. With the real one, Details still
            // exists but is not in the container, so its Hold has no effect and its Names stay
            // empty.
            if (RealUserDetails) {
                builder.RegisterInstance(SignUpConfig);
                builder.RegisterInstance(std::make_shared<Game::Auth::UsernameConfig>());
                builder.Register<SignUpService>(Platform::Di::Lifetime::Singleton).As<ISignUpService>();
                builder.Register<UserDetailsService>(Platform::Di::Lifetime::Singleton).As<IUserDetailsService>();
            } else {
                builder.RegisterInstance(Details).As<IUserDetailsService>();
            }
        };
        return options;
    }

    bool RealUserDetails = false;
    // Members are built in declaration order, so the log recorder exists before Bed and the fakes
    // and is destroyed after them.
    Platform::Testing::ScopedRecordingLogHandler Log;
    Game::PlatformData::Testing::PlatformTestBed Bed;
    // The initializer reads Bed.Auth, so Bed has to stay declared above this member. The
    // collection then works on the same sign-in service the tests inspect through Bed.
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> Collection =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Bed.Auth);
    // Null until the callback from Options() has run, unlike the other pointers here, which their
    // initializers set.
    std::shared_ptr<Game::Auth::LocalPrefsAuthenticationStore> Store;
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = Game::Startup::Testing::ShippedTexts();
    std::shared_ptr<Game::UI::Testing::FakeDialogService> Dialogs =
        std::make_shared<Game::UI::Testing::FakeDialogService>();
    std::shared_ptr<Game::UI::Testing::FakeLoadingPopup> LoadingPopup =
        std::make_shared<Game::UI::Testing::FakeLoadingPopup>();
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Platform::Engine::InMemoryClipboard> Clipboard =
        std::make_shared<Platform::Engine::InMemoryClipboard>();
    std::shared_ptr<Game::Profile::Testing::FakeUserProfileManager> Profiles =
        std::make_shared<Game::Profile::Testing::FakeUserProfileManager>();
    std::shared_ptr<FakeProfilePictureSelectorService> Pictures = std::make_shared<FakeProfilePictureSelectorService>();
    std::shared_ptr<FakeUserDetailsService> Details = std::make_shared<FakeUserDetailsService>();
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> Downloads =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();
    std::shared_ptr<Game::Auth::SignUpConfig> SignUpConfig = std::make_shared<Game::Auth::SignUpConfig>();
};

// The profile window and its dialogs as the UI scene holds them, on the presentation
// program with the real UI model: built by their content, injected, opened by a button
// standing in for the HUD's, with Ada signed in and the game ready.
class ProfileWindowTest : public ProfileWindowParts, public Game::UI::Testing::PopupTest {
protected:
    // Options() is called on the already constructed ProfileWindowParts base. That holds because
    // of the base order in the class head; the order written in this list has no influence. The
    // default argument lets plain tests construct the fixture while a derived suite passes true.
    explicit ProfileWindowTest(bool realUserDetails = false)
        : ProfileWindowParts(realUserDetails), PopupTest(Options()) {
        auto& container = *program.container;
        State = container.Resolve<Game::Startup::Testing::FakeStateContainer>();
        Attributes = container.Resolve<Game::Profile::Testing::FakeStudentAttributesService>();
        State->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        State->Student->StudentId = "student-ada";
        State->Student->PreferredName = "Ada";
        State->Student->Email = "ada.student@example.org";
        // Both fakes share one student object, not copies, so a change made through one is seen
        // through the other. Tests also rely on this identity when they publish events about the
        // student.
        Details->Student = State->Student;
        Platform::Ui::RectTransform& openerRect = Platform::Ui::UIObjects::Create("ProfileButton", *program.canvasRect);
        opener = openerRect.GetGameObject().AddComponent<Platform::Ui::Button>();
        windows = ProfileWindowContent::BuildProfileWindows(*program.canvasRect, animation, opener);
        // The windows were built by hand and not by the container, so their services have to be
        // injected root by root before anything reaches them.
        for (Platform::Engine::GameObject* root : windows.SceneObjects()) container.InjectGameObject(*root);
        // Comes last: the student's fields must be set and the windows injected by now, because
        // entering the ready state is what fills the profile lines.
        EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    }

    // The state change is asynchronous, so the engine is stepped, with a bound of 100, until the
    // task has completed; Settle then lets the follow-up work run. Entering the ready state again
    // while already in it is allowed, and tests do so to make the windows read changed student or
    // user data.
    void EnterState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto entering = State->SetGameStateAsync(std::move(args), {});
        program.engine.StepUntil([&entering] { return entering.IsCompleted(); }, 100);
        entering.GetResult();
        Settle();
    }
    void LeaveGameReady() { EnterState(std::make_shared<Game::Startup::GameAuthStateEventArgs>()); }
    // Invokes the click event directly and does not look at GetInteractable. Tests use this to
    // press a disabled button and check that the handler itself refuses. The handle must refer to
    // a live button.
    void Press(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) {
        button.Get()->GetOnClick().Invoke();
        Settle();
    }
    void Press(Platform::Ui::Button* button) {
        button->GetOnClick().Invoke();
        Settle();
    }
    // Replaces the whole text in one go, not letter by letter, so typing "robin2" over "robin"
    // leaves "robin2".
    void Type(const Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField>& field, const std::string& text) {
        field.Get()->SetText(text);
        Settle();
    }
    // Steps until the stand-in's answers are in: they arrive on the HTTP client's thread.
    void PumpUntil(const std::function<bool()>& done) { ASSERT_TRUE(program.engine.PumpUntil(done, Frame)); }

    static std::string Text(const Platform::Engine::ObjectHandle<Platform::Ui::Label>& label) {
        return label.Get() ? label.Get()->GetText() : std::string("<none>");
    }
    // Reads the label's own active flag, not those of its parents. A missing label counts as not
    // shown, so an EXPECT_FALSE on this passes for it as well.
    static bool Shown(const Platform::Engine::ObjectHandle<Platform::Ui::Label>& label) {
        return label.Get() && label.Get()->GetGameObject().IsActiveSelf();
    }
    static bool Interactable(const Platform::Engine::ObjectHandle<Platform::Ui::Button>& button) {
        return button.Get() && button.Get()->GetInteractable();
    }
    static bool Visible(const BaseAuthDialog& dialog) { return dialog.IsVisible(); }
    std::vector<std::string> Notices() const { return Notifications->Notices(); }
    // Searches for a substring in all entries recorded so far. Entries are not cleared between the
    // rows of a table test, so a text logged by one row is still found in the rows after it.
    bool Logged(const std::string& text) const {
        for (const auto& entry : Log.Entries()) {
            if (entry.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Errors and exceptions count; a warning does not.
    bool LoggedAnError() const {
        for (const auto& entry : Log.Entries()) {
            if (entry.Type == Platform::Log::LogType::Error || entry.Type == Platform::Log::LogType::Exception)
                return true;
        }
        return false;
    }

    // This and Attributes are made by the container, so they stay null until the constructor body
    // resolves them.
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State;
    std::shared_ptr<Game::Profile::Testing::FakeStudentAttributesService> Attributes;
    // Not owned here: the button belongs to the game object it was added to.
    Platform::Ui::Button* opener = nullptr;
    ProfileWindowContent::ProfileWindows windows;
};

}  // namespace Game::Account::Testing
