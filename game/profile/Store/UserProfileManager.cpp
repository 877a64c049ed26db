#include "game/profile/Store/UserProfileManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "game/gameservices/api/CloudSave/SaveRefusal.h"
#include "game/profile/Store/ProfileRecordCodec.h"
#include "game/profile/Store/StorageTimeLimit.h"
#include "game/profile/Store/UserProfileDataTypes.h"
#include "game/profile/api/UserProfileDataException.h"

namespace Game::Profile {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Log::Debug;

std::string FullKeyOf(const std::string& studentId, const std::string& key) { return studentId + "_" + key; }

double Now() { return Platform::Engine::Time::RealtimeSinceStartupAsDouble(); }

using Platform::Async::IsCancellation;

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

UserProfileManager::UserProfileManager(Platform::Di::IObjectResolver& resolver)
    : _persistence(resolver.Resolve<Game::GameServices::IDataPersistence>()),
      _settings(resolver.Resolve<IJsonSettingsProvider>()),
      _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()) {
    if (auto config = resolver.TryResolve<UserProfileStoreConfig>()) _config = *config;
    auto subscriber = resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _subscriptions.Add(
        subscriber->Subscribe([this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
                                     CancellationToken) { return OnGameLoadStateChangedAsync(std::move(message)); }));
    _subscriptions.Add(_authServices->AddBeforeSignOutStep(
        [this](CancellationToken token) { return CommitBeforeSignOutAsync(std::move(token)); }));
}

UserProfileManager::~UserProfileManager() {
    // A write or read still out (the program ending with the store busy) completes after
    // this: its coroutine must end at its next step, never go on into a store that is gone.
    _lifetime.Cancel();
    Dispose();
}

void UserProfileManager::Dispose() {
    _subscriptions.Dispose();
    StopAutoSave();
}

std::optional<std::string> UserProfileManager::CurrentStudentId() const {
    if (!_authServices) return std::nullopt;
    const auto service = _authServices->GetMainAuthService();
    const auto user = service ? service->CurrentUser() : nullptr;
    std::optional<std::string> studentId;
    if (!user || !user->TryGetStudentId(studentId) || !studentId || studentId->empty()) return std::nullopt;
    return studentId;
}

void UserProfileManager::RequireRecordType(const UserProfileDataType& type) {
    if (!UserProfileDataTypes::Contains(type)) {
        throw std::invalid_argument("Type " + type.Name() + " is not assignable from IUserProfileData");
    }
}

// ---- Set

Task<bool> UserProfileManager::TrySetDataGenericAsync(std::string key, Record value, bool forceSave,
                                                      CancellationToken cancellationToken) {
    if (!value) {
        Debug::LogError(
            fmt::format("[UserProfileManager.TrySetData] Trying to set user data key: {} without a record!", key));
        co_return false;
    }
    const auto type = UserProfileDataTypes::Of(*value);
    if (!type) {
        Debug::LogError(fmt::format(
            "[UserProfileManager.TrySetData] The record of key {} is of a type the store does not know", key));
        co_return false;
    }
    const auto studentId = CurrentStudentId();
    if (!studentId) {
        Debug::LogError(fmt::format(
            "[UserProfileManager.TrySetData] Trying to set user data key: {}, type: {} without a student id!", key,
            type->Name()));
        co_return false;
    }
    const std::string fullKey = FullKeyOf(*studentId, key);
    _sessionData.insert_or_assign(fullKey, CachedRecord{*studentId, *type, std::move(value)});
    auto write = TryCommitToStorageAsync(fullKey, forceSave, std::move(cancellationToken));
    const bool written = co_await write;
    co_return written;
}

Task<bool> UserProfileManager::TrySetDataAsync(Record value, bool forceSave, CancellationToken cancellationToken) {
    if (!value) {
        Debug::LogError("[UserProfileManager.TrySetData] Trying to set user data without a record!");
        return Platform::Async::FromResult(false);
    }
    std::string key = value->SaveKey();
    return TrySetDataGenericAsync(std::move(key), std::move(value), forceSave, std::move(cancellationToken));
}

// ---- Write of one record
//
// Steps, for the record cached under the key:
//   1. not forced and the last write began less than the interval ago: true, nothing written;
//   2. a write of the key in flight: wait for it to end, then go on from 3 as a write that
//      is skipped when its text equals what was last written (so a change made meanwhile
//      goes out after it, and an unchanged one is not written twice);
//   3. encode, with the stored members this version does not know; a failure (a number
//      the stored form cannot hold, say) is false, logged, and changes no mark, so that
//      storage keeps what it holds;
//   4. not forced and the text equals the last written one: true, nothing written;
//   5. mark the time, the text and the flight, and write within the time limit;
//   6. true when the write completed; a cancellation is false silently, any other failure
//      (a time-out included) false and logged, and the time and text marks are removed so
//      the next write goes out.
Task<bool> UserProfileManager::TryCommitToStorageAsync(std::string fullKey, bool forceSave,
                                                       CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    bool afterFlight = false;
    while (true) {
        const auto cached = _sessionData.find(fullKey);
        if (cached == _sessionData.end()) co_return true;  // deleted or cleared meanwhile: nothing to write
        if (!forceSave && !afterFlight) {
            const auto last = _lastDataSaveTime.find(fullKey);
            if (last != _lastDataSaveTime.end() && last->second + _config.SaveIntervalInSeconds > Now()) co_return true;
        }
        if (const auto flying = _flights.find(fullKey); flying != _flights.end()) {
            afterFlight = true;
            auto landed = flying->second->GetTask();
            co_await landed;
            lifetime.ThrowIfCancellationRequested();
            continue;
        }
        // A clear of storage runs: whatever this write carries is being deleted.
        if (_storageClears > 0) co_return false;
        const auto text = TextToWrite(fullKey, cached->second);
        if (!text) co_return false;
        if (!forceSave || afterFlight) {
            const auto last = _lastSavedData.find(fullKey);
            if (last != _lastSavedData.end() && last->second == *text) co_return true;
        }
        const auto flight = BeginWrite(fullKey, *text);

        bool written = false;
        try {
            auto save = WithTimeLimit(_persistence->SaveDataAsync(fullKey, *text, cancellationToken),
                                      _config.StorageCallTimeLimitSeconds, fullKey, "write");
            co_await save;
            written = true;
        } catch (...) {
            if (!IsCancellation(std::current_exception())) Debug::LogException(std::current_exception());
        }
        if (lifetime.IsCancellationRequested()) {
            flight->TrySetResult();
            lifetime.ThrowIfCancellationRequested();
        }
        EndWrite(fullKey, flight, *text, written);
        co_return written;
    }
}

std::optional<std::string> UserProfileManager::TextToWrite(const std::string& fullKey, const CachedRecord& cached) {
    std::string error;
    auto text = EncodeCached(fullKey, cached, error);
    if (!text) {
        // Once per reason: the autosave tries again at every pass.
        const auto refused = _refusedWrites.find(fullKey);
        if (refused == _refusedWrites.end() || refused->second != error) {
            Debug::LogError(fmt::format(
                "[UserProfileManager.TrySetData] The {} of key {} is not written ({}); storage keeps what it holds",
                cached.Type.Name(), fullKey, error));
            _refusedWrites[fullKey] = error;
        }
        return std::nullopt;
    }
    _refusedWrites.erase(fullKey);
    return text;
}

std::shared_ptr<UserProfileManager::Flight> UserProfileManager::BeginWrite(const std::string& fullKey,
                                                                           const std::string& text) {
    _lastDataSaveTime[fullKey] = Now();
    _lastSavedData[fullKey] = text;
    auto flight = std::make_shared<Flight>();
    _flights[fullKey] = flight;
    return flight;
}

void UserProfileManager::EndWrite(const std::string& fullKey, const std::shared_ptr<Flight>& flight,
                                  const std::string& text, bool written) {
    // Clear and delete drop the marks of a key; a write of theirs that ends later leaves
    // them dropped.
    const auto own = _flights.find(fullKey);
    if (own != _flights.end() && own->second == flight) {
        _flights.erase(own);
        if (written) {
            _storedText[fullKey] = text;
        } else {
            _lastSavedData.erase(fullKey);
            _lastDataSaveTime.erase(fullKey);
        }
    }
    flight->TrySetResult();
}

// ---- Write of several records in one transaction
//
// Every record of `texts` is marked as its own write would mark it (time, text, flight),
// and all of them go to storage in one call within the time limit: either all are
// stored or none is. Each key then ends as its own write would have ended with that
// outcome. A failure is one log line naming the keys (a cancellation is silent); a batch
// the cloud save refuses as a whole for what it carries (too large, say) is written
// again one record at a time, so that a record at fault keeps no other from storage.
Task<bool> UserProfileManager::WriteBatchAsync(std::map<std::string, std::string> texts,
                                               CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    std::map<std::string, std::shared_ptr<Flight>> flights;
    std::string keys;
    for (const auto& [fullKey, text] : texts) {
        flights.emplace(fullKey, BeginWrite(fullKey, text));
        keys += keys.empty() ? fullKey : ", " + fullKey;
    }
    const std::size_t count = texts.size();
    std::exception_ptr failure;
    try {
        auto save = WithTimeLimit(_persistence->SaveDataBatchAsync(texts, cancellationToken),
                                  _config.StorageCallTimeLimitSeconds, keys, "write");
        co_await save;
    } catch (...) {
        failure = std::current_exception();
    }
    if (lifetime.IsCancellationRequested()) {
        for (const auto& [fullKey, flight] : flights) flight->TrySetResult();
        lifetime.ThrowIfCancellationRequested();
    }
    for (const auto& [fullKey, text] : texts) EndWrite(fullKey, flights.at(fullKey), text, !failure);
    if (!failure) co_return true;
    const bool refused = Game::GameServices::IsRefusedAsAWhole(failure);
    if (refused) {
        Debug::LogWarning(fmt::format(
            "[UserProfileManager.CommitAllData] The cloud save refused the write of {} records as a whole ({}); "
            "they are written one at a time",
            count, MessageOf(failure)));
    } else if (!IsCancellation(failure)) {
        Debug::LogError(fmt::format(
            "[UserProfileManager.CommitAllData] The write of {} records failed; none of them counts as stored ({}): {}",
            count, MessageOf(failure), keys));
    }
    if (!refused) co_return false;
    std::vector<Task<bool>> writes;
    for (const auto& [fullKey, text] : texts)
        writes.push_back(TryCommitToStorageAsync(fullKey, true, cancellationToken));
    auto all = Platform::Async::WhenAll(std::move(writes));
    const std::vector<bool> written = co_await all;
    lifetime.ThrowIfCancellationRequested();
    co_return std::all_of(written.begin(), written.end(), [](bool one) { return one; });
}

// ---- Read

Task<UserProfileDataResult<>> UserProfileManager::TryGetDataAsync(std::string key, UserProfileDataType type,
                                                                  CancellationToken cancellationToken) {
    RequireRecordType(type);
    const auto studentId = CurrentStudentId();
    if (!studentId) {
        Debug::LogError(fmt::format(
            "[UserProfileManager.TryGetData] Trying to load user data of key {} without a student id!", key));
        return Platform::Async::FromResult(UserProfileDataResult<>{});
    }
    return ReadAsync(FullKeyOf(*studentId, key), *studentId, type, std::move(cancellationToken));
}

Task<UserProfileDataResult<>> UserProfileManager::TryGetDataAsync(UserProfileDataType type,
                                                                  CancellationToken cancellationToken) {
    RequireRecordType(type);
    return TryGetDataAsync(type.SaveKey(), type, std::move(cancellationToken));
}

// Readers of one key share one storage read; whoever finds the key cached (before or
// after waiting) gets the cached instance, so every reader holds the same object.
Task<UserProfileDataResult<>> UserProfileManager::ReadAsync(std::string fullKey, std::string studentId,
                                                            UserProfileDataType type,
                                                            CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    if (const auto cached = _sessionData.find(fullKey); cached != _sessionData.end()) {
        co_return UserProfileDataResult<>{true, cached->second.Data};
    }
    if (const auto reading = _reads.find(fullKey); reading != _reads.end()) {
        auto shared = reading->second->GetTask();
        UserProfileDataResult<> result = co_await shared;
        lifetime.ThrowIfCancellationRequested();
        if (const auto cached = _sessionData.find(fullKey); cached != _sessionData.end()) {
            co_return UserProfileDataResult<>{true, cached->second.Data};
        }
        co_return result;
    }
    auto shared = std::make_shared<SharedRead>();
    _reads[fullKey] = shared;
    std::exception_ptr failure;
    UserProfileDataResult<> result;
    try {
        auto load = LoadAndDecodeAsync(fullKey, studentId, type, std::move(cancellationToken));
        result = co_await load;
    } catch (...) {
        failure = std::current_exception();
    }
    lifetime.ThrowIfCancellationRequested();
    if (const auto own = _reads.find(fullKey); own != _reads.end() && own->second == shared) _reads.erase(own);
    if (failure) {
        shared->TrySetException(failure);
        std::rethrow_exception(failure);
    }
    shared->TrySetResult(result);
    co_return result;
}

Task<UserProfileDataResult<>> UserProfileManager::LoadAndDecodeAsync(std::string fullKey, std::string studentId,
                                                                     UserProfileDataType type,
                                                                     CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    auto load = WithTimeLimit(_persistence->LoadDataAsync(fullKey, std::string(), cancellationToken),
                              _config.StorageCallTimeLimitSeconds, fullKey, "read");
    const std::string text = co_await load;
    lifetime.ThrowIfCancellationRequested();
    auto decoding = ProfileRecordCodec::Decode(type, text);
    switch (decoding.Result) {
        case ProfileRecordCodec::Outcome::Blank:
            co_return UserProfileDataResult<>{};
        case ProfileRecordCodec::Outcome::Null:
            Debug::LogWarning(fmt::format(
                "[UserProfileManager.TryGetData] Failed to cast data of type {} to IUserProfileData", fullKey));
            co_return UserProfileDataResult<>{};
        case ProfileRecordCodec::Outcome::Undecodable: {
            // Never handed out as missing: a default written over it would lose the
            // student's record for good. The text is kept for a later repair.
            const std::string backupKey = fullKey + _config.UnreadableBackupSuffix;
            auto keep = WithTimeLimit(_persistence->SaveDataAsync(backupKey, text, cancellationToken),
                                      _config.StorageCallTimeLimitSeconds, backupKey, "write");
            bool kept = false;
            try {
                co_await keep;
                kept = true;
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
            const std::string message =
                fmt::format("[UserProfileManager.TryGetData] The stored data of key {} could not be read ({}){}",
                            fullKey, decoding.Error,
                            kept ? fmt::format("; its text is kept under {}", backupKey)
                                 : std::string("; its text could not be kept"));
            Debug::LogError(message);
            throw UserProfileDataException(UserProfileDataException::Reason::Undecodable, fullKey,
                                           kept ? backupKey : std::string(), message);
        }
        case ProfileRecordCodec::Outcome::Decoded:
            break;
    }
    if (decoding.UnknownMembers.empty()) _unknownMembers.erase(fullKey);
    else _unknownMembers[fullKey] = decoding.UnknownMembers;
    // What storage holds, as this version writes it; a write begun meanwhile knows better.
    if (!_storedText.contains(fullKey) && !_flights.contains(fullKey)) {
        std::string error;
        if (auto stored = EncodeCached(fullKey, CachedRecord{studentId, type, decoding.Record}, error))
            _storedText[fullKey] = std::move(*stored);
    }
    // A set that came in while the read was out wins: its instance is the one in use.
    if (const auto cached = _sessionData.find(fullKey); cached != _sessionData.end()) {
        co_return UserProfileDataResult<>{true, cached->second.Data};
    }
    _sessionData.insert_or_assign(fullKey, CachedRecord{studentId, type, decoding.Record});
    co_return UserProfileDataResult<>{true, decoding.Record};
}

// ---- Get or default

Task<UserProfileDataResult<>> UserProfileManager::TryGetOrFromDefaultAsync(std::string key, UserProfileDataType type,
                                                                           Record defaultValue, DataGetFlags flags,
                                                                           CancellationToken cancellationToken) {
    RequireRecordType(type);
    return GetOrDefaultAsync(std::move(key), type, std::move(defaultValue), flags, std::move(cancellationToken));
}

Task<UserProfileDataResult<>> UserProfileManager::TryGetOrFromDefaultAsync(UserProfileDataType type,
                                                                           Record defaultValue, DataGetFlags flags,
                                                                           CancellationToken cancellationToken) {
    RequireRecordType(type);
    return GetOrDefaultAsync(type.SaveKey(), type, std::move(defaultValue), flags, std::move(cancellationToken));
}

Task<UserProfileDataResult<>> UserProfileManager::GetOrDefaultAsync(std::string key, UserProfileDataType type,
                                                                    Record defaultValue, DataGetFlags flags,
                                                                    CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    auto read = TryGetDataAsync(key, type, cancellationToken);
    UserProfileDataResult<> stored = co_await read;
    lifetime.ThrowIfCancellationRequested();
    if (stored.Found) co_return stored;
    Record value = std::move(defaultValue);
    if (value && HasFlag(flags, DataGetFlags::Clone)) {
        Record clone;
        if (!TryCloneData(value, clone)) co_return UserProfileDataResult<>{};
        value = std::move(clone);
    }
    if (HasFlag(flags, DataGetFlags::Save)) {
        if (!value) {
            Debug::LogError(fmt::format(
                "[UserProfileManager.TryGetOrFromDefault] Asked to save a default of key {} without one", key));
            co_return UserProfileDataResult<>{};
        }
        auto save = TrySetDataGenericAsync(key, value, true, std::move(cancellationToken));
        const bool saved = co_await save;
        if (!saved) co_return UserProfileDataResult<>{};
    }
    co_return UserProfileDataResult<>{true, std::move(value)};
}

// ---- Get and set

Task<bool> UserProfileManager::GetAndSetAsync(UserProfileDataType type, SavePredicate savePredicate,
                                              CancellationToken cancellationToken) {
    const CancellationToken lifetime = _lifetime.Token();
    auto read = TryGetDataAsync(type, cancellationToken);
    UserProfileDataResult<> stored = co_await read;
    lifetime.ThrowIfCancellationRequested();
    if (!stored.Found || !stored.Data) co_return false;
    auto [newData, save] = savePredicate(stored.Data);
    if (!save) co_return true;
    auto write = TrySetDataAsync(std::move(newData), true, std::move(cancellationToken));
    const bool written = co_await write;
    co_return written;
}

// ---- Clone

bool UserProfileManager::TryCloneData(const Record& value, Record& clonedValue) {
    clonedValue.reset();
    try {
        if (!value) throw std::invalid_argument("[UserProfileManager.TryCloneData] No record to clone");
        const auto type = UserProfileDataTypes::Of(*value);
        if (!type)
            throw std::invalid_argument("[UserProfileManager.TryCloneData] The record's type is not one of ours");
        clonedValue = type->Read(type->Write(*value));
        return true;
    } catch (...) {
        Debug::LogException(std::current_exception());
        clonedValue.reset();
        return false;
    }
}

// ---- Write all, sign-out

Task<bool> UserProfileManager::CommitStudentAsync(std::string studentId, CancellationToken cancellationToken) {
    // The student's records go to storage together, in one transaction. A record whose
    // write is in flight is written on its own once that write has ended (and only when
    // it changed meanwhile), so no key is written twice at once; it holds back none of the
    // others. Each write ends within the time limit.
    if (_storageClears > 0) co_return false;
    std::map<std::string, std::string> batch;
    std::vector<std::string> afterFlight;
    bool allWritten = true;
    for (const auto& [fullKey, cached] : _sessionData) {
        if (cached.StudentId != studentId) continue;
        if (_flights.contains(fullKey)) {
            afterFlight.push_back(fullKey);
            continue;
        }
        auto text = TextToWrite(fullKey, cached);
        if (text) batch.emplace(fullKey, std::move(*text));
        else allWritten = false;
    }
    std::vector<Task<bool>> writes;
    if (batch.size() == 1) {
        writes.push_back(TryCommitToStorageAsync(batch.begin()->first, true, cancellationToken));
    } else if (!batch.empty()) {
        writes.push_back(WriteBatchAsync(std::move(batch), cancellationToken));
    }
    for (const auto& fullKey : afterFlight) writes.push_back(TryCommitToStorageAsync(fullKey, true, cancellationToken));
    auto all = Platform::Async::WhenAll(std::move(writes));
    const std::vector<bool> written = co_await all;
    cancellationToken.ThrowIfCancellationRequested();
    for (const bool one : written) allWritten = allWritten && one;
    co_return allWritten;
}

Task<void> UserProfileManager::CommitAllDataAsync(CancellationToken cancellationToken) {
    try {
        const auto studentId = CurrentStudentId();
        if (!studentId) co_return;
        // Only the signed-in student's records: the cloud save is the signed-in player's,
        // so another student's record written now would land in the wrong account.
        auto commit = CommitStudentAsync(*studentId, std::move(cancellationToken));
        co_await commit;
    } catch (const OperationCanceledException&) {
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

Task<bool> UserProfileManager::CommitAndReleaseStudentAsync(CancellationToken cancellationToken) {
    const auto studentId = CurrentStudentId();
    if (!studentId) co_return true;
    const CancellationToken lifetime = _lifetime.Token();
    auto commit = CommitStudentAsync(*studentId, std::move(cancellationToken));
    co_await commit;
    lifetime.ThrowIfCancellationRequested();
    // Dropped only once stored: a record whose write failed stays cached under its own
    // key (never handed to another student) and goes out when its student is back.
    bool allReleased = true;
    std::vector<std::string> stored;
    for (const auto& [fullKey, cached] : _sessionData) {
        if (cached.StudentId != *studentId) continue;
        if (_lastSavedData.contains(fullKey) && !_flights.contains(fullKey)) stored.push_back(fullKey);
        else allReleased = false;
    }
    for (const auto& fullKey : stored) ForgetKey(fullKey);
    co_return allReleased;
}

Task<void> UserProfileManager::CommitBeforeSignOutAsync(CancellationToken cancellationToken) {
    const auto studentId = CurrentStudentId();
    auto commit = CommitAndReleaseStudentAsync(std::move(cancellationToken));
    const bool allWritten = co_await commit;
    if (!allWritten && studentId) {
        Debug::LogError(fmt::format(
            "[UserProfileManager.CommitAndReleaseStudent] Not every record of {} was written before the sign-out; "
            "the rest stay cached until that student signs in again",
            *studentId));
    }
}

std::optional<std::string> UserProfileManager::EncodeCached(const std::string& fullKey, const CachedRecord& cached,
                                                            std::string& error) const {
    const auto unknown = _unknownMembers.find(fullKey);
    return ProfileRecordCodec::Encode(cached.Type, *cached.Data, _settings->Settings(), error,
                                      unknown == _unknownMembers.end() ? nullptr : &unknown->second);
}

std::vector<std::string> UserProfileManager::UnsavedKeys() const {
    std::vector<std::string> unsaved;
    // A write in flight counts by its content: storage holds the record as it is only
    // when the text there is this very text.
    for (const auto& [fullKey, cached] : _sessionData) {
        const auto stored = _storedText.find(fullKey);
        if (stored == _storedText.end()) {
            unsaved.push_back(fullKey);
            continue;
        }
        std::string error;
        const auto text = EncodeCached(fullKey, cached, error);
        if (!text || *text != stored->second) unsaved.push_back(fullKey);
    }
    return unsaved;
}

// ---- Delete, clear

void UserProfileManager::ForgetKey(const std::string& fullKey) {
    _sessionData.erase(fullKey);
    _lastDataSaveTime.erase(fullKey);
    _lastSavedData.erase(fullKey);
    _flights.erase(fullKey);
    _unknownMembers.erase(fullKey);
    _storedText.erase(fullKey);
    _refusedWrites.erase(fullKey);
}

Task<bool> UserProfileManager::TryDeleteDataAsync(UserProfileDataType type, CancellationToken cancellationToken) {
    RequireRecordType(type);
    const auto studentId = CurrentStudentId();
    if (!studentId) {
        Debug::LogError("[UserProfileManager.TryDeleteData] Trying to delete user data without a student id!");
        co_return false;
    }
    // The record's own save key: for most types the type's name, but not for all.
    const std::string fullKey = FullKeyOf(*studentId, type.SaveKey());
    std::optional<CachedRecord> removed;
    if (const auto cached = _sessionData.find(fullKey); cached != _sessionData.end()) removed = cached->second;
    std::optional<Platform::Json::Document> unknown;
    if (const auto kept = _unknownMembers.find(fullKey); kept != _unknownMembers.end()) unknown = kept->second;
    ForgetKey(fullKey);
    const CancellationToken lifetime = _lifetime.Token();
    try {
        auto remove = WithTimeLimit(_persistence->DeleteDataAsync(fullKey, std::move(cancellationToken)),
                                    _config.StorageCallTimeLimitSeconds, fullKey, "delete");
        co_await remove;
        co_return true;
    } catch (...) {
        if (!IsCancellation(std::current_exception())) Debug::LogException(std::current_exception());
    }
    lifetime.ThrowIfCancellationRequested();
    // Still stored: the record stays in use, and its next write goes out in full.
    if (removed && !_sessionData.contains(fullKey)) {
        _sessionData.insert_or_assign(fullKey, std::move(*removed));
        if (unknown && !_unknownMembers.contains(fullKey)) _unknownMembers.emplace(fullKey, std::move(*unknown));
    }
    co_return false;
}

// With storage: a write still out when the delete lands would bring its record back, so
// the writes in flight end first (each within its own time limit) and none begins until
// the delete has ended; the caches are emptied only once storage is. A failed delete
// raises and leaves the caches as they were.
Task<void> UserProfileManager::ClearDataAsync(bool clearStorageToo, CancellationToken cancellationToken) {
    if (clearStorageToo) {
        const CancellationToken lifetime = _lifetime.Token();
        ++_storageClears;
        std::exception_ptr failure;
        try {
            std::vector<Task<void>> landings;
            for (const auto& [fullKey, flight] : _flights) landings.push_back(flight->GetTask());
            auto landed = Platform::Async::WhenAll(std::move(landings));
            co_await landed;
            lifetime.ThrowIfCancellationRequested();
            auto removeAll = WithTimeLimit(_persistence->DeleteAllAsync(std::move(cancellationToken)),
                                           _config.StorageCallTimeLimitSeconds, "*", "delete of all data");
            co_await removeAll;
        } catch (...) {
            failure = std::current_exception();
        }
        // The store may be gone once the delete ends: then nothing of it is touched.
        lifetime.ThrowIfCancellationRequested();
        --_storageClears;
        if (failure) std::rethrow_exception(failure);
    }
    _sessionData.clear();
    _lastDataSaveTime.clear();
    _lastSavedData.clear();
    _flights.clear();
    _unknownMembers.clear();
    _storedText.clear();
    _refusedWrites.clear();
}

// ---- Autosave

Task<void> UserProfileManager::OnGameLoadStateChangedAsync(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message) {
    StopAutoSave();
    if (message && message->GameState() == Game::Startup::GameState::GameReady) {
        _autoSave = std::make_unique<Platform::Async::CancellationTokenSource>();
        AutoSaveLoopAsync(_autoSave->Token()).Forget();
    }
    return Platform::Async::CompletedTask();
}

void UserProfileManager::StopAutoSave() {
    if (!_autoSave) return;
    _autoSave->Cancel();
    _autoSave.reset();
}

// Inputs: the loop's token. Every interval of game time (standing still at time scale
// 0) it writes every cached record of the signed-in student, forced; it ends only when
// cancelled, since the write-all logs and swallows every other failure.
Task<void> UserProfileManager::AutoSaveLoopAsync(CancellationToken cancellationToken) {
    try {
        while (!cancellationToken.IsCancellationRequested()) {
            co_await Platform::Async::Delay(_config.SaveIntervalInSeconds, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, cancellationToken);
            auto commit = CommitAllDataAsync(cancellationToken);
            co_await commit;
        }
    } catch (const OperationCanceledException&) {}
}

}  // namespace Game::Profile
