#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Json/Document.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/gameservices/api/CloudSave/IDataPersistence.h"
#include "game/profile/Store/UserProfileStoreConfig.h"
#include "game/profile/api/IJsonSettingsProvider.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Profile {

// The profile data store over the cloud save (see IUserProfileManager).
//
// Bookkeeping, all by full key ("<studentId>_<saveKey>"):
//   _sessionData       the cached instance, its type and the student it belongs to;
//   _lastDataSaveTime  real time at which the last write began (0 after a failed one);
//   _lastSavedData     the text of the last write begun (none after a failed one);
//   _flights           the write in flight, completed when it ends whatever its outcome;
//   _reads             the storage read in flight, shared by every reader of the key;
//   _unknownMembers    the members of the stored record this version does not know, read
//                      with it and written back with every later write of the key;
//   _storedText        the text that stands for what storage holds: the last text written
//                      successfully, or the read record encoded again (UnsavedKeys);
//   _refusedWrites     why the record's last write was refused before storage (logged once
//                      per reason, not at every autosave pass).
// A write of several records at once (write-all, the quit, the sign-out) is one
// transaction of the cloud save that leaves each key's bookkeeping as that key's own
// write would.
// Everything runs on the main thread; interleaving happens only at awaits.
class UserProfileManager final : public IUserProfileManager {
public:
    explicit UserProfileManager(Platform::Di::IObjectResolver& resolver);
    ~UserProfileManager() override;

    Platform::Async::Task<bool> TrySetDataGenericAsync(std::string key, Record value, bool forceSave,
                                                       Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> TrySetDataAsync(Record value, bool forceSave,
                                                Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        std::string key, UserProfileDataType type, Record defaultValue, DataGetFlags flags,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        UserProfileDataType type, Record defaultValue, DataGetFlags flags,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<UserProfileDataResult<>> TryGetDataAsync(
        std::string key, UserProfileDataType type, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<UserProfileDataResult<>> TryGetDataAsync(
        UserProfileDataType type, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> ClearDataAsync(bool clearStorageToo,
                                               Platform::Async::CancellationToken cancellationToken) override;
    bool TryCloneData(const Record& value, Record& clonedValue) override;
    Platform::Async::Task<void> CommitAllDataAsync(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> GetAndSetAsync(UserProfileDataType type, SavePredicate savePredicate,
                                               Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> TryDeleteDataAsync(UserProfileDataType type,
                                                   Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<bool> CommitAndReleaseStudentAsync(
        Platform::Async::CancellationToken cancellationToken) override;
    std::optional<std::string> CurrentStudentId() const override;
    std::vector<std::string> UnsavedKeys() const override;

    void Dispose() override;

    using IUserProfileManager::GetAndSetAsync;
    using IUserProfileManager::TryCloneData;
    using IUserProfileManager::TryGetDataAsync;
    using IUserProfileManager::TryGetOrFromDefaultAsync;

    // Whether an autosave loop runs (for the game-state tests).
    bool IsAutoSaving() const { return _autoSave != nullptr; }

private:
    struct CachedRecord {
        std::string StudentId;
        UserProfileDataType Type;
        Record Data;
    };
    using Flight = Platform::Async::TaskCompletionSource<void>;
    using SharedRead = Platform::Async::TaskCompletionSource<UserProfileDataResult<>>;

    static void RequireRecordType(const UserProfileDataType& type);

    Platform::Async::Task<UserProfileDataResult<>> ReadAsync(std::string fullKey, std::string studentId,
                                                             UserProfileDataType type,
                                                             Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<UserProfileDataResult<>> LoadAndDecodeAsync(
        std::string fullKey, std::string studentId, UserProfileDataType type,
        Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> KeepUnreadableAsync(std::string fullKey, std::string text);
    Platform::Async::Task<UserProfileDataResult<>> GetOrDefaultAsync(
        std::string key, UserProfileDataType type, Record defaultValue, DataGetFlags flags,
        Platform::Async::CancellationToken cancellationToken);
    // One write of the cached record of the key (see the .cpp for its steps).
    Platform::Async::Task<bool> TryCommitToStorageAsync(std::string fullKey, bool forceSave,
                                                        Platform::Async::CancellationToken cancellationToken);
    // The text the next write of the cached record stores; none when it cannot be
    // written (logged once per reason).
    std::optional<std::string> TextToWrite(const std::string& fullKey, const CachedRecord& cached);
    // The marks of a write of the key that begins now with `text`.
    std::shared_ptr<Flight> BeginWrite(const std::string& fullKey, const std::string& text);
    // The end of that write: what storage holds when written, else no marks, so that the
    // next write goes out; its flight completes either way.
    void EndWrite(const std::string& fullKey, const std::shared_ptr<Flight>& flight, const std::string& text,
                  bool written);
    // One write of several records, in one transaction (see the .cpp).
    Platform::Async::Task<bool> WriteBatchAsync(std::map<std::string, std::string> texts,
                                                Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<bool> CommitStudentAsync(std::string studentId,
                                                   Platform::Async::CancellationToken cancellationToken);
    void ForgetKey(const std::string& fullKey);
    // The sign-out's step: the student's records written while they are still signed in.
    Platform::Async::Task<void> CommitBeforeSignOutAsync(Platform::Async::CancellationToken cancellationToken);
    // The cached record's text as the next write of its key would store it; none (the
    // reason in `error`) when it cannot be written.
    std::optional<std::string> EncodeCached(const std::string& fullKey, const CachedRecord& cached,
                                            std::string& error) const;

    Platform::Async::Task<void> OnGameLoadStateChangedAsync(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message);
    Platform::Async::Task<void> AutoSaveLoopAsync(Platform::Async::CancellationToken cancellationToken);
    void StopAutoSave();

    std::shared_ptr<Game::GameServices::IDataPersistence> _persistence;
    std::shared_ptr<IJsonSettingsProvider> _settings;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    UserProfileStoreConfig _config;

    std::map<std::string, CachedRecord> _sessionData;
    std::map<std::string, double> _lastDataSaveTime;
    std::map<std::string, std::optional<std::string>> _lastSavedData;
    std::map<std::string, std::shared_ptr<Flight>> _flights;
    std::map<std::string, std::shared_ptr<SharedRead>> _reads;
    std::map<std::string, Platform::Json::Document> _unknownMembers;
    std::map<std::string, std::string> _storedText;
    std::map<std::string, std::string> _refusedWrites;

    // Clears of storage running: no write begins while one runs, so none lands after it.
    int _storageClears = 0;

    std::unique_ptr<Platform::Async::CancellationTokenSource> _autoSave;
    // Cancelled when the store is destroyed: its coroutines still out end at their next step.
    Platform::Async::CancellationTokenSource _lifetime;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Profile
