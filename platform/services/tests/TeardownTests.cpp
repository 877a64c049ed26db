#include <sqlite3.h>

#include <memory>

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

}  // namespace
}  // namespace Platform::Services::Testing
