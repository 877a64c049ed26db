/*
 * Builds a child scope on the dialog fixture's container and fills it with objects that tests can
 * also reach as fields. A test publishes a message or presses a button, the screen under test
 * works with what it resolved from the scope, and the test reads the outcome from the same
 * objects. Derived fixtures can use pregame in their own constructors, because this constructor
 * has finished by then.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/IGameManager.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/DialogFixture.h"
#include "game/update/api/UpdateCheckEventArgs.h"

namespace Game::Loading::Testing {

// Records each retry the error dialog asks for.
class RecordingGameManager final : public Game::Startup::IGameManager {
public:
    // Completes at once and records nothing, so a call here leaves retries unchanged.
    Platform::Async::Task<void> ReloadGameForStudentAsync(Game::Startup::GameLoadingContext) override {
        return Platform::Async::CompletedTask();
    }
    // Notes the flag before returning a finished task, so a test can compare retries straight
    // after the press that caused the call.
    Platform::Async::Task<void> RetryFailedGameLoadAsync(bool totalRestart) override {
        retries.push_back(totalRestart);
        return Platform::Async::CompletedTask();
    }
    std::vector<bool> retries;
};

// The dialog program plus what the pre-game screens resolve: the texts, the game
// manager, the sign-in collection, the update configuration and the two brokers of
// their own messages.
class PreGameTest : public UI::Testing::DialogTest {
protected:
    // The fields below have default initialisers, so they exist before this body runs, although
    // they are declared after it. Each text is distinct, which lets a test tell from the shown
    // title which entry was used.
    PreGameTest() {
        localization->FailedToLoadGameDialogTitle.defaultValue = "Failed to load";
        localization->AppUserBlockedPopupTitle.defaultValue = "Blocked";
        localization->ReloadGameButtonContent.defaultValue = "Reload";
        localization->ForceUpdateTitle.defaultValue = "Update";
        localization->ForceUpdateMessage.defaultValue = "Please update";
        localization->ForceRestartTitle.defaultValue = "Restart";
        localization->ForceRestartMessage.defaultValue = "Please restart";
        pregame = scope->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            // The bus comes first because both broker registrations take it.
            const auto bus = Platform::Bus::RegisterMessageBus(builder);
            Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Update::UpdateCheckEventArgs>(builder, bus);
            builder.RegisterInstance(localization);
            // The cast registers the object under its interface, while the field keeps the
            // concrete type that exposes the recorded calls.
            builder.RegisterInstance(std::static_pointer_cast<Game::Startup::IGameManager>(gameManager));
            builder.RegisterInstance(std::static_pointer_cast<Game::Auth::IAuthenticationServiceCollection>(auth));
            builder.RegisterInstance(std::make_shared<Game::Startup::AppUpdateConfig>());
        });
    }
    // Runs after a derived fixture's destructor and before the base one, so a scope opened on
    // pregame has to be disposed of in the derived destructor.
    ~PreGameTest() override { pregame->Dispose(); }

    // Sends the message alone and does not touch the state held by auth. A test whose subject also
    // reads that state has to set it first.
    void PublishAuth(Game::Auth::GameAuthState state) {
        pregame->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>()->Publish({state});
    }

    std::shared_ptr<Game::UI::LocalizationDatabase> localization = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<RecordingGameManager> gameManager = std::make_shared<RecordingGameManager>();
    // Declared before auth, whose initialiser takes it.
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> mainAuth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> auth =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(mainAuth);
    std::shared_ptr<Platform::Di::Container> pregame;
};

}  // namespace Game::Loading::Testing
