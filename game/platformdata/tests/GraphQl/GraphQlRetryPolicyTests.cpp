/*
 * Exercises GraphQlRetryPolicy with plain values, so no transfer takes place. The static
 * IsTransient check decides from a status and an error text alone. The pauses come from a policy
 * built from a DatabaseConfig, so each test fills the config first and then constructs the policy.
 * The last test records the log, because a setting out of range is reported there and replaced
 * instead of failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/platformdata/api/DatabaseConfig.h"
#include "game/platformdata/api/GraphQl/GraphQlRetryPolicy.h"

namespace Game::PlatformData {
namespace {

TEST(GraphQlRetryPolicy, OnlyFailedTransfersServerFailuresAndAskedForRetriesAreTransient) {
    struct Case {
        long Status;
        const char* TransportError;
        bool Transient;
    };
    // An error text decides before the status does: 200 with a stalled transfer is transient,
    // while 0 without a text is not. The rows 499, 500, 599 and 600 pin both ends of the server
    // failure range.
    const Case cases[] = {
        {0, "Connection refused", true},
        {200, "The transfer stalled", true},
        {500, "", true},
        {503, "", true},
        {599, "", true},
        {408, "", true},
        {429, "", true},
        {0, "", false},
        {200, "", false},
        {204, "", false},
        {307, "", false},
        {400, "", false},
        {401, "", false},
        {404, "", false},
        {499, "", false},
        {600, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphQlRetryPolicy::IsTransient(c.Status, c.TransportError), c.Transient)
            << c.Status << " " << c.TransportError;
    }
}

TEST(GraphQlRetryPolicy, PausesGrowByTheFactorUpToTheMaximum) {
    DatabaseConfig config;
    config.RetryInitialDelaySeconds = 0.5;
    config.RetryDelayFactor = 3;
    config.RetryMaxDelaySeconds = 10;
    const GraphQlRetryPolicy policy(config);
    EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(0), 0.5);
    EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(1), 1.5);
    EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(2), 4.5);
    // 0.5 * 3 * 3 * 3 would be 13.5, so this is the first pause that the maximum cuts.
    EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(3), 10);
    // The largest retry count the setting allows stays at the maximum.
    EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(std::numeric_limits<std::uint32_t>::max() - 1), 10);
}

TEST(GraphQlRetryPolicy, SettingsOutOfRangeAreLoggedAndTakenAsTheNearestSoundValue) {
    struct Case {
        const char* Name;
        double Initial, Factor, Max;
        double First, Third;  // the pauses before retries 0 and 2
    };
    const double nan = std::nan("");
    // A factor of 0.5 is taken as 1, so the third pause stays 1 instead of shrinking to 0.25. A
    // maximum of -3 is taken as 0, which cuts every pause to 0.
    const Case cases[] = {
        {"negative initial delay", -1, 2, 8, 0, 0}, {"initial delay that is no number", nan, 2, 8, 0, 0},
        {"factor below one", 1, 0.5, 8, 1, 1},      {"factor that is no number", 1, nan, 8, 1, 1},
        {"negative maximum", 1, 2, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Must exist before the policy is built so that a line logged by the constructor is
        // caught. A new recorder for each case starts the count at zero.
        Platform::Testing::ScopedRecordingLogHandler log;
        DatabaseConfig config;
        config.RetryInitialDelaySeconds = c.Initial;
        config.RetryDelayFactor = c.Factor;
        config.RetryMaxDelaySeconds = c.Max;
        const GraphQlRetryPolicy policy(config);
        EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(0), c.First);
        EXPECT_DOUBLE_EQ(policy.DelayBeforeRetry(2), c.Third);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

}  // namespace
}  // namespace Game::PlatformData
