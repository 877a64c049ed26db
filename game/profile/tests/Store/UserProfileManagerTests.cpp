#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/ILogHandler.h"
#include "base/serialization/CompressionUtils.h"
#include "base/serialization/SerializeCompressionUtil.h"
#include "game/profile/Store/ProfileRecordCodec.h"
#include "game/profile/api/AnalyticsSaveData.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/ChatUserProfileData.h"
#include "game/profile/api/UserProfileDataException.h"
#include "game/profile/tests/Store/StoreProgram.h"

namespace Game::Profile::Testing {
namespace {

using Platform::Services::ServicesErrorReason;

std::shared_ptr<BaseProfileData> Profile(std::vector<std::string> inventory) {
    auto profile = std::make_shared<BaseProfileData>();
    profile->Inventory = std::move(inventory);
    return profile;
}

std::vector<std::string> StoredInventory(StoreProgram& program, const std::string& fullKey) {
    const auto text = program.Stored(fullKey);
    if (!text) return {"<absent>"};
    const auto decoded = ProfileRecordCodec::Decode(UserProfileDataType::Of<BaseProfileData>(), *text);
    if (decoded.Result != ProfileRecordCodec::Outcome::Decoded) return {"<undecodable>"};
    return static_cast<const BaseProfileData&>(*decoded.Record).Inventory;
}

constexpr const char* AdaProfile = "student-ada_BaseProfileData";

// The JSON of a stored record, as a developer decodes it; null when there is none.
Platform::Json::Document StoredJson(StoreProgram& program, const std::string& fullKey) {
    const auto text = program.Stored(fullKey);
    if (!text) return nullptr;
    const auto json = Base::Serialization::CompressionUtils::Decompress(std::optional<std::string_view>(*text));
    return json ? Platform::Json::Document::parse(*json) : Platform::Json::Document();
}

// The stored form of any JSON, as another version of the game would write it.
std::string StoredFormOf(const Platform::Json::Document& json) {
    std::optional<std::string> data;
    std::string error;
    EXPECT_TRUE(Base::Serialization::SerializeCompressionUtil::TryCompressAndSerialize(json, data, error)) << error;
    return data.value_or("");
}

// A record written by one run is read back by the next over the same data.
TEST(UserProfileManager, ARecordSurvivesARestart) {
    Game::GameServices::Testing::TempFolder folder;
    {
        StoreProgram first(&folder);
        EXPECT_TRUE(first.Await(first.Store->TrySetDataAsync(Profile({"hat"}), true, {})));
    }
    StoreProgram second(&folder);
    const auto read = second.Await(second.Store->TryGetDataAsync<BaseProfileData>({}));
    ASSERT_TRUE(read.Found);
    EXPECT_EQ(read.Data->Inventory, std::vector<std::string>{"hat"});
}

// A write the cloud save refuses is a failure, and the next write goes out at once
// (neither throttled nor taken for unchanged).
TEST(UserProfileManager, AFailedWriteIsReportedAndTheNextGoesOut) {
    for (const auto reason : {ServicesErrorReason::ServiceUnavailable, ServicesErrorReason::NoInternetConnection,
                              ServicesErrorReason::NotFound}) {
        SCOPED_TRACE(Platform::Services::ToString(reason));
        StoreProgram program;
        program.Cloud->SaveFailure = Failure(reason);
        EXPECT_FALSE(program.Await(program.Store->TrySetDataAsync(Profile({"hat"}), false, {})));
        program.Cloud->SaveFailure = nullptr;
        EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(Profile({"hat"}), false, {})));
        EXPECT_EQ(program.Cloud->Saves.size(), 2u);
        EXPECT_EQ(StoredInventory(program, AdaProfile), std::vector<std::string>{"hat"});
    }
}

// Non-forced writes of one key are spaced by the interval on real time and skipped when
// unchanged.
TEST(UserProfileManager, NonForcedWritesAreThrottledAndSkippedWhenUnchanged) {
    StoreProgram program;
    auto profile = Profile({"hat"});
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    profile->Inventory.push_back("boots");
    program.Program.Engine().Step(5);
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    EXPECT_EQ(program.Cloud->Saves.size(), 1u);
    program.Program.Engine().Step(20);
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    EXPECT_EQ(program.Cloud->Saves.size(), 2u);
    program.Program.Engine().Step(25);
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    EXPECT_EQ(program.Cloud->Saves.size(), 2u);
}

// A read that fails hands out no default and writes nothing over the stored record.
TEST(UserProfileManager, AFailedReadRaisesAndWritesNoDefault) {
    for (const auto reason : {ServicesErrorReason::ServiceUnavailable, ServicesErrorReason::NoInternetConnection,
                              ServicesErrorReason::NotSignedIn}) {
        SCOPED_TRACE(Platform::Services::ToString(reason));
        StoreProgram program;
        ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(Profile({"hat"}), true, {})));
        program.Await(program.Store->ClearDataAsync(false, {}));
        program.Cloud->LoadFailure = Failure(reason);
        EXPECT_THROW(program.Await(program.Store->TryGetOrFromDefaultAsync<BaseProfileData>(
                         Profile({}), DataGetFlags::Clone | DataGetFlags::Save, {})),
                     Platform::Services::ServicesException);
        EXPECT_EQ(program.Cloud->Saves.size(), 1u);
        program.Cloud->LoadFailure = nullptr;
        const auto read = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
        ASSERT_TRUE(read.Found);
        EXPECT_EQ(read.Data->Inventory, std::vector<std::string>{"hat"});
    }
}

// Only an absent record gives the default; with Clone and Save a clone is written at once
// and cached.
TEST(UserProfileManager, AnAbsentRecordGivesTheDefault) {
    StoreProgram program;
    auto fallback = Profile({"starter"});
    const auto plain =
        program.Await(program.Store->TryGetOrFromDefaultAsync<BaseProfileData>(fallback, DataGetFlags::None, {}));
    EXPECT_TRUE(plain.Found);
    EXPECT_EQ(plain.Data, fallback);
    EXPECT_TRUE(program.Cloud->Saves.empty());
    const auto saved = program.Await(program.Store->TryGetOrFromDefaultAsync<BaseProfileData>(
        fallback, DataGetFlags::Clone | DataGetFlags::Save, {}));
    ASSERT_TRUE(saved.Found);
    EXPECT_NE(saved.Data, fallback);
    EXPECT_EQ(StoredInventory(program, AdaProfile), std::vector<std::string>{"starter"});
    const auto again = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
    EXPECT_EQ(again.Data, saved.Data);
}

// Text that cannot be decoded is kept under its backup key, logged, and fails the load;
// the stored record is not overwritten by the default.
TEST(UserProfileManager, AnUndecodableRecordIsKeptUnderItsBackupKey) {
    StoreProgram program;
    program.Store_(AdaProfile, "not a record");
    try {
        program.Await(program.Store->TryGetOrFromDefaultAsync<BaseProfileData>(
            Profile({}), DataGetFlags::Clone | DataGetFlags::Save, {}));
        ADD_FAILURE() << "the load did not fail";
    } catch (const UserProfileDataException& error) {
        EXPECT_EQ(error.Why(), UserProfileDataException::Reason::Undecodable);
        EXPECT_EQ(error.BackupKey(), "student-ada_BaseProfileData_unreadable");
    }
    EXPECT_EQ(program.Stored(AdaProfile), "not a record");
    EXPECT_EQ(program.Stored("student-ada_BaseProfileData_unreadable"), "not a record");
    EXPECT_FALSE(program.Program.Log.Lines(Platform::Log::LogType::Error).empty());
}

// Two reads at GameReady share one storage read and get the same instance; a set made
// while a read is out is not replaced by the read.
TEST(UserProfileManager, ConcurrentReadsShareOneReadAndOneInstance) {
    StoreProgram program;
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(Profile({"hat"}), true, {})));
    program.Await(program.Store->ClearDataAsync(false, {}));
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    program.Cloud->Loads.clear();
    auto first = program.Store->TryGetDataAsync<BaseProfileData>({});
    auto second = program.Store->TryGetDataAsync<BaseProfileData>({});
    const auto a = program.Await(std::move(first));
    const auto b = program.Await(std::move(second));
    EXPECT_EQ(program.Cloud->Loads.size(), 1u);
    ASSERT_TRUE(a.Found && b.Found);
    EXPECT_EQ(a.Data, b.Data);

    program.Await(program.Store->ClearDataAsync(false, {}));
    auto reading = program.Store->TryGetDataAsync<BaseProfileData>({});
    auto replacement = Profile({"newer"});
    auto set = program.Store->TrySetDataAsync(replacement, true, {});
    EXPECT_EQ(program.Await(std::move(reading)).Data, replacement);
    EXPECT_TRUE(program.Await(std::move(set)));
}

// A write meeting one in flight for its key waits for it and then writes the change; a
// hung write times out as a failure and holds back no other key.
TEST(UserProfileManager, AWriteInFlightIsFollowedByTheChangeAndAHungOneTimesOut) {
    StoreProgram program;
    program.Cloud->HoldSaves = true;
    auto profile = Profile({"hat"});
    auto first = program.Store->TrySetDataAsync(profile, true, {});
    profile->Inventory.push_back("boots");
    auto second = program.Store->TrySetDataAsync(profile, true, {});
    auto chat = program.Store->TrySetDataAsync(std::make_shared<ChatUserProfileData>(), true, {});
    EXPECT_EQ(program.Cloud->Saves.size(), 2u);  // the profile's first write and the chat record
    program.Cloud->ReleaseHeld();
    program.Await(std::move(first));
    EXPECT_TRUE(program.Await(std::move(chat)));
    EXPECT_EQ(program.Cloud->Saves.size(), 3u);
    program.Cloud->ReleaseHeld();
    EXPECT_TRUE(program.Await(std::move(second)));
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"hat", "boots"}));

    // Hung: false after the time limit, while the chat record still goes out.
    profile->Inventory.push_back("cape");
    auto hung = program.Store->TrySetDataAsync(profile, true, {});
    program.Cloud->HoldSaves = false;
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(std::make_shared<ChatUserProfileData>(), true, {})));
    EXPECT_FALSE(program.StepUntilDone(std::move(hung), 20, 1.0));
    program.Cloud->ReleaseHeld();  // the late write lands; the next one still goes out
    EXPECT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, false, {})));
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"hat", "boots", "cape"}));
}

// A write still out when the store goes (the program ending with storage busy) ends
// without going on into the store: it completes cancelled once storage answers.
TEST(UserProfileManager, AWriteStillOutWhenTheStoreGoesEndsWithoutTouchingIt) {
    StoreProgram program;
    program.Cloud->HoldSaves = true;
    auto write = program.Store->TrySetDataAsync(Profile({"hat"}), true, {});
    ASSERT_EQ(program.Cloud->Held.size(), 1u);
    const std::weak_ptr<UserProfileManager> store = program.Store;
    program.Store.reset();
    program.Container->Dispose();
    ASSERT_TRUE(store.expired());
    program.Cloud->ReleaseHeld();
    EXPECT_THROW(program.Await(std::move(write)), Platform::Async::OperationCanceledException);
}

// Autosave: every 20 s of game time in GameReady, forced; stops on any other state.
TEST(UserProfileManager, AutosaveRunsOnlyInGameReady) {
    StoreProgram program;
    auto profile = Profile({"hat"});
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    program.PublishGameState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    profile->Inventory.push_back("boots");  // changed in place, never set
    // Frames of a quarter second: game time advances by each frame's (clamped) delta.
    program.Program.Engine().Steps(76, 0.25);
    EXPECT_EQ(program.Cloud->Saves.size(), 1u);
    program.Program.Engine().Steps(8, 0.25);
    program.Program.Engine().PumpUntil([&] { return program.Cloud->Saves.size() == 2u; }, 0.0);
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"hat", "boots"}));
    program.PublishGameState(std::make_shared<Game::Startup::GameLoadErrorEventArgs>("x", 1001));
    EXPECT_FALSE(program.Store->IsAutoSaving());
    program.Program.Engine().Steps(180, 0.25);
    EXPECT_EQ(program.Cloud->Saves.size(), 2u);
}

// Another student's records are never handed out nor written under the signed-in one;
// a signing-out student's records are written and then dropped.
TEST(UserProfileManager, ASwitchOfStudentKeepsTheirRecordsApart) {
    StoreProgram program;
    auto ada = Profile({"ada-hat"});
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(ada, true, {})));
    ada->Inventory.push_back("ada-boots");
    EXPECT_TRUE(program.Await(program.Store->CommitAndReleaseStudentAsync({})));
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"ada-hat", "ada-boots"}));

    auto leftover = Profile({"ada-unsaved"});
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(leftover, false, {})));
    program.SetStudent("student-bob");
    const auto bob = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
    EXPECT_FALSE(bob.Found);
    program.Cloud->Saves.clear();
    program.Await(program.Store->CommitAllDataAsync({}));
    EXPECT_TRUE(program.Cloud->Saves.empty());
    program.SetStudent(std::nullopt);
    EXPECT_FALSE(program.Await(program.Store->TrySetDataAsync(Profile({}), true, {})));
    EXPECT_FALSE(program.Await(program.Store->TryGetDataAsync<BaseProfileData>({})).Found);
}

// A sign-out writes what changed since the last write while the student is still signed
// in (the write needs their cloud save), and signs out only once it has ended.
TEST(UserProfileManager, ASignOutWritesTheChangedRecordsBeforeTheStudentIsCleared) {
    StoreProgram program;
    auto ada = Profile({"ada-hat"});
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(ada, true, {})));
    ada->Inventory.push_back("ada-boots");  // changed in place, never set
    program.Cloud->Saves.clear();
    program.Cloud->HoldSaves = true;

    program.Program.Collection->SignOut(false);
    program.Program.Engine().Steps(3);
    EXPECT_EQ(program.Cloud->Saves, std::vector<std::string>{AdaProfile});
    EXPECT_EQ(program.Store->CurrentStudentId(), "student-ada") << "signed in while the write is out";

    program.Cloud->ReleaseHeld();
    ASSERT_TRUE(program.Program.Engine().PumpUntil([&] { return !program.Store->CurrentStudentId(); }, 0.0));
    EXPECT_FALSE(program.Program.Log.Contains(Platform::Log::LogType::Exception, "Not authorized"));
    ASSERT_TRUE(program.Program.SignIn().Success());  // the embedded store shows only a signed-in player's data
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"ada-hat", "ada-boots"}));
}

// Delete uses the record's save key; a failed delete is a failure and keeps the record.
TEST(UserProfileManager, DeleteUsesTheSaveKey) {
    StoreProgram program;
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(std::make_shared<AnalyticsSaveData>(), true, {})));
    ASSERT_TRUE(program.Stored("student-ada_analytics_save_data").has_value());
    program.Cloud->DeleteFailure = Failure(ServicesErrorReason::ServiceUnavailable);
    EXPECT_FALSE(program.Await(program.Store->TryDeleteData<AnalyticsSaveData>({})));
    EXPECT_TRUE(program.Await(program.Store->TryGetDataAsync<AnalyticsSaveData>({})).Found);
    program.Cloud->DeleteFailure = nullptr;
    EXPECT_TRUE(program.Await(program.Store->TryDeleteData<AnalyticsSaveData>({})));
    EXPECT_EQ(program.Cloud->Deletes.back(), "student-ada_analytics_save_data");
    EXPECT_FALSE(program.Stored("student-ada_analytics_save_data").has_value());
    EXPECT_FALSE(program.Await(program.Store->TryGetDataAsync<AnalyticsSaveData>({})).Found);
}

// Get and set: not found calls nothing; save false writes nothing.
TEST(UserProfileManager, GetAndSetWritesOnlyWhenAsked) {
    StoreProgram program;
    using Pair = std::pair<std::shared_ptr<BaseProfileData>, bool>;
    using Predicate = std::function<Pair(std::shared_ptr<BaseProfileData>)>;
    bool called = false;
    const Predicate notCalled = [&called](std::shared_ptr<BaseProfileData> p) {
        called = true;
        return Pair(p, true);
    };
    const Predicate changeOnly = [](std::shared_ptr<BaseProfileData> p) {
        p->Inventory.push_back("x");
        return Pair(p, false);
    };
    const Predicate save = [](std::shared_ptr<BaseProfileData> p) { return Pair(p, true); };
    EXPECT_FALSE(program.Await(program.Store->GetAndSetAsync<BaseProfileData>(notCalled, {})));
    EXPECT_FALSE(called);
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(Profile({"hat"}), true, {})));
    EXPECT_TRUE(program.Await(program.Store->GetAndSetAsync<BaseProfileData>(changeOnly, {})));
    EXPECT_EQ(program.Cloud->Saves.size(), 1u);
    EXPECT_TRUE(program.Await(program.Store->GetAndSetAsync<BaseProfileData>(save, {})));
    EXPECT_EQ(StoredInventory(program, AdaProfile), (std::vector<std::string>{"hat", "x"}));
}

// A newer version's members of a record are written back by every later write of this
// version, whether the record was changed in place or replaced by another instance; the
// members this version knows are its own, and a record read anew after a clear keeps them.
TEST(UserProfileManager, MembersAnotherVersionWroteAreWrittenBack) {
    StoreProgram program;
    const auto newer = Platform::Json::Document::parse(R"({
        "Attributes": null, "Currencies": [], "Inventory": ["hat"], "IsFirstTimeUser": false,
        "Pets": [{"Name": "Rex", "Food": 3}], "Title": "Explorer"})");
    program.Store_(AdaProfile, StoredFormOf(newer));
    const auto read = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
    ASSERT_TRUE(read.Found);
    read.Data->Inventory.push_back("boots");
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(read.Data, true, {})));
    auto stored = StoredJson(program, AdaProfile);
    EXPECT_EQ(stored["Pets"], newer["Pets"]) << stored.dump();
    EXPECT_EQ(stored["Title"], "Explorer");
    EXPECT_EQ(stored["Inventory"], Platform::Json::Document::parse(R"(["hat", "boots"])"));
    EXPECT_FALSE(stored.contains("$type"));

    // Another instance under the key (a clone the caller changed) keeps them too.
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(Profile({"cape"}), true, {})));
    stored = StoredJson(program, AdaProfile);
    EXPECT_EQ(stored["Pets"], newer["Pets"]) << stored.dump();
    EXPECT_EQ(stored["Inventory"], Platform::Json::Document::parse(R"(["cape"])"));

    program.Await(program.Store->ClearDataAsync(false, {}));
    const auto again = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
    ASSERT_TRUE(again.Found);
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(again.Data, true, {})));
    EXPECT_EQ(StoredJson(program, AdaProfile)["Title"], "Explorer");
}

// A number the stored form cannot hold (it would come back as 0 or an infinity) is
// refused at the write, said once in the log with the key and the member, and storage
// keeps the record it holds; the largest float that comes back as itself is written.
TEST(UserProfileManager, ANumberTheStoredFormCannotHoldIsRefusedAndStorageKeepsItsRecord) {
    constexpr float Largest = std::numeric_limits<float>::max();
    struct Case {
        const char* Name;
        float Energy;
        bool Stored;
    };
    const std::vector<Case> cases{
        {"NaN", std::numeric_limits<float>::quiet_NaN(), false},
        {"infinity", std::numeric_limits<float>::infinity(), false},
        {"minus infinity", -std::numeric_limits<float>::infinity(), false},
        {"the largest float", Largest, false},
        {"minus the largest float", -Largest, false},
        {"the float below the largest", std::nextafter(Largest, 0.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreProgram program;
        auto profile = std::make_shared<BaseProfileData>();
        profile->Attributes = std::vector<AttributeValueEntry>{{"Luck", 2.0f}, {"Energy", 1.5f}};
        ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
        const auto before = program.Stored(AdaProfile);

        (*profile->Attributes)[1].Value = c.Energy;
        EXPECT_EQ(program.Await(program.Store->TrySetDataAsync(profile, true, {})), c.Stored);
        if (c.Stored) {
            program.Await(program.Store->ClearDataAsync(false, {}));
            const auto read = program.Await(program.Store->TryGetDataAsync<BaseProfileData>({}));
            ASSERT_TRUE(read.Found && read.Data->Attributes);
            EXPECT_EQ((*read.Data->Attributes)[1].Value, c.Energy);
            EXPECT_TRUE(program.Program.Log.Lines(Platform::Log::LogType::Error).empty());
            continue;
        }
        EXPECT_EQ(program.Stored(AdaProfile), before);
        EXPECT_EQ(program.Store->UnsavedKeys(), std::vector<std::string>{AdaProfile});
        const auto errors = program.Program.Log.Lines(Platform::Log::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].Message.find("The BaseProfileData of key student-ada_BaseProfileData is not written"),
                  std::string::npos)
            << errors[0].Message;
        EXPECT_NE(errors[0].Message.find("Attributes[1].Value"), std::string::npos) << errors[0].Message;
        // The autosave meets it again at every pass: said once.
        program.Await(program.Store->CommitAllDataAsync({}));
        EXPECT_EQ(program.Program.Log.Lines(Platform::Log::LogType::Error).size(), 1u);
    }
}

// What a program that ended now would lose: the records changed since storage took or
// gave them, those whose write failed or is still out, not those read and left alone.
TEST(UserProfileManager, UnsavedKeysAreTheRecordsStorageDoesNotHoldAsTheyAre) {
    StoreProgram program;
    using Keys = std::vector<std::string>;
    auto profile = Profile({"hat"});
    ASSERT_TRUE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    program.Store_("student-ada_ChatUserProfileData", StoredFormOf(Platform::Json::Document::parse(R"({})")));
    ASSERT_TRUE(program.Await(program.Store->TryGetDataAsync<ChatUserProfileData>({})).Found);
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{});

    profile->Inventory.push_back("boots");  // in place: only the next write carries it
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{AdaProfile});
    program.Cloud->HoldSaves = true;
    auto held = program.Store->TrySetDataAsync(profile, true, {});
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{AdaProfile}) << "a write still out";
    program.Cloud->ReleaseHeld();
    EXPECT_TRUE(program.Await(std::move(held)));
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{});

    program.Cloud->HoldSaves = false;
    program.Cloud->SaveFailure = Failure(ServicesErrorReason::ServiceUnavailable);
    profile->Inventory.push_back("cape");
    EXPECT_FALSE(program.Await(program.Store->TrySetDataAsync(profile, true, {})));
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{AdaProfile});
}

}  // namespace
}  // namespace Game::Profile::Testing

namespace Game::Profile::Testing {
namespace {

// A clear of storage (a deleted account's) wins over the writes around it: one in flight
// lands first and is deleted with the rest, one asked for while the delete runs is not
// written, and the sign-out's write-all that follows finds nothing to bring back.
TEST(UserProfileManager, AClearOfStorageWinsOverAWriteInFlight) {
    StoreProgram program;
    program.Cloud->HoldSaves = true;
    auto profile = Profile({"hat"});
    auto write = program.Store->TrySetDataAsync(profile, true, {});
    ASSERT_EQ(program.Cloud->Held.size(), 1u);
    auto clear = program.Store->ClearDataAsync(true, {});
    profile->Inventory.push_back("boots");
    auto during = program.Store->TrySetDataAsync(profile, true, {});
    EXPECT_EQ(program.Cloud->Held.size(), 1u) << "no write begins while the clear waits";
    program.Cloud->HoldSaves = false;
    program.Cloud->ReleaseHeld();
    program.Await(std::move(write));
    program.Await(std::move(clear));
    (void)program.Await(std::move(during));
    EXPECT_EQ(program.Stored(AdaProfile), std::nullopt) << "the landed write was deleted with the rest";
    EXPECT_TRUE(program.Await(program.Store->CommitAndReleaseStudentAsync({})));
    EXPECT_EQ(program.Stored(AdaProfile), std::nullopt);
    EXPECT_TRUE(program.Store->UnsavedKeys().empty());
}

}  // namespace
}  // namespace Game::Profile::Testing
