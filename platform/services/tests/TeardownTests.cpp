#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"

namespace Platform::Services::Testing {
namespace {

// The backend goes while another process holds the database's write lock: the sign-in
// of a new player is in the busy wait on the worker, a sync and a save are queued behind
// it. Their outcomes reach the frame loop after the backend is gone; each ends failed
// (none passes for done) and none touches the backend's state.
TEST(TeardownTest, CallsInFlightWhenTheBackendGoesEndFailedAndTouchNothing) {
    ServicesHarness harness;
    auto options = harness.Options();
    options.BusyTimeoutMilliseconds = 100;
    auto services = harness.Make(options);
    harness.Start(*services, "ada");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(services->DatabasePath("local").c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Async::Task<void> signIn = services->SignInWithOpenIdConnectAsync(ProviderName, MintIdToken("grace"), {true}, {});
    // The token check answers within a few frames; then the player's record waits for the lock.
    harness.Loop.Steps(5, 0.0);
    Async::Task<void> sync = services->SyncConfigurationAsync({});
    Async::Task<void> save = services->SaveAsync({{"profile", "lost"}}, {});
    ASSERT_FALSE(signIn.IsCompleted());
    services.reset();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

    ASSERT_TRUE(
        harness.Loop.PumpUntil([&] { return signIn.IsCompleted() && sync.IsCompleted() && save.IsCompleted(); }, 0.0));
    EXPECT_FALSE(signIn.IsCompletedSuccessfully());
    EXPECT_FALSE(sync.IsCompletedSuccessfully());
    EXPECT_FALSE(save.IsCompletedSuccessfully());
}

// Another process holds the write lock far longer than any test, and the busy wait is
// as long: the backend still goes at once, its save in the wait ending failed, and what
// it was writing never lands. Should the teardown wait, a helper gives the lock up after
// a guard, so that the test fails instead of hanging.
TEST(TeardownTest, TheBackendGoesAtOnceThoughAnotherProcessHoldsTheLockForLonger) {
    constexpr auto Guard = std::chrono::seconds(60);
    ServicesHarness harness;
    auto options = harness.Options();
    options.BusyTimeoutMilliseconds = 10 * 60 * 1000;
    auto services = harness.Make(options);
    harness.Start(*services, "ada");
    harness.Await(services->SaveAsync({{"profile", "kept"}}, {}));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(services->DatabasePath("local").c_str(), &other), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(other, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Async::Task<void> save = services->SaveAsync({{"profile", "lost"}}, {});

    std::mutex mutex;
    std::condition_variable gone;
    bool backendGone = false;
    bool guardPassed = false;
    std::thread helper([&] {
        std::unique_lock lock(mutex);
        if (gone.wait_for(lock, Guard, [&] { return backendGone; })) return;
        guardPassed = true;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    services.reset();
    {
        std::lock_guard lock(mutex);
        backendGone = true;
    }
    gone.notify_all();
    helper.join();
    EXPECT_FALSE(guardPassed) << "the backend waited for the lock";
    if (!guardPassed) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);

    ASSERT_TRUE(harness.Loop.PumpUntil([&] { return save.IsCompleted(); }, 0.0));
    EXPECT_FALSE(save.IsCompletedSuccessfully());
    auto again = harness.Make(options);
    harness.Start(*again, "ada");
    EXPECT_EQ(harness.Await(again->LoadAsync({"profile"}, {})).at("profile"), "kept");
}

}  // namespace
}  // namespace Platform::Services::Testing
