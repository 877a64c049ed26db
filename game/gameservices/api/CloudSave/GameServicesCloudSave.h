#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/ICloudSave.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/gameservices/api/CloudSave/IDataPersistence.h"
#include "game/gameservices/api/CloudSave/KeyedOperationQueue.h"

namespace Game::GameServices {

// IDataPersistence on the game-services cloud save of the signed-in player. Each call
// first checks that the game-services sign-in may be used (registered, authorised, with
// a token); without it the operation's "CloudSave: Not authorized ..." text becomes an
// error report and the call fails with ServicesException NotSignedIn.
//
// Every failure is sorted for the log (ProcessCloudSaveException) and then raised to the
// caller: only a load of a key that holds nothing gives the default, and only a delete of
// such a key succeeds. Saves and deletes of one key go out one at a time, in call order;
// a batch takes its turn in every key it carries.
class GameServicesCloudSave final : public IDataPersistence {
public:
    // Resolves the sign-in collection and the backend's cloud save.
    explicit GameServicesCloudSave(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<void> SaveDataAsync(std::string key, std::string data,
                                              Platform::Async::CancellationToken cancellationToken) override;
    // The not-authorized text names every key; a batch refused as a whole is a warning
    // (its caller writes the values one by one, and each of those reports its own failure).
    Platform::Async::Task<void> SaveDataBatchAsync(std::map<std::string, std::string> values,
                                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::string> LoadDataAsync(std::string key, std::string defaultValue,
                                                     Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> DeleteDataAsync(std::string key,
                                                Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> HasKeyAsync(std::string key,
                                            Platform::Async::CancellationToken cancellationToken) override;
    // A failure of the check or of the request reaches the caller (after its log).
    Platform::Async::Task<void> DeleteAllAsync(Platform::Async::CancellationToken cancellationToken) override;

    // How a failure is logged, walking from it through its nested failures: a
    // cancellation, no connection and (when notFoundIsSafe) not-found are silent; an HTTP
    // status of 500, 502, 503 or 504 and every other reason or error is logged as an
    // exception (an error report); any other HTTP status is a warning.
    static void ProcessCloudSaveException(const std::exception_ptr& exception, bool notFoundIsSafe);

private:
    // Whether the game-services sign-in may be used; if not, and sendError is set, the
    // text is logged as an exception.
    bool CanAccessCloudSave(bool sendError, const std::string& notAuthorizedError) const;
    // CanAccessCloudSave, raising the not-authorized failure.
    void RequireAccess(const std::string& notAuthorizedError) const;

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Platform::Services::ICloudSave> _cloudSave;
    KeyedOperationQueue _writes;
};

}  // namespace Game::GameServices
