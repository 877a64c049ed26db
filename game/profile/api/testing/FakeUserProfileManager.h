/*
 * Imitates the profile store in memory: _cache holds live record objects and Storage the JSON last
 * written, both keyed by student and save key. Reads try the cache first, then parse Storage and
 * cache the result; writes log the full key and update both maps unless told to fail. Cached
 * objects are handed out shared, so a caller can change one without saving it, and UnsavedKeys
 * detects that by comparing JSON. Changes made directly to Storage show only for records that are
 * not cached.
 */
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/api/AvatarCustomizationData.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/profile/api/PendingRefundsSaveData.h"
#include "game/world/api/TimeTrackingData.h"

namespace Game::Profile::Testing {

// The profile store as far as the economy uses it: one cache of records per student,
// kept as JSON "in storage" so a test sees exactly what was written. Reads of the
// current student only, like the real store.
class FakeUserProfileManager final : public Game::Profile::IUserProfileManager {
public:
    using Record = Game::Profile::IUserProfileManager::Record;

    // Part of every full key, so changing it switches at once to another student's records while
    // the earlier ones stay in both maps. Empty means no student to CurrentStudentId.
    std::string CurrentStudent = "student-ada";
    // Stored JSON per "<student>_<saveKey>".
    std::map<std::string, Platform::Json::Document> Storage;
    // Counted down by each failing write: 2 fails the next two and lets the third through.
    int WritesLeftToFail = 0;
    // Makes the TryGet reads end in an exception, and is tested before NeverFound, which gives a
    // normal "not found" answer instead.
    bool ReadsFail = false;
    bool NeverFound = false;
    // The full key of each write attempt in order, failed ones included. Store does not add to it.
    std::vector<std::string> Writes;

    std::string FullKey(const std::string& saveKey) const { return CurrentStudent + "_" + saveKey; }

    // Parses a new object from Storage and bypasses the cache, so a test sees what was written and
    // not unsaved changes to a live record. Null when nothing is stored.
    template <typename T>
    std::shared_ptr<T> Stored() const {
        const auto found = Storage.find(FullKey(T::Key));
        if (found == Storage.end()) return nullptr;
        auto value = std::make_shared<T>();
        found->second.get_to(*value);
        return value;
    }
    // Seeds storage without logging a write or touching the cache. A record already cached is
    // still served in its old state until the cache is dropped, for example by Restart.
    template <typename T>
    void Store(const T& value) {
        Storage[FullKey(T::Key)] = Platform::Json::Document(value);
    }

    // The record goes under the given key, which may differ from its own SaveKey. The flag and the
    // token have no effect here.
    Platform::Async::Task<bool> TrySetDataGenericAsync(std::string key, Record value, bool,
                                                       Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Write(key, value));
    }
    Platform::Async::Task<bool> TrySetDataAsync(Record value, bool, Platform::Async::CancellationToken) override {
        const std::string key = value->SaveKey();
        return Platform::Async::FromResult(Write(key, value));
    }
    Platform::Async::Task<Game::Profile::UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        std::string key, Game::Profile::UserProfileDataType type, Record defaultValue,
        Game::Profile::DataGetFlags flags, Platform::Async::CancellationToken) override {
        if (ReadsFail) return Failed();
        if (NeverFound) return Platform::Async::FromResult(Game::Profile::UserProfileDataResult<>{});
        if (auto cached = Read(key, type))
            return Platform::Async::FromResult(Game::Profile::UserProfileDataResult<>{true, cached});
        Record value = defaultValue;
        // The round trip through JSON gives the cache its own instance. Without Clone the caller's
        // default object itself becomes the cached record, so later changes to it show in later
        // reads. Clone needs a default that is not null, as it is dereferenced.
        if (Game::Profile::HasFlag(flags, Game::Profile::DataGetFlags::Clone))
            value = type.Read(type.Write(*defaultValue));
        // Cached whether or not it is saved: without the Save flag the default exists only here,
        // and UnsavedKeys lists it. With Save, a failed write does not change the answer, which is
        // still found with the value.
        _cache[FullKey(key)] = value;
        if (Game::Profile::HasFlag(flags, Game::Profile::DataGetFlags::Save)) Write(key, value);
        return Platform::Async::FromResult(Game::Profile::UserProfileDataResult<>{true, value});
    }
    Platform::Async::Task<Game::Profile::UserProfileDataResult<>> TryGetOrFromDefaultAsync(
        Game::Profile::UserProfileDataType type, Record defaultValue, Game::Profile::DataGetFlags flags,
        Platform::Async::CancellationToken token) override {
        return TryGetOrFromDefaultAsync(type.SaveKey(), type, std::move(defaultValue), flags, std::move(token));
    }
    Platform::Async::Task<Game::Profile::UserProfileDataResult<>> TryGetDataAsync(
        std::string key, Game::Profile::UserProfileDataType type, Platform::Async::CancellationToken) override {
        if (ReadsFail) return Failed();
        auto cached = Read(key, type);
        return Platform::Async::FromResult(Game::Profile::UserProfileDataResult<>{cached != nullptr, cached});
    }
    Platform::Async::Task<Game::Profile::UserProfileDataResult<>> TryGetDataAsync(
        Game::Profile::UserProfileDataType type, Platform::Async::CancellationToken token) override {
        return TryGetDataAsync(type.SaveKey(), type, std::move(token));
    }
    // Each clear asked for, by whether storage was to go too; ClearStorageFailure fails
    // the clears of storage (the caches stay then, as in the real store).
    std::vector<bool> Clears;
    std::exception_ptr ClearStorageFailure;
    Platform::Async::Task<void> ClearDataAsync(bool clearStorageToo, Platform::Async::CancellationToken) override {
        Clears.push_back(clearStorageToo);
        if (clearStorageToo && ClearStorageFailure) return Platform::Async::FromException<void>(ClearStorageFailure);
        _cache.clear();
        if (clearStorageToo) Storage.clear();
        return Platform::Async::CompletedTask();
    }
    bool CacheEmpty() const { return _cache.empty(); }
    // A copy through the record's JSON, as the store makes it; none while CloneFails.
    bool CloneFails = false;
    bool TryCloneData(const Record& value, Record& clonedValue) override {
        // Reset ahead of the checks, so a false answer leaves null and not a record from an
        // earlier call.
        clonedValue.reset();
        if (CloneFails || !value) return false;
        const auto type = TypeOf(*value);
        clonedValue = type.Read(type.Write(*value));
        return true;
    }
    // Completes without writing anything: a record changed only in the cache stays listed by
    // UnsavedKeys.
    Platform::Async::Task<void> CommitAllDataAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    Platform::Async::Task<bool> GetAndSetAsync(Game::Profile::UserProfileDataType type, SavePredicate savePredicate,
                                               Platform::Async::CancellationToken) override {
        // False here means there was no record to change, whereas a predicate that declines to
        // save gives true. The predicate receives the cached instance itself, so edits made in
        // place remain in the cache even when it declines.
        auto cached = Read(type.SaveKey(), type);
        if (!cached) return Platform::Async::FromResult(false);
        auto [data, save] = savePredicate(cached);
        if (!save) return Platform::Async::FromResult(true);
        // The cache takes the new record before the write is tried, so after a failed write reads
        // return the new data while Storage keeps the old.
        _cache[FullKey(type.SaveKey())] = data;
        return Platform::Async::FromResult(Write(type.SaveKey(), data));
    }
    Platform::Async::Task<bool> TryDeleteDataAsync(Game::Profile::UserProfileDataType,
                                                   Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(false);
    }
    Platform::Async::Task<bool> CommitAndReleaseStudentAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(true);
    }
    std::optional<std::string> CurrentStudentId() const override {
        if (CurrentStudent.empty()) return std::nullopt;
        return CurrentStudent;
    }
    // The cached records whose JSON differs from what "storage" holds.
    std::vector<std::string> UnsavedKeys() const override {
        std::vector<std::string> unsaved;
        for (const auto& [fullKey, value] : _cache) {
            const auto stored = Storage.find(fullKey);
            if (!value) continue;
            // A record never stored counts as unsaved too. The missing entry is tested first
            // because the comparison dereferences the iterator.
            if (stored == Storage.end() || stored->second != TypeOf(*value).Write(*value)) unsaved.push_back(fullKey);
        }
        return unsaved;
    }
    void Dispose() override {}

    // Drops the cached instances, as a restart does.
    void Restart() { _cache.clear(); }

private:
    // The failure travels inside the task, so it surfaces where the caller awaits and not at the
    // call itself.
    static Platform::Async::Task<Game::Profile::UserProfileDataResult<>> Failed() {
        return Platform::Async::FromException<Game::Profile::UserProfileDataResult<>>(
            std::make_exception_ptr(std::runtime_error("cloud save unreachable")));
    }
    Record Read(const std::string& key, Game::Profile::UserProfileDataType type) {
        // A cache hit returns the same instance to each caller and does not look at the requested
        // type; the type matters only when the record is parsed from Storage.
        if (const auto cached = _cache.find(FullKey(key)); cached != _cache.end()) return cached->second;
        const auto stored = Storage.find(FullKey(key));
        if (stored == Storage.end()) return nullptr;
        return _cache[FullKey(key)] = type.Read(stored->second);
    }
    bool Write(const std::string& key, const Record& value) {
        // Logged before the failure test, so with WritesLeftToFail at 1, two writes of one key
        // leave two entries here but only the second value in Storage. The failed write changes
        // neither map.
        Writes.push_back(FullKey(key));
        if (WritesLeftToFail > 0) {
            --WritesLeftToFail;
            return false;
        }
        _cache[FullKey(key)] = value;
        // The JSON is a snapshot taken now, while the cache keeps the live object. Changing that
        // object afterwards does not reach Storage until the next write.
        Storage[FullKey(key)] = TypeOf(*value).Write(*value);
        return true;
    }
    // Finds the type description by trying each known record class in turn. Whatever matches none
    // is described as PendingRefundsSaveData, and Write then throws JsonError unless the value is
    // exactly that type, so another record type written or cloned through this class needs its own
    // branch here.
    static Game::Profile::UserProfileDataType TypeOf(const Game::Profile::IUserProfileData& value) {
        if (dynamic_cast<const Game::Profile::BaseProfileData*>(&value)) {
            return Game::Profile::UserProfileDataType::Of<Game::Profile::BaseProfileData>();
        }
        if (dynamic_cast<const Game::World::TimeTrackingData*>(&value)) {
            return Game::Profile::UserProfileDataType::Of<Game::World::TimeTrackingData>();
        }
        if (dynamic_cast<const Game::Profile::AvatarCustomizationData*>(&value)) {
            return Game::Profile::UserProfileDataType::Of<Game::Profile::AvatarCustomizationData>();
        }
        if (dynamic_cast<const Game::Profile::ClickedUIElementsSaveData*>(&value)) {
            return Game::Profile::UserProfileDataType::Of<Game::Profile::ClickedUIElementsSaveData>();
        }
        return Game::Profile::UserProfileDataType::Of<PendingRefundsSaveData>();
    }

    std::map<std::string, Record> _cache;
};

}  // namespace Game::Profile::Testing
