#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/account/Auth/AuthScreensContent.h"
#include "game/account/Auth/AuthenticationUI.h"
#include "game/account/Auth/CompleteProfileDialog.h"
#include "game/account/Auth/LoginDialog.h"
#include "game/account/Auth/ResetPasswordDialog.h"
#include "game/account/Auth/SignupDialog.h"
#include "game/account/api/testing/FakeSignUpService.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/profile/api/testing/FakeProfileCompletionService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/testing/GameLoadProgram.h"
#include "game/ui/api/testing/FakeLoadingPopup.h"
#include "game/ui/api/testing/PopupFixture.h"

namespace Game::Account::Testing {

using Response = Base::Results::APIResponse<>;

// What the scene's neighbours are, made before the program that registers them.
struct AuthNeighbours {
    using Rows = std::function<void(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&)>;

    explicit AuthNeighbours(Rows more = {}) : extra(std::move(more)) {
        signUpConfig->Grades = {{"Kindergarten", "K"}, {"1st Grade", "1"}, {"8th Grade", "8"}};
    }

    // Rows of the root container; `signUp` false leaves the sign-up service to the suite.
    Game::UI::Testing::ProgramOptions Options(bool signUp = true) {
        Game::UI::Testing::ProgramOptions options;
        options.Register = [this, signUp](Platform::Di::ContainerBuilder& builder,
                                          const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Startup::CompleteProfileRequestedEventArgs>(builder, bus);
            builder.RegisterInstance(collection)
                .As<Game::Auth::IAuthenticationServiceCollection>()
                .As<Game::Auth::IGameAuthStateContainer>();
            // The store reads the engine's preferences when it is made: now, with the engine.
            store = std::make_shared<Game::Auth::LocalPrefsAuthenticationStore>(
                std::make_shared<Platform::SecureStore::MemorySecureStore>());
            builder.RegisterInstance(store).As<Game::Auth::IAuthenticationStore>();
            builder.RegisterInstance(texts);
            builder.RegisterInstance(signUpConfig);
            builder.RegisterInstance(gameConfig);
            builder.Register<Game::Auth::SignUpGradeValidator>(Platform::Di::Lifetime::Transient);
            builder.RegisterInstance(loadingPopup).As<Game::UI::ILoadingPopup>();
            builder.RegisterInstance(completion).As<Game::Profile::IProfileCompletionService>();
            if (signUp) builder.RegisterInstance(signUpService).As<ISignUpService>();
            if (extra) extra(builder, bus);
        };
        return options;
    }

    Rows extra;
    std::shared_ptr<Game::UI::LocalizationDatabase> texts = Game::Startup::Testing::ShippedTexts();
    std::shared_ptr<Game::Auth::SignUpConfig> signUpConfig = std::make_shared<Game::Auth::SignUpConfig>();
    std::shared_ptr<Game::Startup::GameConfig> gameConfig = std::make_shared<Game::Startup::GameConfig>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> mainAuth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> collection =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(mainAuth);
    std::shared_ptr<Game::Auth::LocalPrefsAuthenticationStore> store;
    std::shared_ptr<Game::UI::Testing::FakeLoadingPopup> loadingPopup =
        std::make_shared<Game::UI::Testing::FakeLoadingPopup>();
    std::shared_ptr<Game::Profile::Testing::FakeProfileCompletionService> completion =
        std::make_shared<Game::Profile::Testing::FakeProfileCompletionService>();
    std::shared_ptr<FakeSignUpService> signUpService = std::make_shared<FakeSignUpService>();
};

// An answer the test gives when it likes; the call's token is kept, not obeyed, so that
// an answer can come late.
template <class T>
struct HeldAnswer {
    std::vector<std::shared_ptr<Platform::Async::TaskCompletionSource<T>>> sources;
    std::vector<Platform::Async::CancellationToken> tokens;

    Platform::Async::Task<T> Next(Platform::Async::CancellationToken token) {
        sources.push_back(std::make_shared<Platform::Async::TaskCompletionSource<T>>());
        tokens.push_back(token);
        return sources.back()->GetTask();
    }
    void Finish(std::size_t index, T answer) { sources.at(index)->TrySetResult(std::move(answer)); }
};

// The sign-in screen and the complete-profile window as the UI scene builds them, on the
// real window kit and the stepped clock, injected from a root container over fakes (the
// sign-in collection and its main service, the profile completion, the loading popup) and
// the device's real sign-in memory over a protected storage in memory.
class AuthScreensTest : protected AuthNeighbours, public Game::UI::Testing::PopupTest {
protected:
    // `fakeSignUp` false: the suite's `rows` bring the sign-up service.
    explicit AuthScreensTest(bool fakeSignUp = true, Rows rows = {})
        : AuthNeighbours(std::move(rows)), PopupTest(Options(fakeSignUp)) {
        collection->Publisher =
            program.container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>();
        // The preferences are the engine's, so they are written once it runs.
        store->SetRememberMe(false);
        store->SetSignInHistory(Game::Auth::SignInHistoryMode::None);
    }

    // Builds and injects the windows; the device's memory is read now.
    void Build() {
        screens = AuthScreensContent::BuildAuthScreens(*program.canvasRect, animation);
        for (Platform::Engine::GameObject* object : screens.InjectedObjects())
            program.container->InjectGameObject(*object);
        Settle();
    }

    void Announce(Game::Auth::GameAuthState state) {
        collection->Announce(state);
        Settle();
    }

    // What the screen shows: "Login", "Signup", "ResetPw" or "None" (several: joined).
    std::string Shown() const {
        std::string shown;
        const std::pair<const BaseAuthDialog*, const char*> dialogs[] = {
            {screens.Login, "Login"}, {screens.Signup, "Signup"}, {screens.ResetPassword, "ResetPw"}};
        for (const auto& [dialog, name] : dialogs) {
            if (!dialog->IsVisible()) continue;
            shown += shown.empty() ? name : std::string("+") + name;
        }
        return shown.empty() ? "None" : shown;
    }

    template <class T>
    static T& Part(BaseAuthDialog& dialog, const char* name) {
        Platform::Engine::Transform* found = dialog.GetPopup()->ViewTransform()->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetGameObject().GetComponent<T>();
    }
    static Platform::Ui::Button& Button(BaseAuthDialog& dialog, const char* name) {
        return Part<Platform::Ui::Button>(dialog, name);
    }
    static void Click(Platform::Ui::Button& button) { button.GetOnClick().Invoke(); }
    static bool Interactable(BaseAuthDialog& dialog, const char* name) { return Button(dialog, name).IsInteractable(); }
    // The status line that shows, as "ok: <text>" or "error: <text>"; "" when neither.
    static std::string Status(const BaseAuthDialog& dialog) {
        const Platform::Ui::Label* success = dialog.successLabel.Get();
        const Platform::Ui::Label* error = dialog.errorLabel.Get();
        if (error->GetGameObject().IsActiveSelf()) return "error: " + error->GetText();
        if (success->GetGameObject().IsActiveSelf() && !success->GetText().empty()) return "ok: " + success->GetText();
        return "";
    }
    void Step(int frames = 2) { program.engine.Steps(frames, Frame); }
    bool LogsMention(const std::string& text) const {
        for (const auto& entry : logged.Entries()) {
            if (entry.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }

    Platform::Testing::ScopedRecordingLogHandler logged;
    AuthScreens screens;
};

}  // namespace Game::Account::Testing
