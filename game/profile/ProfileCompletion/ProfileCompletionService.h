#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/ISignUpService.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/profile/api/IProfileCompletionService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Profile {

// Joins the game load's preparation: a student whose platform record has no preferred
// name is asked to complete the profile (CompleteProfileRequestedEventArgs, answered by the
// complete-profile dialog), and the load waits until that succeeds or the load is
// cancelled. A profile the platform already holds as complete releases the load too.
class ProfileCompletionService final
    : public IProfileCompletionService,
      public Platform::Bus::IAsyncRequestHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                 Game::Startup::GameLoadPrepareRequestOutput> {
public:
    using PrepareHandlers =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                             Game::Startup::GameLoadPrepareRequestOutput>;

    explicit ProfileCompletionService(Platform::Di::IObjectResolver& resolver);
    ~ProfileCompletionService() override;
    ProfileCompletionService(const ProfileCompletionService&) = delete;
    ProfileCompletionService& operator=(const ProfileCompletionService&) = delete;

    Platform::Async::Task<Base::Results::APIResponse<>> TryCompleteProfileAsync(
        std::string preferredName, std::string grade, std::optional<std::string> referrerUsername,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Bus::Subscription RegisterAnswerer() override;

    Platform::Async::Task<Game::Startup::GameLoadPrepareRequestOutput> InvokeAsync(
        Game::Startup::GameLoadPrepareRequestInput request, Platform::Async::CancellationToken cancellation) override;

    // Whether the signed-in student may play without completing the profile first.
    Platform::Async::Task<bool> IsProfileCompleteAsync(Platform::Async::CancellationToken cancellation);

private:
    std::optional<std::string> SignedInStudentId() const;
    void Report(const std::optional<std::string>& referrerUsername, std::exception_ptr error);

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Startup::CompleteProfileRequestedEventArgs>> _requests;
    std::shared_ptr<Game::Auth::ISignUpService> _signUp;
    std::shared_ptr<PrepareHandlers> _prepareHandlers;
    // The dialogs that answer completion requests, and the wait of the load they answer:
    // shared with their handles, which may outlive this service. The last answerer going
    // fails the wait, which no one is left to end.
    struct Answerers {
        int count = 0;
        // Made when a load starts waiting; a completion afterwards still completes it.
        std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> waiter;
    };
    std::shared_ptr<Answerers> _answerers = std::make_shared<Answerers>();
};

}  // namespace Game::Profile
