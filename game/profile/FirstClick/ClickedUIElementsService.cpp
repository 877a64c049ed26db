/*
 * Looks up and records clicked UI elements in one saved record of the user's profile, reached
 * through the profile manager. A lookup reads the record and searches its list; recording reads it
 * or starts from a new one, adds the id and writes the whole record back. Both turn ordinary
 * exceptions into a logged fallback result, but let cancellation through to the caller.
 */
#include "game/profile/FirstClick/ClickedUIElementsService.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"

namespace Game::Profile {

using Platform::Log::Debug;

ClickedUIElementsService::ClickedUIElementsService(Platform::Di::IObjectResolver& resolver)
    : ClickedUIElementsService(resolver.Resolve<IUserProfileManager>()) {}

ClickedUIElementsService::ClickedUIElementsService(std::shared_ptr<IUserProfileManager> userProfileManager)
    : _userProfileManager(std::move(userProfileManager)) {}

Platform::Async::Task<std::optional<bool>> ClickedUIElementsService::IsClickedAsync(
    std::string elementId, Platform::Async::CancellationToken token) {
    UserProfileDataResult<ClickedUIElementsSaveData> result;
    try {
        auto read = _userProfileManager->TryGetDataAsync<ClickedUIElementsSaveData>(token);
        result = co_await read;
    } catch (const Platform::Async::OperationCanceledException&) {
        // This clause has to stand before the general one, as handlers are tried in order;
        // otherwise a cancellation could be logged and returned as an ordinary read failure.
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(
            fmt::format("ClickedUIElementsService: the clicked elements could not be read: {}", error.what()));
        co_return std::nullopt;
    }
    // The read may finish although cancellation was requested meanwhile; the caller then gets the
    // cancellation, not an answer.
    token.ThrowIfCancellationRequested();
    // A result without a record, its data or its list answers false, not none: none is kept for a
    // read that threw.
    co_return result.Found&& result.Data&& result.Data->ClickedUIElements&& result.Data->ClickedUIElements->Contains(
        elementId);
}

Platform::Async::Task<bool> ClickedUIElementsService::RecordClickAsync(std::string elementId,
                                                                       Platform::Async::CancellationToken token) {
    // Checked before the profile is touched, so a blank id causes neither a read nor a write.
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(elementId)) {
        Debug::LogError("ClickedUIElementsService: a click without an element id is not recorded");
        co_return false;
    }
    try {
        // The new record passed here is the default for a student who has none yet, so the first
        // click takes the same path as later ones.
        auto read = _userProfileManager->TryGetOrFromDefaultAsync<ClickedUIElementsSaveData>(
            std::make_shared<ClickedUIElementsSaveData>(), DataGetFlags::None, token);
        UserProfileDataResult<ClickedUIElementsSaveData> result = co_await read;
        if (!result.Found || !result.Data) co_return false;
        // Last check before the record is changed: a click cancelled by now adds nothing and
        // starts no write.
        token.ThrowIfCancellationRequested();
        std::shared_ptr<ClickedUIElementsSaveData> record = result.Data;
        // The list is optional and may be absent from a record, so it is created before the id is
        // added.
        if (!record->ClickedUIElements) record->ClickedUIElements.emplace();
        record->ClickedUIElements->Add(elementId);
        auto write = _userProfileManager->TrySetDataAsync(record, true, token);
        const bool written = co_await write;
        if (!written) {
            Debug::LogError(fmt::format("ClickedUIElementsService: the click on \"{}\" was not saved", elementId));
        }
        co_return written;
    } catch (const Platform::Async::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("ClickedUIElementsService: the click could not be recorded: {}", error.what()));
        co_return false;
    }
}

}  // namespace Game::Profile
