/*
 * Runs the remote config service inside a whole test program whose embedded backend reads a JSON
 * fixture written by the test. SetupWith puts the environment, the version and the fixture in
 * place, the program resolves the service, and each fetch is awaited through the program and
 * judged by its result. The tests cover how a key is chosen, that a fetch waits for the start,
 * which payload types may be read, and how a failed start or a cancellation comes back.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Json/Json.h"
#include "game/gameservices/api/RemoteConfig/IRemoteConfigService.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"
#include "game/startup/api/GameLoad/IGameServices.h"

namespace Game::GameServices::Testing {

// A payload with a record held through its base, as the live events' schedules are.
struct ScheduleBase {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast to CronSchedule in
    // OnlyRegisteredTypesAreRead depends on.
    virtual ~ScheduleBase() = default;
    int Level = 0;
};
struct CronSchedule final : ScheduleBase {
    std::string Cron;
};
// The derived record lists "level" again through its own type, so its member list is complete
// without the base's list.
KORVO_JSON_MEMBERS(ScheduleBase, Platform::Json::Member("level", &ScheduleBase::Level))
KORVO_JSON_MEMBERS(CronSchedule, Platform::Json::Member("level", &CronSchedule::Level),
                   Platform::Json::Member("cron", &CronSchedule::Cron))
const Platform::Json::TypeRegistry<ScheduleBase>& KorvoTypeRegistry(const ScheduleBase*) {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The name given to Add is the exact "$type" text a payload must carry; the "good"
    // payload below uses it.
    static const auto registry =
        Platform::Json::TypeRegistry<ScheduleBase>("ScheduleBase").Add<CronSchedule>("Game.CronSchedule, Game");
    return registry;
}
struct SchedulePayload {
    std::vector<std::shared_ptr<ScheduleBase>> Schedules;
};
KORVO_JSON_MEMBERS(SchedulePayload, Platform::Json::Member("schedules", &SchedulePayload::Schedules))

namespace {

// Splices the argument in as raw JSON, so it must be a complete JSON value: "{}" gives
// {"RemoteConfig": {}, "Economy": ...}.
std::string FixtureWith(const std::string& remoteConfig) {
    return R"({"RemoteConfig": )" + remoteConfig + R"(, "Economy": {"Currencies": [{"Id": "COINS"}]}})";
}

ProgramSetup SetupWith(const std::string& environment, const std::string& version, const std::string& remoteConfig) {
    ProgramSetup setup;
    setup.EnvironmentFile = R"({"Environment": ")" + environment + R"("})";
    setup.AppVersion = version;
    // The fixture's place depends on the data folder, which is known only when the options arrive,
    // so the file is written inside the callback. The text is captured by value because the
    // callback runs after this function's reference parameter may be gone. The fixture lands
    // beside the data folder, not in it.
    setup.Services = [remoteConfig](Platform::Services::EmbeddedServicesOptions& options) {
        options.FixturePath = options.DataFolder.parent_path() / "fixture.json";
        WriteFile(options.FixturePath, FixtureWith(remoteConfig));
    };
    return setup;
}

// The key rule by environment, version and the value's kind.
TEST(RemoteConfigServiceTest, VersionBoundKeysCarryTheVersionInProductionOnly) {
    struct Case {
        const char* Environment;
        const char* Version;
        bool VersionBound;
        const char* Key;
    };
    // The suffix is the version without its dots: 1.2.3 gives _123 and 2.10.0 gives _2100. The
    // second row shows that the environment's letter case does not matter; the last two show that
    // both production and a version-bound value are needed.
    const Case cases[] = {
        {"production", "1.2.3", true, "world_events_123"},
        {"Production", "2.10.0", true, "world_events_2100"},
        {"staging", "2.10.0", true, "world_events"},
        {"production", "1.2.3", false, "world_events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Environment) + " " + c.Version);
        // A new program for each row, because the environment and version are part of its setup
        // and the check before the start needs one that has not started.
        GameServicesProgram program(SetupWith(c.Environment, c.Version, "{}"));
        auto service = program.Resolve<IRemoteConfigService>();
        // Before the start even a version-bound production key comes back plain, so a key worked
        // out too early would name the wrong entry.
        EXPECT_EQ(service->GetFinalKey("world_events", c.VersionBound), "world_events") << "before the start";
        ASSERT_TRUE(program.Await(program.Resolve<Game::Startup::IGameServices>()->InitializeAsync()).Success());
        EXPECT_EQ(service->GetFinalKey("world_events", c.VersionBound), c.Key);
    }
}

// A fetch made before the start has completed still reads the production key; a missing
// suffixed key is a failure, never a fallback to the plain one.
TEST(RemoteConfigServiceTest, TheKeyIsWorkedOutAfterTheStart) {
    // Version 1.0.0 makes the suffix _100. Both forms of world_events exist with different
    // contents, so a read of the wrong one shows in the data.
    GameServicesProgram program(
        SetupWith("production", "1.0.0",
                  R"({"world_events": ["plain"], "world_events_100": ["versioned"], "offer_board_offers": []})"));
    auto service = program.Resolve<IRemoteConfigService>();
    // The test never calls InitializeAsync itself; the fetch is made first and has to yield the
    // versioned entry all the same.
    auto early = service->FetchRemoteConfigAsync<std::vector<std::string>>("world_events", true, {});
    const auto events = program.Await(std::move(early));
    ASSERT_TRUE(events.Success()) << events.Error().value_or("");
    EXPECT_EQ(events.Data(), std::vector<std::string>{"versioned"});

    // The plain key exists in the fixture, so this failure proves that the lookup stops at
    // offer_board_offers_100.
    const auto missing =
        program.Await(service->FetchRemoteConfigAsync<std::vector<std::string>>("offer_board_offers", true, {}));
    EXPECT_FALSE(missing.Success());
    EXPECT_EQ(missing.Error(), "Key offer_board_offers_100 not found in remote config.");
    // Same key, not version-bound: it is found, and its empty array counts as a success.
    const auto plain =
        program.Await(service->FetchRemoteConfigAsync<std::vector<std::string>>("offer_board_offers", false, {}));
    EXPECT_TRUE(plain.Success());
}

// The payload names its records' types only from the fixed registry: a "$type" outside
// it, or a value of the wrong shape, is a failure that is reported.
TEST(RemoteConfigServiceTest, OnlyRegisteredTypesAreRead) {
    // Staging keeps the keys plain although the fetches below pass true, so the fixture needs no
    // suffixes.
    GameServicesProgram program(SetupWith("staging", "1.0.0", R"({
        "good": {"schedules": [{"$type": "Game.CronSchedule, Game", "level": 2, "cron": "0 * * * *"}]},
        "foreign": {"schedules": [{"$type": "System.Diagnostics.Process, System", "level": 2}]},
        "shape": {"schedules": 7}})"));
    auto service = program.Resolve<IRemoteConfigService>();
    const auto good = program.Await(service->FetchRemoteConfigAsync<SchedulePayload>("good", true, {}));
    ASSERT_TRUE(good.Success()) << good.Error().value_or("");
    ASSERT_EQ(good.Data().Schedules.size(), 1u);
    // The element is held as its base; the cast shows that the "$type" chose the derived record
    // and that its own member was filled.
    const auto* cron = dynamic_cast<const CronSchedule*>(good.Data().Schedules[0].get());
    ASSERT_NE(cron, nullptr);
    EXPECT_EQ(cron->Cron, "0 * * * *");

    for (const char* key : {"foreign", "shape"}) {
        SCOPED_TRACE(key);
        // Cleared for each key so that the count of one belongs to this refusal alone.
        program.Log.Clear();
        const auto refused = program.Await(service->FetchRemoteConfigAsync<SchedulePayload>(key, true, {}));
        EXPECT_FALSE(refused.Success());
        EXPECT_EQ(program.Log.Exceptions().size(), 1u);
    }
}

// The fixture path names no file, so the start fails and the fetch returns that failure, with the
// path in its text, instead of throwing.
TEST(RemoteConfigServiceTest, AFailedStartOrACancellationIsTheResult) {
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        options.FixturePath = "/nonexistent.json";
    };
    GameServicesProgram program(setup);
    auto service = program.Resolve<IRemoteConfigService>();
    const auto failed = program.Await(service->FetchRemoteConfigAsync<std::vector<int>>("world_events", true, {}));
    EXPECT_FALSE(failed.Success());
    EXPECT_NE(failed.Error()->find("/nonexistent.json"), std::string::npos);

    Platform::Async::CancellationTokenSource cancel;
    // The token is cancelled before the task is awaited. The result must say cancelled, even
    // though this program's start has already failed.
    auto waiting = service->FetchRemoteConfigAsync<std::vector<int>>("world_events", true, cancel.Token());
    cancel.Cancel();
    const auto cancelled = program.Await(std::move(waiting));
    EXPECT_TRUE(cancelled.Cancelled());
}

}  // namespace
}  // namespace Game::GameServices::Testing
