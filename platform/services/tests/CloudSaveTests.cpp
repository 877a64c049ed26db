/*
 * Exercises the cloud-save calls of the services against a real database file: persistence,
 * deletion, limits, write order, cancellation, locking and the sign-in requirement. Each test
 * makes its own harness, creates services from it, normally signs in as "ada" through Start, and
 * then reads outcomes with Await for success or FailureOf for the error reason. Two tests also
 * open the same file with plain SQLite calls, playing another writer that holds the lock.
 */
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/CancellationToken.h"
#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

using Values = std::map<std::string, std::string>;

TEST(CloudSaveTest, ARecordSurvivesARestartOverTheSameDatabase) {
    // The harness outlives both services objects. The first is destroyed at the end of the inner
    // block, so what the second one loads can only come from stored data.
    ServicesHarness harness;
    {
        auto services = harness.Make();
        harness.Start(*services, "ada");
        harness.Await(services->SaveAsync({{"student-ada_Profile", "first"}, {"student-ada_Quests", "q"}}, {}));
        harness.Await(services->SaveAsync({{"student-ada_Profile", "second"}}, {}));
    }
    auto services = harness.Make();
    harness.Start(*services, "ada");
    // A save merges by key: the second save replaced the profile and left the quests alone. The
    // key "never" was not saved, and it is simply absent from the result rather than an error.
    EXPECT_EQ(harness.Await(services->LoadAsync({"student-ada_Profile", "student-ada_Quests", "never"}, {})),
              (Values{{"student-ada_Profile", "second"}, {"student-ada_Quests", "q"}}));
    EXPECT_EQ(harness.Await(services->ListAllKeysAsync({})),
              (std::vector<std::string>{"student-ada_Profile", "student-ada_Quests"}));

    // Another player of the same data sees none of it.
    harness.Await(services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("ben"), {true}, {}));
    // The same key that ada saved is asked for, and the answer is an empty map, not a failure.
    EXPECT_TRUE(harness.Await(services->LoadAsync({"student-ada_Profile"}, {})).empty());
}

TEST(CloudSaveTest, DeletesAndTheirNotFound) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    harness.Await(services->SaveAsync({{"a", "1"}, {"b", "2"}, {"c", "3"}}, {}));
    harness.Await(services->DeleteAsync("a", {}));
    // Deleting a key that is already gone is reported, so a caller that wants a repeatable delete
    // must accept NotFound.
    EXPECT_EQ(harness.FailureOf(services->DeleteAsync("a", {})), ServicesErrorReason::NotFound);
    EXPECT_EQ(harness.Await(services->ListAllKeysAsync({})), (std::vector<std::string>{"b", "c"}));
    harness.Await(services->DeleteAllAsync({}));
    EXPECT_TRUE(harness.Await(services->ListAllKeysAsync({})).empty());
}

// The limits of the hosted service: a refused call writes nothing, not even its valid keys.
TEST(CloudSaveTest, KeysValuesAndCountsOutsideTheLimitsAreRefusedWhole) {
    ServicesHarness harness;
    auto options = harness.Options();
    // Small limits keep the cases short: a value of 17 bytes is already too large, and a fourth
    // key is one too many.
    options.MaxValueBytes = 16;
    options.MaxKeysPerPlayer = 3;
    auto services = harness.Make(options);
    harness.Start(*services, "ada");
    struct Case {
        const char* Name;
        Values Save;
        ServicesErrorReason Reason;
    };
    // Each case breaks one rule and carries the valid key "ok" along, so an empty key list
    // afterwards proves that the valid part was not written either. The 256-character key is
    // refused for its length alone, its characters being plain letters.
    const Case cases[] = {
        {"empty key", {{"ok", "1"}, {"", "x"}}, ServicesErrorReason::InvalidArgument},
        {"path in a key", {{"ok", "1"}, {"../x", "x"}}, ServicesErrorReason::InvalidArgument},
        {"blank in a key", {{"ok", "1"}, {"a b", "x"}}, ServicesErrorReason::InvalidArgument},
        {"key too long", {{"ok", "1"}, {std::string(256, 'k'), "x"}}, ServicesErrorReason::InvalidArgument},
        {"value too large", {{"ok", "1"}, {"big", std::string(17, 'v')}}, ServicesErrorReason::TooLarge},
        {"one key too many",
         {{"ok", "1"}, {"k1", "1"}, {"k2", "2"}, {"k3", "3"}},
         ServicesErrorReason::KeyLimitExceeded},
    };
    // Every case must leave the player without keys, which also means that the next one starts
    // from an empty record and its count is not affected by earlier cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(harness.FailureOf(services->SaveAsync(c.Save, {})), c.Reason);
        EXPECT_TRUE(harness.Await(services->ListAllKeysAsync({})).empty());
    }
    // Exactly at the limits, and accepted: three keys where three are allowed, and a value of 16
    // bytes. This fills the record, so the rewrite that follows would fail if it were counted as a
    // fourth key.
    harness.Await(services->SaveAsync({{"k1", "1"}, {"k2", "2"}, {"k3", std::string(16, 'v')}}, {}));
    // Rewriting existing keys adds none.
    harness.Await(services->SaveAsync({{"k1", "one"}}, {}));
}

// Writes go out one at a time in call order: an older save never lands after a newer one.
TEST(CloudSaveTest, WritesOfOneKeyLandInCallOrder) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    std::vector<Async::Task<void>> saves;
    // All fifty saves are issued before the first is awaited, so their order is up to the services
    // and not to the test's waiting.
    for (int i = 0; i < 50; ++i) saves.push_back(services->SaveAsync({{"profile", std::to_string(i)}}, {}));
    for (auto& save : saves) harness.Await(std::move(save));
    // The last value issued, as i runs from 0 to 49; any other value would mean that an older save
    // landed later.
    EXPECT_EQ(harness.Await(services->LoadAsync({"profile"}, {})).at("profile"), "49");
}

// A cancelled token ends the wait; a call not yet begun is then not made. Another
// connection holds the write lock meanwhile, so the first save is still waiting for it
// when the second is cancelled.
TEST(CloudSaveTest, ACallCancelledBeforeItsTurnIsNotMade) {
    ServicesHarness harness;
    auto services = harness.Make();
    harness.Start(*services, "ada");
    sqlite3* other = nullptr;
    // Opened after Start has finished, so signing in does not meet the lock; only the saves do.
    // "local" is the environment whose database file is meant.
    ASSERT_EQ(sqlite3_open(services->DatabasePath("local").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    Async::CancellationTokenSource cancel;
    auto first = services->SaveAsync({{"profile", "kept"}}, {});
    auto second = services->SaveAsync({{"profile", "cancelled"}}, cancel.Token());
    cancel.Cancel();
    // Checked while the lock is still held: the cancelled task ends at once and does not wait for
    // the save ahead of it.
    EXPECT_TRUE(second.IsCanceled());
    // The lock has to go before the first save is awaited, since that save cannot be written while
    // another connection holds it.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    harness.Await(std::move(first));
    // Gives the second save time to run if it had been left in line after all; the load would then
    // find "cancelled" instead of "kept".
    harness.Loop.Steps(3);
    EXPECT_EQ(harness.Await(services->LoadAsync({"profile"}, {})).at("profile"), "kept");
}

// Another process holding the write lock past the busy wait: the save fails with
// ServiceUnavailable instead of passing for done.
TEST(CloudSaveTest, AWriteBlockedByAnotherProcessFails) {
    ServicesHarness harness;
    auto options = harness.Options();
    // The lock below is held for the whole attempt, so the save has to wait out this time in full;
    // a short one keeps the test quick.
    options.BusyTimeoutMilliseconds = 50;
    auto services = harness.Make(options);
    harness.Start(*services, "ada");
    // Written before the lock is taken, to give the last check a value that the failed save must
    // not have changed.
    harness.Await(services->SaveAsync({{"profile", "before"}}, {}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(services->DatabasePath("local").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // FailureOf returns before the rollback below is reached, so the lock cannot be released
    // midway and let the save through.
    EXPECT_EQ(harness.FailureOf(services->SaveAsync({{"profile", "blocked"}}, {})),
              ServicesErrorReason::ServiceUnavailable);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Shows two things: the failed save left the old value in place, and the services still answer
    // after the failure.
    EXPECT_EQ(harness.Await(services->LoadAsync({"profile"}, {})).at("profile"), "before");
}

// Walks through the states before sign-in: freshly made services answer NotInitialized, and
// initialized ones NotSignedIn. The second state is tried with each of the five calls, because
// each has to refuse on its own.
TEST(CloudSaveTest, EveryCallNeedsASignedInPlayer) {
    ServicesHarness harness;
    auto services = harness.Make();
    EXPECT_EQ(harness.FailureOf(services->SaveAsync({{"k", "v"}}, {})), ServicesErrorReason::NotInitialized);
    harness.Await(services->InitializeAsync({"local", "MainPlayer"}, {}));
    EXPECT_EQ(harness.FailureOf(services->SaveAsync({{"k", "v"}}, {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(harness.FailureOf(services->LoadAsync({"k"}, {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(harness.FailureOf(services->DeleteAsync("k", {})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(harness.FailureOf(services->ListAllKeysAsync({})), ServicesErrorReason::NotSignedIn);
    EXPECT_EQ(harness.FailureOf(services->DeleteAllAsync({})), ServicesErrorReason::NotSignedIn);
}

}  // namespace
}  // namespace Platform::Services::Testing
