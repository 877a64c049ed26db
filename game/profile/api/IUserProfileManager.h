#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/EntryPoints.h"
#include "game/profile/api/DataGetFlags.h"
#include "game/profile/api/IUserProfileData.h"
#include "game/profile/api/UserProfileDataResult.h"
#include "game/profile/api/UserProfileDataType.h"

namespace Game::Profile {

// The one store of the per-student saved records: read, cached (every reader of a key
// gets the same instance), changed and written to the cloud save under
// "<studentId>_<saveKey>". Main thread only.
//
// Failures: a write that did not reach storage answers false. A read whose storage call
// fails, passes its time limit, or finds text it cannot decode raises (the storage's own
// exception or UserProfileDataException) and hands out no default; only a record that is
// absent counts as not found.
class IUserProfileManager : public Platform::Di::IDisposable {
public:
    using Record = std::shared_ptr<IUserProfileData>;
    using SavePredicate = std::function<std::pair<Record, bool>(Record)>;

    // Caches `value` under the full key of `key` and writes it. The value's type must be
    // a record type the store knows.
    virtual Platform::Async::Task<bool> TrySetDataGenericAsync(
        std::string key, Record value, bool forceSave, Platform::Async::CancellationToken cancellationToken) = 0;
    // The same under value->SaveKey().
    virtual Platform::Async::Task<bool> TrySetDataAsync(Record value, bool forceSave,
                                                        Platform::Async::CancellationToken cancellationToken) = 0;

    // The stored record, else the default (cloned and/or written as the flags say).
    virtual Platform::Async::Task<UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        std::string key, UserProfileDataType type, Record defaultValue, DataGetFlags flags,
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        UserProfileDataType type, Record defaultValue, DataGetFlags flags,
        Platform::Async::CancellationToken cancellationToken) = 0;

    // The stored record decoded as `type`; (false, none) when none is stored.
    virtual Platform::Async::Task<UserProfileDataResult<>> TryGetDataAsync(
        std::string key, UserProfileDataType type, Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<UserProfileDataResult<>> TryGetDataAsync(
        UserProfileDataType type, Platform::Async::CancellationToken cancellationToken) = 0;

    // Empties the caches, first deleting all stored data of the signed-in player when asked.
    virtual Platform::Async::Task<void> ClearDataAsync(bool clearStorageToo,
                                                       Platform::Async::CancellationToken cancellationToken) = 0;
    // A deep copy through the shared JSON settings; false (logged) for a null value or
    // a type the store does not know.
    virtual bool TryCloneData(const Record& value, Record& clonedValue) = 0;
    // Writes every cached record of the signed-in student, forced, in one transaction of
    // the cloud save (a record whose own write is still out follows it on its own).
    virtual Platform::Async::Task<void> CommitAllDataAsync(Platform::Async::CancellationToken cancellationToken) = 0;
    // Reads the record; when found, passes the cached instance to the predicate and writes
    // its answer, forced, when it says so. False when not found or the write failed.
    virtual Platform::Async::Task<bool> GetAndSetAsync(UserProfileDataType type, SavePredicate savePredicate,
                                                       Platform::Async::CancellationToken cancellationToken) = 0;
    // Removes one record, under its type's save key, from the caches and from storage.
    // False when the storage delete failed (the record stays cached then).
    virtual Platform::Async::Task<bool> TryDeleteDataAsync(UserProfileDataType type,
                                                           Platform::Async::CancellationToken cancellationToken) = 0;

    // Writes the signed-in student's records, forced, and then drops them from the
    // caches. Every sign-out awaits it before it signs the student out (the store adds it
    // to the sign-in collection's steps), so nothing changed since the last autosave is
    // lost. True when every write succeeded.
    virtual Platform::Async::Task<bool> CommitAndReleaseStudentAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;

    // The student whose records reads and writes go to now; none without a signed-in
    // user or without a student id.
    virtual std::optional<std::string> CurrentStudentId() const = 0;

    // The full keys, in order, of the cached records (of any student) whose content is not
    // known to be in storage: changed since storage last took or gave them, their write
    // still in flight, failed or refused. What a program that ended now would lose.
    virtual std::vector<std::string> UnsavedKeys() const = 0;

    // ---- Typed forms over the ones above.

    template <UserProfileRecord T>
    Platform::Async::Task<UserProfileDataResult<T>> TryGetOrFromDefaultAsync(
        std::shared_ptr<T> defaultValue, DataGetFlags flags, Platform::Async::CancellationToken cancellationToken) {
        auto read = TryGetOrFromDefaultAsync(UserProfileDataType::Of<T>(), Record(std::move(defaultValue)), flags,
                                             std::move(cancellationToken));
        UserProfileDataResult<> result = co_await read;
        co_return UserProfileDataResult<T>{result.Found, std::dynamic_pointer_cast<T>(result.Data)};
    }

    template <UserProfileRecord T>
    Platform::Async::Task<UserProfileDataResult<T>> TryGetDataAsync(
        Platform::Async::CancellationToken cancellationToken) {
        auto read = TryGetDataAsync(UserProfileDataType::Of<T>(), std::move(cancellationToken));
        UserProfileDataResult<> result = co_await read;
        co_return UserProfileDataResult<T>{result.Found, std::dynamic_pointer_cast<T>(result.Data)};
    }

    template <UserProfileRecord T>
    bool TryCloneData(const std::shared_ptr<T>& value, std::shared_ptr<T>& clonedValue) {
        clonedValue.reset();
        Record cloned;
        if (!TryCloneData(Record(value), cloned)) return false;
        clonedValue = std::dynamic_pointer_cast<T>(cloned);
        return clonedValue != nullptr;
    }

    // The predicate gets the cached instance and answers (newData, save).
    template <UserProfileRecord T>
    Platform::Async::Task<bool> GetAndSetAsync(
        std::function<std::pair<std::shared_ptr<T>, bool>(std::shared_ptr<T>)> savePredicate,
        Platform::Async::CancellationToken cancellationToken) {
        SavePredicate untyped = [savePredicate = std::move(savePredicate)](Record record) -> std::pair<Record, bool> {
            auto [newData, save] = savePredicate(std::dynamic_pointer_cast<T>(record));
            return {Record(std::move(newData)), save};
        };
        return GetAndSetAsync(UserProfileDataType::Of<T>(), std::move(untyped), std::move(cancellationToken));
    }

    template <UserProfileRecord T>
    Platform::Async::Task<bool> TryDeleteData(Platform::Async::CancellationToken cancellationToken) {
        return TryDeleteDataAsync(UserProfileDataType::Of<T>(), std::move(cancellationToken));
    }
};

}  // namespace Game::Profile
