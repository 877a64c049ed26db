#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Services/ServicesException.h"
#include "game/profile/Store/ProfileRecordCodec.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/tests/Store/StoreProgram.h"

namespace Game::Profile::Testing {
namespace {

using Keys = std::vector<std::string>;
using Platform::Log::LogType;
using Platform::Services::ServicesErrorReason;

const Keys Names{"first", "second", "third"};
const Keys FullKeys{"student-ada_first", "student-ada_second", "student-ada_third"};

// The three records, each written once with its name as its inventory.
struct ThreeRecords {
    explicit ThreeRecords(StoreProgram& program) {
        for (const std::string& name : Names) {
            auto record = std::make_shared<BaseProfileData>();
            record->Inventory = {name};
            if (!program.Await(program.Store->TrySetDataGenericAsync(name, record, true, {}))) {
                throw std::runtime_error("the setup's write failed");
            }
            Records.push_back(record);
        }
        program.Cloud->Saves.clear();
        program.Cloud->SaveCalls.clear();
    }
    // Changed in place, as a caller of the cache does: only the next write carries it.
    void Change(const std::string& item) {
        for (auto& record : Records) record->Inventory.push_back(item);
    }
    std::vector<std::shared_ptr<BaseProfileData>> Records;
};

std::vector<std::string> StoredInventory(StoreProgram& program, const std::string& fullKey) {
    const auto text = program.Stored(fullKey);
    if (!text) return {"<absent>"};
    const auto decoded = ProfileRecordCodec::Decode(UserProfileDataType::Of<BaseProfileData>(), *text);
    if (decoded.Result != ProfileRecordCodec::Outcome::Decoded) return {"<undecodable>"};
    return static_cast<const BaseProfileData&>(*decoded.Record).Inventory;
}

// A write-all sends every record in one call, each key once and in order, and leaves each
// key as its own write would: stored, no longer unsaved, its time and text marked (a
// non-forced set right after is throttled, an unchanged one skipped).
TEST(UserProfileManagerWriteAll, EveryRecordGoesInOneCallAndEachKeyIsMarkedAsItsOwnWriteWould) {
    StoreProgram program;
    ThreeRecords records(program);
    records.Change("hat");
    EXPECT_EQ(program.Store->UnsavedKeys(), FullKeys);

    program.Await(program.Store->CommitAllDataAsync({}));
    EXPECT_EQ(program.Cloud->SaveCalls, std::vector<Keys>{FullKeys});
    for (std::size_t index = 0; index < Names.size(); ++index) {
        EXPECT_EQ(StoredInventory(program, FullKeys[index]), (Keys{Names[index], "hat"}));
    }
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{});

    // Marked: an unchanged set skips, a changed one within the interval waits for it.
    EXPECT_TRUE(program.Await(program.Store->TrySetDataGenericAsync(Names[0], records.Records[0], false, {})));
    records.Records[1]->Inventory.push_back("boots");
    EXPECT_TRUE(program.Await(program.Store->TrySetDataGenericAsync(Names[1], records.Records[1], false, {})));
    EXPECT_EQ(program.Cloud->SaveCalls.size(), 1u);
    EXPECT_TRUE(program.Await(program.Store->CommitAndReleaseStudentAsync({}))) << "every record stored";
}

// A batch that fails stores none of its records: every key is unsaved, its marks are
// removed (the next non-forced set goes out at once) and the failure is one log line
// naming the keys; a cancellation the caller asked for is silent.
TEST(UserProfileManagerWriteAll, AFailedBatchLeavesEveryRecordUnsaved) {
    struct Case {
        const char* Name;
        std::function<void(StoreProgram&)> Fault;
        bool Cancelled;
        bool Logged;
    };
    const std::vector<Case> cases{
        {"service unavailable",
         [](StoreProgram& p) { p.Cloud->SaveFailure = Failure(ServicesErrorReason::ServiceUnavailable); }, false, true},
        {"no connection",
         [](StoreProgram& p) { p.Cloud->SaveFailure = Failure(ServicesErrorReason::NoInternetConnection); }, false,
         true},
        {"HTTP 503",
         [](StoreProgram& p) {
             p.Cloud->SaveFailure =
                 std::make_exception_ptr(Platform::Services::ServicesHttpException(503, "unavailable"));
         },
         false, true},
        {"cancelled", [](StoreProgram&) {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoreProgram program;
        ThreeRecords records(program);
        records.Change("hat");
        c.Fault(program);
        Platform::Async::CancellationTokenSource cancel;
        if (c.Cancelled) cancel.Cancel();

        program.Await(program.Store->CommitAllDataAsync(cancel.Token()));
        EXPECT_EQ(program.Store->UnsavedKeys(), FullKeys);
        for (std::size_t index = 0; index < Names.size(); ++index) {
            EXPECT_EQ(StoredInventory(program, FullKeys[index]), Keys{Names[index]});
        }
        const bool logged =
            program.Program.Log.Contains(LogType::Error, "[UserProfileManager.CommitAllData] The write of 3 records") &&
            program.Program.Log.Contains(LogType::Error, "student-ada_first, student-ada_second, student-ada_third");
        EXPECT_EQ(logged, c.Logged);

        program.Cloud->SaveFailure = nullptr;
        program.Cloud->SaveCalls.clear();
        EXPECT_TRUE(program.Await(program.Store->TrySetDataGenericAsync(Names[2], records.Records[2], false, {})));
        EXPECT_EQ(program.Cloud->SaveCalls, std::vector<Keys>{{FullKeys[2]}}) << "neither throttled nor unchanged";
        EXPECT_EQ(StoredInventory(program, FullKeys[2]), (Keys{Names[2], "hat"}));
    }
}

// A batch that takes longer than the time limit fails as a whole; its late end changes
// nothing, and the next pass writes every record again.
TEST(UserProfileManagerWriteAll, AHungBatchTimesOutAndTheNextPassWritesAgain) {
    StoreProgram program;
    ThreeRecords records(program);
    records.Change("hat");
    program.Cloud->HoldSaves = true;
    program.StepUntilDone(program.Store->CommitAllDataAsync({}), 20, 1.0);
    EXPECT_EQ(program.Store->UnsavedKeys(), FullKeys);
    EXPECT_TRUE(program.Program.Log.Contains(LogType::Error, "took longer than"));

    program.Cloud->HoldSaves = false;
    program.Cloud->ReleaseHeld();
    records.Change("cape");
    program.Await(program.Store->CommitAllDataAsync({}));
    EXPECT_EQ(program.Cloud->SaveCalls, (std::vector<Keys>{FullKeys, FullKeys}));
    EXPECT_EQ(StoredInventory(program, FullKeys[1]), (Keys{Names[1], "hat", "cape"}));
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{});
}

// A record whose own write is still out is not sent twice at once: the others go in one
// call, and it follows once its write has ended, with what changed meanwhile.
TEST(UserProfileManagerWriteAll, ARecordInFlightFollowsItsOwnWriteAndTheRestGoTogether) {
    StoreProgram program;
    ThreeRecords records(program);
    program.Cloud->HoldSaves = true;
    records.Records[0]->Inventory.push_back("hat");
    auto own = program.Store->TrySetDataGenericAsync(Names[0], records.Records[0], true, {});
    records.Change("cape");
    auto all = program.Store->CommitAllDataAsync({});
    EXPECT_EQ(program.Cloud->SaveCalls, (std::vector<Keys>{{FullKeys[0]}, {FullKeys[1], FullKeys[2]}}));
    program.Cloud->HoldSaves = false;
    program.Cloud->ReleaseHeld();
    EXPECT_TRUE(program.Await(std::move(own)));
    program.Await(std::move(all));
    EXPECT_EQ(program.Cloud->SaveCalls, (std::vector<Keys>{{FullKeys[0]}, {FullKeys[1], FullKeys[2]}, {FullKeys[0]}}));
    EXPECT_EQ(StoredInventory(program, FullKeys[0]), (Keys{Names[0], "hat", "cape"}));
    EXPECT_EQ(program.Store->UnsavedKeys(), Keys{});
}

// Text that no compressor shrinks, so a record of it is larger than the value limit.
std::vector<std::string> Incompressible(std::size_t items) {
    std::mt19937 random(7);
    std::vector<std::string> inventory;
    for (std::size_t item = 0; item < items; ++item) inventory.push_back(std::to_string(random()));
    return inventory;
}

// A batch the cloud save refuses for what it carries (a request or a value too large)
// goes out one record at a time: every record it can hold is stored, only the one at
// fault stays unsaved, and the refusal is a warning rather than a lost write.
TEST(UserProfileManagerWriteAll, ABatchRefusedAsAWholeIsWrittenOneRecordAtATime) {
    struct Case {
        const char* Name;
        std::exception_ptr BatchFailure;
        bool OneTooLarge;
        Keys Unsaved;
    };
    const std::vector<Case> cases{
        {"a request larger than the service takes", Failure(ServicesErrorReason::TooLarge), false, {}},
        {"HTTP 413", std::make_exception_ptr(Platform::Services::ServicesHttpException(413, "too large")), false, {}},
        {"more keys than the player may hold", Failure(ServicesErrorReason::KeyLimitExceeded), false, {}},
        {"one value over the limit", nullptr, true, {FullKeys[1]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Game::GameServices::Testing::ProgramSetup setup;
        setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) { options.MaxValueBytes = 2048; };
        StoreProgram program(nullptr, setup);
        ThreeRecords records(program);
        records.Change("hat");
        if (c.OneTooLarge) records.Records[1]->Inventory = Incompressible(1000);
        program.Cloud->BatchFailure = c.BatchFailure;

        program.Await(program.Store->CommitAllDataAsync({}));
        EXPECT_EQ(program.Cloud->SaveCalls, (std::vector<Keys>{FullKeys, {FullKeys[0]}, {FullKeys[1]}, {FullKeys[2]}}));
        EXPECT_EQ(program.Store->UnsavedKeys(), c.Unsaved);
        EXPECT_EQ(StoredInventory(program, FullKeys[0]), (Keys{Names[0], "hat"}));
        EXPECT_EQ(StoredInventory(program, FullKeys[2]), (Keys{Names[2], "hat"}));
        EXPECT_TRUE(program.Program.Log.Contains(LogType::Warning, "refused the write of 3 records as a whole"));
        EXPECT_FALSE(program.Program.Log.Contains(LogType::Error, "The write of 3 records"));
    }
}

}  // namespace
}  // namespace Game::Profile::Testing
