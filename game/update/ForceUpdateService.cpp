/*
 * Decides whether the running build is older than the version published for its platform, and
 * announces the answer before returning it. CheckIfUpdateRequiredAsync turns away servers and
 * platforms without a store page, then awaits GetUpdateCheckResultAsync, which initializes the
 * game services, builds the file's address, downloads it and compares versions. The services have
 * to come first, because the address contains the environment name they report. The inner
 * coroutine signals failure by throwing, and the outer one turns that into a failed Response.
 */
#include "game/update/ForceUpdateService.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "base/utils/FormatException.h"
#include "base/utils/InvariantNumber.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"
#include "game/update/api/RemoteUpdateConfig.h"

namespace Game::Update {

using Game::Startup::UpdateCheckResult;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::RuntimePlatform;

namespace {

// The parts are views into the argument, so the string behind it must outlive them. There is at
// least one part for any input: "" gives one empty part, and "1.4." gives "1", "4" and an empty
// part.
std::vector<std::string_view> SplitAtDots(std::string_view version) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The whole version is passed only for the error text, so that a bad part can be traced to the
// string it came from.
std::int32_t VersionPart(std::string_view part, const std::string& version) {
    std::int32_t value = 0;
    if (!Base::Utils::InvariantNumber::TryParseInt32(part, value)) {
        throw Base::Utils::FormatException("The version '" + version + "' has a part that is not a number: '" +
                                           std::string(part) + "'");
    }
    return value;
}

}  // namespace

// Only the loading popup is looked up with TryResolve, so it may be null and each use tests it
// first. The other services are dereferenced without a test, so their registrations have to exist.
ForceUpdateService::ForceUpdateService(Platform::Di::IObjectResolver& resolver)
    : _appUpdateConfig(resolver.Resolve<Game::Startup::AppUpdateConfig>()),
      _updateCheckPublisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<UpdateCheckEventArgs>>()),
      _storageService(resolver.Resolve<Game::GameServices::IStorageService>()),
      _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _loadingPopup(resolver.TryResolve<Game::UI::ILoadingPopup>()),
      _localizationDatabase(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _cloudConfig(resolver.Resolve<Game::PlatformData::CloudConfig>()) {}

bool ForceUpdateService::IsAppVersionNewer(const std::string& currentVersion, const std::string& fetchedVersion) {
    const std::vector<std::string_view> current = SplitAtDots(currentVersion);
    const std::vector<std::string_view> fetched = SplitAtDots(fetchedVersion);
    const std::size_t count = std::min(current.size(), fetched.size());
    // The first differing part decides and later parts are not parsed: 1.4.2 against 1.5.x stops
    // at 4 < 5 and returns true without reading x. Comparing numbers puts 1.10 above 1.9, which
    // comparing text would not.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t mine = VersionPart(current[i], currentVersion);
        const std::int32_t theirs = VersionPart(fetched[i], fetchedVersion);
        if (mine != theirs) return mine < theirs;
    }
    // Equal over the shared length means not newer, so 1.4 against 1.4.1 gives false.
    return false;
}

std::string ForceUpdateService::UpdateFileUrl(const std::string& configsBucketUri, const std::string& environmentName) {
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(environmentName)) {
        throw std::invalid_argument("The game services started without an environment name");
    }
    std::string folder;
    for (const char c : environmentName) {
        // std::isalnum and std::tolower are undefined for negative values other than EOF, and a
        // plain char may be signed, hence the unsigned byte.
        const auto byte = static_cast<unsigned char>(c);
        // With '/', '.', '%' and '?' rejected, the name stays a single path segment.
        if (!std::isalnum(byte) && c != '-' && c != '_') {
            throw std::invalid_argument("The environment name '" + environmentName +
                                        "' cannot be part of an address: only letters, digits, '-' and '_' may");
        }
        folder += static_cast<char>(std::tolower(byte));
    }
    // A bucket "b" and the name "Development" give "b/development/update_config.json". The bucket
    // address should not end in a slash, or the result has two in a row.
    return configsBucketUri + "/" + folder + "/update_config.json";
}

bool ForceUpdateService::HasStorePage(RuntimePlatform platform) const {
    // A blank address and a std::runtime_error both count as having no store page; other exception
    // types pass through.
    try {
        return !Base::Utils::StringUtils::IsNullOrWhiteSpace(_appUpdateConfig->GetURL(platform));
    } catch (const std::runtime_error&) {
        return false;  // "Trying to get app url of an unaccounted platform"
    }
}

Task<ForceUpdateService::Response> ForceUpdateService::CheckIfUpdateRequiredAsync(CancellationToken cancellation) {
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) co_return Response::FromResult(UpdateCheckResult::UpToDate);
    const RuntimePlatform platform = Platform::Engine::Application::GetPlatform();
    // An update that cannot be installed must not stop the game: the popup's button would
    // have no store page to open.
    if (!HasStorePage(platform)) {
        Platform::Log::Debug::Log(fmt::format("Skipping the forced update: {} has no store page to update from.",
                                              Platform::Engine::ToString(platform)));
        co_return Response::FromResult(UpdateCheckResult::UpToDate);
    }

    if (_loadingPopup) {
        _loadingPopupOperationId = _loadingPopup->Show(_localizationDatabase->CheckingForUpdateMsg.GetValue(), false);
    }
    // The member is shared by every call on this service, so an overlapping check would overwrite
    // it while this one is suspended. The local copy makes sure Dismiss gets the id of this call's
    // own Show.
    const std::string operationId = _loadingPopupOperationId;
    // Filled by either the try or the catch block, so the dereference at the end is valid and a
    // single Dismiss serves both success and failure.
    std::optional<Response> response;
    try {
        Task<UpdateCheckResult> checking = GetUpdateCheckResultAsync(platform, cancellation);
        const UpdateCheckResult result = co_await checking;
        // Publishing is inside the try as well: an exception that comes out of it gives a failed
        // response, although the version result was already known.
        Task<void> publishing = _updateCheckPublisher->PublishAsync(UpdateCheckEventArgs(result), cancellation);
        co_await publishing;
        response.emplace(Response::FromResult(result));
    } catch (...) {
        response.emplace(Response::FromException(std::current_exception()));
    }
    if (_loadingPopup) _loadingPopup->Dismiss(operationId);
    co_return std::move(*response);
}

Task<UpdateCheckResult> ForceUpdateService::GetUpdateCheckResultAsync(RuntimePlatform platform,
                                                                      CancellationToken cancellation) {
    Task<Game::Startup::GameInitializationResult> initializing = _gameServices->InitializeAsync();
    const Game::Startup::GameInitializationResult initialized = co_await initializing;
    // InitializeAsync takes no token, so a cancellation during start-up is noticed only here,
    // before any download begins. Testing it ahead of Success() reports cancellation even if
    // initialization failed too.
    cancellation.ThrowIfCancellationRequested();
    if (!initialized.Success()) std::rethrow_exception(initialized.Exception());

    const std::string url = UpdateFileUrl(_cloudConfig->ConfigsS3BucketUri, initialized.EnvironmentName());
    Task<Base::Results::APIResponse<RemoteUpdateConfig>> downloading =
        _storageService->DownloadFileAsync<RemoteUpdateConfig>(url, _appUpdateConfig->UpdateCheckRequestTimeout,
                                                               cancellation);
    const Base::Results::APIResponse<RemoteUpdateConfig> downloaded = co_await downloading;
    // Tested before the response is looked at, so a cancelled call ends as cancelled and not with
    // whatever error the download returned.
    cancellation.ThrowIfCancellationRequested();
    if (!downloaded.Success()) std::rethrow_exception(downloaded.Exception());

    const std::string current = _appUpdateConfig->GetAppVersion(platform);
    const std::string& fetched = downloaded.Data().GetAppVersion(platform);
    // An empty version would be split into one empty part and fail as a bad number; stopping here
    // names the key that has no value instead.
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(fetched)) {
        throw std::runtime_error(std::string("The update file names no ") + RemoteUpdateConfig::KeyFor(platform));
    }
    co_return IsAppVersionNewer(current, fetched) ? UpdateCheckResult::NewerVersionAvailable
                                                  : UpdateCheckResult::UpToDate;
}

}  // namespace Game::Update
