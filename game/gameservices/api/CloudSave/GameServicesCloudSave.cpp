/*
 * Stores, loads and deletes the signed-in player's text values through the backend's cloud save.
 * Each operation first passes RequireAccess, then makes its request, and on failure sorts the
 * error for the log before raising it or turning it into a normal answer. Saves and single-key
 * deletes wait for their turn in _writes, while loads, key checks and the delete of everything go
 * straight to the backend. The failure paths use only parameters, locals and static or free
 * functions, because a task can finish after this object is destroyed.
 */
#include "game/gameservices/api/CloudSave/GameServicesCloudSave.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Services/ServicesException.h"
#include "base/utils/StringUtils.h"
#include "game/gameservices/api/CloudSave/SaveRefusal.h"
#include "game/gameservices/api/GameServicesAuthenticationService.h"

namespace Game::GameServices {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using Platform::Services::ServicesErrorReason;
using Platform::Services::ServicesException;

namespace {

// Rethrowing is how the type behind an exception_ptr is read; the pointer must not be null. Only
// the failure itself is examined, not one nested in it.
bool IsNotFound(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ServicesException& error) {
        return error.Reason() == ServicesErrorReason::NotFound;
    } catch (...) {
        return false;
    }
}

// The failure a compound failure carries, or null.
std::exception_ptr InnerOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::nested_exception& compound) {
        // This can be null too, when the compound was created while no exception was being
        // handled; the caller then treats the compound as the last failure in the chain.
        return compound.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

// A write that ends cancelled without its caller's asking never reached the store: the
// backend's worker or this adapter dropped it as the program ended. Such a loss is an
// error of its own, never silent like a cancellation the caller asked for.
void ReportIfAbandoned(const std::exception_ptr& failure, const CancellationToken& cancellationToken,
                       const std::string& write) {
    // Failures other than cancellations are left to ProcessCloudSaveException, which in turn is
    // silent on cancellations, so this is the one place where a lost write shows up in the log.
    if (!Platform::Async::IsCancellation(failure) || cancellationToken.IsCancellationRequested()) return;
    Debug::LogError(fmt::format("CloudSave: the {} was abandoned before it reached the store", write));
}

// "'a', 'b'": the keys of a batch, for its log lines.
std::string QuotedKeys(const std::map<std::string, std::string>& values) {
    // Only the keys are used, in the map's sorted order; the stored values stay out of the log.
    std::string quoted;
    for (const auto& [key, value] : values) {
        if (!quoted.empty()) quoted += ", ";
        quoted += "'" + key + "'";
    }
    return quoted;
}

// Gives a text for anything thrown, including objects that do not derive from std::exception.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

GameServicesCloudSave::GameServicesCloudSave(Platform::Di::IObjectResolver& resolver)
    : _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()),
      _cloudSave(resolver.Resolve<Platform::Services::ICloudSave>()) {}

bool GameServicesCloudSave::CanAccessCloudSave(bool sendError, const std::string& notAuthorizedError) const {
    std::shared_ptr<Game::Auth::IAuthenticationService> service;
    std::string error = notAuthorizedError;
    bool allowed = false;
    if (!_authServices->TryGetService(GameServicesAuthenticationService::GameServicesServiceId, service)) {
        // Replaces the operation's text in the log only: RequireAccess still throws with the text
        // it was given.
        error = std::string("CloudSave: there's no auth service of id: ") +
                GameServicesAuthenticationService::GameServicesServiceId + " registered";
    } else {
        const std::optional<std::string> token = service->IdToken();
        // The token is tested before it is dereferenced; an absent, empty or blank one counts as
        // not signed in.
        allowed = service->IsAuthorized() && token && !Base::Utils::StringUtils::IsNullOrWhiteSpace(*token);
    }
    if (!allowed && sendError) Debug::LogException(std::make_exception_ptr(std::runtime_error(error)));
    return allowed;
}

// Called outside the operations' try blocks, so a refusal is logged once, by CanAccessCloudSave,
// and does not pass through ProcessCloudSaveException as well.
void GameServicesCloudSave::RequireAccess(const std::string& notAuthorizedError) const {
    if (!CanAccessCloudSave(true, notAuthorizedError)) {
        throw ServicesException(ServicesErrorReason::NotSignedIn, notAuthorizedError);
    }
}

void GameServicesCloudSave::ProcessCloudSaveException(const std::exception_ptr& exception, bool notFoundIsSafe) {
    // Each round rethrows the current failure to find its type. The typed handlers settle the
    // matter and return; only the last handler moves on to a nested failure.
    for (std::exception_ptr current = exception; current;) {
        try {
            std::rethrow_exception(current);
        } catch (const Platform::Async::OperationCanceledException&) {
            // Silent here; the write operations follow up with ReportIfAbandoned for a
            // cancellation nobody asked for.
            return;
        } catch (const Platform::Services::ServicesHttpException& http) {
            // This handler stands before the one for ServicesException, so a failure that matches
            // both is judged by its status: 503 is logged as an exception, 429 as a warning.
            const long status = http.StatusCode();
            if (status == 500 || status == 502 || status == 503 || status == 504) {
                Debug::LogException(current);
            } else {
                Debug::LogWarning(http.what());
            }
            return;
        } catch (const ServicesException& failure) {
            const ServicesErrorReason reason = failure.Reason();
            if (reason == ServicesErrorReason::NoInternetConnection) return;
            if (reason == ServicesErrorReason::NotFound && notFoundIsSafe) return;
            Debug::LogException(current);
            return;
        } catch (...) {
            // An unrecognised wrapper is judged by what it carries: a runtime_error around a
            // NoInternetConnection failure stays silent. If nothing in the chain is recognised,
            // the innermost failure is the one logged.
            if (std::exception_ptr inner = InnerOf(current)) {
                current = inner;
                continue;
            }
            Debug::LogException(current);
            return;
        }
    }
}

Task<void> GameServicesCloudSave::SaveDataAsync(std::string key, std::string data,
                                                CancellationToken cancellationToken) {
    RequireAccess("CloudSave: Not authorized trying to save data for key: '" + key + "'");
    // Runs when the key's turn comes, perhaps well after this call. Capturing this is sound
    // because the queue checks that it has not been closed before it starts an operation. The key
    // is copied, as the failure text below still needs it.
    auto save = [this, key, data = std::move(data), cancellationToken]() -> Task<void> {
        std::map<std::string, std::string> values{{key, data}};
        return _cloudSave->SaveAsync(std::move(values), cancellationToken);
    };
    std::exception_ptr failure;
    try {
        Task<void> saving = _writes.RunAsync(key, std::move(save), cancellationToken);
        co_await saving;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only the parameters are touched from here on: the write may end after this adapter.
    // Not-found is no safe answer to a save: it is reported like any other failure.
    ProcessCloudSaveException(failure, false);
    ReportIfAbandoned(failure, cancellationToken, fmt::format("save of key '{}'", key));
    // Logging does not settle the failure: the caller must still learn that the value was not
    // stored.
    std::rethrow_exception(failure);
}

Task<void> GameServicesCloudSave::SaveDataBatchAsync(std::map<std::string, std::string> values,
                                                     CancellationToken cancellationToken) {
    // Built before the values are moved into the operation, since the access text and the
    // abandoned-write report both need the names.
    const std::string keys = QuotedKeys(values);
    RequireAccess("CloudSave: Not authorized trying to save data for keys: " + keys);
    // Comes after the access check, so an empty batch still fails when the player is not signed
    // in.
    if (values.empty()) co_return;
    const std::size_t count = values.size();
    std::vector<std::string> turns;
    // The count and the keys must be taken before the next statement moves the map away.
    for (const auto& [key, value] : values) turns.push_back(key);
    // One call of the backend, one transaction: every value stored, or none.
    auto save = [this, values = std::move(values), cancellationToken]() mutable -> Task<void> {
        return _cloudSave->SaveAsync(std::move(values), cancellationToken);
    };
    std::exception_ptr failure;
    try {
        // With keys a and b, the batch waits for earlier writes of both, and a later write of b
        // waits for the batch.
        Task<void> saving = _writes.RunAsync(std::move(turns), std::move(save), cancellationToken);
        co_await saving;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only locals are touched from here on: the write may end after this adapter.
    if (count > 1 && IsRefusedAsAWhole(failure)) {
        Debug::LogWarning(
            fmt::format("CloudSave: the save of {} keys was refused as a whole: {}", count, MessageOf(failure)));
    } else {
        ProcessCloudSaveException(failure, false);
    }
    ReportIfAbandoned(failure, cancellationToken, fmt::format("save of keys {}", keys));
    std::rethrow_exception(failure);
}

Task<std::string> GameServicesCloudSave::LoadDataAsync(std::string key, std::string defaultValue,
                                                       CancellationToken cancellationToken) {
    RequireAccess("CloudSave: Not authorized trying to load data for key: '" + key + "'");
    std::exception_ptr failure;
    try {
        // Takes no turn in _writes, so a load does not wait for a save that is still queued.
        Task<std::map<std::string, std::string>> loading =
            _cloudSave->LoadAsync(std::set<std::string>{key}, cancellationToken);
        const std::map<std::string, std::string> values = co_await loading;
        const auto found = values.find(key);
        // The backend may answer successfully without the key; that gives the default just as its
        // not-found failure does below.
        if (found == values.end()) co_return defaultValue;
        co_return found->second;
    } catch (...) {
        failure = std::current_exception();
    }
    // Passing true keeps a missing record out of the log, since it is an expected answer to a
    // load.
    ProcessCloudSaveException(failure, true);
    // A key that holds nothing is the one case of the default; every other failure is
    // the caller's to see, so an unreadable record is never taken for a missing one.
    if (IsNotFound(failure)) co_return defaultValue;
    std::rethrow_exception(failure);
}

Task<void> GameServicesCloudSave::DeleteDataAsync(std::string key, CancellationToken cancellationToken) {
    RequireAccess("CloudSave: Not authorized trying to delete data for key: '" + key + "'");
    auto remove = [this, key, cancellationToken]() -> Task<void> {
        return _cloudSave->DeleteAsync(key, cancellationToken);
    };
    std::exception_ptr failure;
    try {
        // Shares the queue with the saves, so a save followed by a delete of the same key reaches
        // the backend in that order.
        Task<void> deleting = _writes.RunAsync(key, std::move(remove), cancellationToken);
        co_await deleting;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    ProcessCloudSaveException(failure, true);
    if (IsNotFound(failure)) co_return;  // nothing to delete: done
    ReportIfAbandoned(failure, cancellationToken, fmt::format("delete of key '{}'", key));
    std::rethrow_exception(failure);
}

Task<bool> GameServicesCloudSave::HasKeyAsync(std::string key, CancellationToken cancellationToken) {
    RequireAccess("CloudSave: Not authorized trying to check if key exists: '" + key + "'");
    std::exception_ptr failure;
    try {
        Task<std::vector<std::string>> listing = _cloudSave->ListAllKeysAsync(cancellationToken);
        const std::vector<std::string> keys = co_await listing;
        // The whole key list is fetched and searched for an exact match, so the cost grows with
        // the number of stored keys.
        co_return std::find(keys.begin(), keys.end(), key) != keys.end();
    } catch (...) {
        failure = std::current_exception();
    }
    ProcessCloudSaveException(failure, true);
    // A not-found answer to the listing is taken to mean that there are no keys at all.
    if (IsNotFound(failure)) co_return false;
    std::rethrow_exception(failure);
}

Task<void> GameServicesCloudSave::DeleteAllAsync(CancellationToken cancellationToken) {
    RequireAccess("CloudSave: Not authorized trying to delete all data");
    std::exception_ptr failure;
    try {
        // Has no turn in _writes, so its order against saves and deletes still waiting there is
        // not fixed.
        Task<void> deleting = _cloudSave->DeleteAllAsync(cancellationToken);
        co_await deleting;
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The request's own failure is reported too, not only one raised as it is made.
    ProcessCloudSaveException(failure, true);
    ReportIfAbandoned(failure, cancellationToken, "delete of all data");
    // Not-found is kept out of the log above but still raised here, unlike in DeleteDataAsync,
    // where it counts as done.
    std::rethrow_exception(failure);
}

}  // namespace Game::GameServices
