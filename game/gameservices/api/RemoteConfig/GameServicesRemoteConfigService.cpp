/*
 * Reads one remote configuration value in three steps: wait for the game-services start, fetch the
 * values, then pick one key and parse its JSON. GetFinalKey depends on the environment name that
 * the start provides, so it is called between the first two steps. Failures on the way are thrown,
 * gathered in one catch and turned into a failed response, so awaiting callers see a result
 * instead of an exception.
 */
#include "game/gameservices/api/RemoteConfig/GameServicesRemoteConfigService.h"

#include <stdexcept>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/startup/api/GameLoad/StudentsConfig.h"

namespace Game::GameServices {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Response = Base::Results::APIResponse<Platform::Json::Document>;

GameServicesRemoteConfigService::GameServicesRemoteConfigService(Platform::Di::IObjectResolver& resolver)
    : _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _appUpdateConfig(resolver.Resolve<Game::Startup::AppUpdateConfig>()),
      _remoteConfig(resolver.Resolve<Platform::Services::IRemoteConfig>()) {}

// Both conditions must hold for the suffix. With key "shop" and version 1.4.2, production gives
// "shop_142"; elsewhere, or while the environment name is still blank, the result is "shop".
std::string GameServicesRemoteConfigService::GetFinalKey(const std::string& key, bool isAppVersionBased) const {
    const std::string environment = _gameServices->InitializedEnvironmentName();
    if (isAppVersionBased && !Base::Utils::StringUtils::IsNullOrWhiteSpace(environment) &&
        Game::Startup::GeneralAppConstants::IsProductionEnvironment(environment)) {
        return key + "_" + _appUpdateConfig->GetAppVersionWithoutDots();
    }
    return key;
}

// Inputs: the key, whether it is version-bound, the token. Output: the value's document,
// or the failure (logged as an exception unless it is a cancellation).
Task<Response> GameServicesRemoteConfigService::FetchRemoteConfigDocumentAsync(std::string key, bool isAppVersionBased,
                                                                               CancellationToken cancellationToken) {
    std::exception_ptr failure;
    try {
        Task<Game::Startup::GameInitializationResult> initializing =
            Platform::Async::WaitWithCancellation(_gameServices->InitializeAsync(), cancellationToken);
        const Game::Startup::GameInitializationResult initialized = co_await initializing;
        // A cancellation that arrived during the wait stops the work here, before anything is
        // fetched.
        cancellationToken.ThrowIfCancellationRequested();
        // Rethrowing sends the start's own exception down the same path as the errors thrown
        // below.
        if (!initialized.Success()) std::rethrow_exception(initialized.Exception());
        const std::string finalKey = GetFinalKey(key, isAppVersionBased);
        Task<Platform::Services::RemoteConfigValues> fetching = _remoteConfig->FetchConfigsAsync({}, cancellationToken);
        const Platform::Services::RemoteConfigValues values = co_await fetching;
        cancellationToken.ThrowIfCancellationRequested();
        // Without this check a missing key would read as the "{}" default and pass for an empty
        // configuration.
        if (!values.HasKey(finalKey)) throw std::runtime_error("Key " + finalKey + " not found in remote config.");
        auto document = Platform::Json::ParseDocument(values.GetJson(finalKey, "{}"));
        if (!document)
            throw std::runtime_error("The remote config value of " + finalKey + " is not JSON: " + document.Error());
        co_return Response::FromResult(std::move(document).Value());
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only on failure, since success returns inside the try.
    if (!Platform::Async::IsCancellation(failure)) Platform::Log::Debug::LogException(failure);
    co_return Response::FromException(failure);
}

}  // namespace Game::GameServices
