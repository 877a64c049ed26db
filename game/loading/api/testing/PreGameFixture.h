#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/IGameManager.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/update/api/UpdateCheckEventArgs.h"
#include "game/startup/api/testing/GameLoadFakes.h"
#include "game/ui/api/testing/DialogFixture.h"

namespace Runtime::UI::Testing {

// Records each retry the error dialog asks for.
class RecordingGameManager final : public Runtime::GameLoad::IGameManager {
public:
    Platform::Async::Task<void> ReloadGameForStudentAsync(Runtime::Events::GameLoadingContext) override {
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<void> RetryFailedGameLoadAsync(bool totalRestart) override {
        retries.push_back(totalRestart);
        return Platform::Async::CompletedTask();
    }
    std::vector<bool> retries;
};

// The dialog program plus what the pre-game screens resolve: the texts, the game
// manager, the sign-in collection, the update configuration and the two brokers of
// their own messages.
class PreGameTest : public DialogTest {
protected:
    PreGameTest() {
        localization->FailedToLoadGameDialogTitle.defaultValue = "Failed to load";
        localization->AppUserBlockedPopupTitle.defaultValue = "Blocked";
        localization->ReloadGameButtonContent.defaultValue = "Reload";
        localization->ForceUpdateTitle.defaultValue = "Update";
        localization->ForceUpdateMessage.defaultValue = "Please update";
        localization->ForceRestartTitle.defaultValue = "Restart";
        localization->ForceRestartMessage.defaultValue = "Please restart";
        pregame = scope->CreateScope([this](Platform::Di::ContainerBuilder& builder) {
            const auto bus = Platform::Bus::RegisterMessageBus(builder);
            Platform::Bus::RegisterMessageBroker<Runtime::Auth::GameAuthStateChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Runtime::Update::UpdateCheckEventArgs>(builder, bus);
            builder.RegisterInstance(localization);
            builder.RegisterInstance(std::static_pointer_cast<Runtime::GameLoad::IGameManager>(gameManager));
            builder.RegisterInstance(std::static_pointer_cast<Runtime::Auth::IAuthenticationServiceCollection>(auth));
            builder.RegisterInstance(std::make_shared<Runtime::Config::AppUpdateConfig>());
        });
    }
    ~PreGameTest() override { pregame->Dispose(); }

    void PublishAuth(Runtime::Auth::GameAuthState state) {
        pregame->Resolve<Platform::Bus::IPublisher<Runtime::Auth::GameAuthStateChangeEventArgs>>()->Publish({state});
    }

    std::shared_ptr<Runtime::Localization::LocalizationDatabase> localization =
        std::make_shared<Runtime::Localization::LocalizationDatabase>();
    std::shared_ptr<RecordingGameManager> gameManager = std::make_shared<RecordingGameManager>();
    std::shared_ptr<Runtime::GameLoad::Testing::FakeAuthService> mainAuth =
        std::make_shared<Runtime::GameLoad::Testing::FakeAuthService>();
    std::shared_ptr<Runtime::GameLoad::Testing::FakeAuthCollection> auth =
        std::make_shared<Runtime::GameLoad::Testing::FakeAuthCollection>(mainAuth);
    std::shared_ptr<Platform::Di::Container> pregame;
};

}  // namespace Runtime::UI::Testing
