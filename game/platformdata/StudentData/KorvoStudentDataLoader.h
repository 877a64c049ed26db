#pragma once

#include <memory>
#include <string>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/GameLoad/IStudentDataLoader.h"
#include "game/tower/api/ILumenspireStackDataProcessor.h"
#include "game/tower/api/ITowerDownloaderService.h"
#include "game/ui/api/ILoadingAestheticMessagesDisplayer.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::PlatformData {

// Loads the signed-in student's platform data for the game load: the student and friends
// (one query), the learning stack (the tower's downloader, the whole stack), the user
// details; stores them in the state container and announces them, and completes when every
// subscriber of the announcement has. A new load cancels the one before: a cancelled load
// stores and announces nothing. A failed load shows its error, and is reported once.
//
// Resolves at construction: LocalizationDatabase, IDatabaseService, GameConfig,
// IStateContainer, the asynchronous publisher of GameStudentDataLoadedEventArgs and
// ITowerDownloaderService; and where they are registered ILumenspireStackDataProcessor,
// INotificationService and ILoadingAestheticMessagesDisplayer. No other state: one instance
// serves every load.
class KorvoStudentDataLoader final : public Game::Startup::IStudentDataLoader {
public:
    explicit KorvoStudentDataLoader(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<Base::Results::APIResponse<>> DownloadStudentDataAsync(
        std::string studentId, Platform::Async::CancellationToken cancellation) override;

private:
    Platform::Async::Task<Base::Results::APIResponse<>> DownloadUserDataWithMessagesAsync(
        std::string studentId, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<Base::Results::APIResponse<>> DownloadUserDataAsync(
        std::string studentId, Platform::Async::CancellationToken cancellation);
    void ShowError(const std::string& message) const;

    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameStudentDataLoadedEventArgs>> _loadedPublisher;
    std::shared_ptr<Game::Tower::ILumenspireStackDataProcessor> _stackProcessor;
    std::shared_ptr<Game::Tower::ITowerDownloaderService> _towerDownloader;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::UI::ILoadingAestheticMessagesDisplayer> _loadingMessages;
};

}  // namespace Game::PlatformData
