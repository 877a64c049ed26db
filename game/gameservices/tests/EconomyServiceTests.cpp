/*
 * Checks the currency service at two levels. The first tests run it inside a full program over the
 * embedded backend, where limits, refusals and changes made by a second backend object are real.
 * The later ones build a small container around a fake economy and a start that completes only
 * when the test says so, which lets them fix the order of cancel, failure, session change and late
 * answer. Game-load states published on the bus open and close a session, and the service's
 * balance cache, read without any request, shows the effect.
 */
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "Platform/Services/Testing/FakeEconomy.h"
#include "Platform/Testing/SteppedLoop.h"
#include "game/gameservices/api/Economy/GameServicesEconomyService.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Game::Startup::GameLoadStateChangeEventArgs;

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

// Gives -1 for a currency that is not in the cache. That cannot be mistaken for a balance here,
// since both currencies the tests use have a minimum of 0.
std::int64_t Cached(GameServicesEconomyService& economy, GameCurrencyType currency) {
    std::int64_t balance = -1;
    return economy.TryGetCachedBalance(currency, balance) ? balance : -1;
}

// The caller awaits the returned task, so a check that follows it runs after the publishing has
// completed.
Platform::Async::Task<void> Publish(GameServicesProgram& program,
                                    std::shared_ptr<const GameLoadStateChangeEventArgs> state) {
    return program.Resolve<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>>()->PublishAsync(
        std::move(state), {});
}

// Over the embedded backend and the fixture's currencies (COINS without a maximum,
// PET_FOOD up to 100).
TEST(GameServicesEconomyServiceTest, LimitsChangesAndSets) {
    GameServicesProgram program;
    ASSERT_TRUE(program.SignIn().Success());
    auto economy = program.Resolve<GameServicesEconomyService>();
    EXPECT_TRUE(program.Await(economy->InitializeAsync({})));
    // A currency without a maximum reports the largest 64-bit value as its upper bound, so callers
    // can compare against the pair without a special case.
    EXPECT_EQ(economy->GetBalanceLimits(GameCurrencyType::Coin), (std::pair<std::int64_t, std::int64_t>{0, Largest}));
    EXPECT_EQ(economy->GetBalanceLimits(GameCurrencyType::PetFood), (std::pair<std::int64_t, std::int64_t>{0, 100}));
    try {
        // An unknown currency throws instead of giving an empty range. The failure line is reached
        // only if the call returns, and an exception of another type is not caught here and fails
        // the test as well.
        economy->GetBalanceLimits(GameCurrencyType::Diamond);
        ADD_FAILURE() << "Diamond has limits";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Currency definition not found for Diamond");
    }
    EXPECT_TRUE(economy->IsCurrencySupported(GameCurrencyType::Coin));
    EXPECT_TRUE(economy->IsCurrencySupported(GameCurrencyType::PetFood));
    EXPECT_FALSE(economy->IsCurrencySupported(GameCurrencyType::Diamond));

    EXPECT_EQ(program.Await(economy->ChangeCurrencyInternalAsync(GameCurrencyType::Coin, 5)), 5);
    EXPECT_EQ(program.Await(economy->ChangeCurrencyInternalAsync(GameCurrencyType::Coin, -5)), 0);
    EXPECT_EQ(program.Await(economy->SetCurrencyInternalAsync(GameCurrencyType::PetFood, 7)), 7);
    // 7 + 200 = 207 lies above the maximum of 100, so the change is refused as a whole and not cut
    // down to 100.
    EXPECT_THROW(program.Await(economy->ChangeCurrencyInternalAsync(GameCurrencyType::PetFood, 200)),
                 Platform::Services::ServicesException);
    // Coins are back at 0 after +5 and -5, so one less would be -1, below the minimum.
    EXPECT_THROW(program.Await(economy->ChangeCurrencyInternalAsync(GameCurrencyType::Coin, -1)),
                 Platform::Services::ServicesException);
    // Still 7: the refused change of 200 left the stored balance alone.
    EXPECT_EQ(program.Await(economy->GetBalanceAsync(GameCurrencyType::PetFood, {})), 7);
}

// GameReady loads every balance into the cache; a later state up to PreparingLoad clears
// it; a balance changed by another backend object on the same data (another process)
// reaches the cache through the balance-updated notice, during a session only.
TEST(GameServicesEconomyServiceTest, BalancesArriveAtGameReadyAndFollowChangesElsewhere) {
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        // One second, to match the steps of 1.0 below that make a poll due.
        options.BalancePollIntervalSeconds = 1.0;
    };
    GameServicesProgram program(setup);
    ASSERT_TRUE(program.SignIn().Success());
    auto economy = program.Resolve<GameServicesEconomyService>();
    // Built from the program's own options, so it works on the same data. It is initialized and
    // signed in separately, in the same environment, before it can write a balance.
    auto elsewhere = std::make_unique<Platform::Services::EmbeddedGameServices>(
        *program.Options, program.Resolve<Platform::Http::IHttpClient>());
    program.Await(elsewhere->InitializeAsync({"local", "Server"}, {}));
    program.Await(elsewhere->SignInWithOpenIdConnectAsync("oidc-brightmantle", MintIdToken("ada"), {true}, {}));
    program.Await(elsewhere->SetBalanceAsync("COINS", 30, {}));

    program.Await(Publish(program, std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada")));
    ASSERT_TRUE(program.Engine().PumpUntil([&] { return Cached(*economy, GameCurrencyType::Coin) == 30; }, 0.0));
    // Nobody has set this balance. It is cached as 0, not missing (-1), so the load also covers
    // currencies the player has never held.
    EXPECT_EQ(Cached(*economy, GameCurrencyType::PetFood), 0);

    // The program itself does not make this change: 30 + 12 = 42 has to reach its cache by way of
    // the poll.
    program.Await(elsewhere->IncrementBalanceAsync("COINS", 12, {}));
    program.Engine().Step(1.0);
    ASSERT_TRUE(program.Engine().PumpUntil([&] { return Cached(*economy, GameCurrencyType::Coin) == 42; }, 0.0));

    program.Await(Publish(program, std::make_shared<Game::Startup::GameAuthStateEventArgs>()));
    EXPECT_EQ(Cached(*economy, GameCurrencyType::Coin), -1) << "cleared";
    // The backend now holds 43. The step makes a poll due and the 30 further frames give a late
    // notice time to arrive, so the -1 below is not just a check made too early.
    program.Await(elsewhere->IncrementBalanceAsync("COINS", 1, {}));
    program.Engine().Step(1.0);
    program.Engine().Steps(30, 0.0);
    EXPECT_EQ(Cached(*economy, GameCurrencyType::Coin), -1) << "no session, nothing stored";
    elsewhere.reset();
}

// A start held until the test lets it go.
class HeldGameServices final : public Game::Startup::IGameServices {
public:
    std::string InitializedEnvironmentName() const override { return "local"; }
    // Every call is counted but gets a task of the same completion source: one answer completes
    // all callers, and a count above 1 shows that the service asked again.
    Platform::Async::Task<Game::Startup::GameInitializationResult> InitializeAsync() override {
        ++Starts;
        return Start.GetTask();
    }
    int Starts = 0;
    Platform::Async::TaskCompletionSource<Game::Startup::GameInitializationResult> Start;
};

// The smallest container the service can be resolved from. The members declared below the
// constructor are already initialized when its body runs, so the body can register the held start
// and the fake economy; the tests reach the same two objects through the fields.
struct HeldEconomyProgram {
    HeldEconomyProgram() {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::CurrencyRemoteChangeEventArgs>(builder, bus);
        builder.RegisterInstance(std::shared_ptr<Game::Startup::IGameServices>(Start));
        // Each load of the balances stays open until the test answers it.
        Economy->HoldBalanceLoads = true;
        Economy->Currencies = {{"COINS", "Coins", 0, 0}, {"PET_FOOD", "Pet Food", 0, 100}};
        builder.RegisterInstance(std::shared_ptr<Platform::Services::IEconomy>(Economy));
        builder.Register<GameServicesEconomyService>(Platform::Di::Lifetime::Singleton).AsSelf();
        Container = builder.Build();
        Service = Container->Resolve<GameServicesEconomyService>();
    }
    // Disposes the container while the fakes, the log and the loop are still there; the members go
    // only after this body.
    ~HeldEconomyProgram() { Container->Dispose(); }

    // Requires the publishing to be complete on return, without a turn of the loop, even while a
    // balance load is held open: the service must not make publishers wait for its load. The
    // assertion ends only this function, not the calling test.
    void Publish(std::shared_ptr<const GameLoadStateChangeEventArgs> state) {
        auto publishing =
            Container->Resolve<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>>()->PublishAsync(
                std::move(state), {});
        ASSERT_TRUE(publishing.IsCompletedSuccessfully());
    }

    // Declared first and so destroyed last, after the service, the container and the log.
    Platform::Testing::SteppedLoop Loop;
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::shared_ptr<HeldGameServices> Start = std::make_shared<HeldGameServices>();
    std::shared_ptr<Platform::Services::Testing::FakeEconomy> Economy =
        std::make_shared<Platform::Services::Testing::FakeEconomy>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<GameServicesEconomyService> Service;
};

// A caller that gives up its wait leaves the shared start running: it is the start the
// next caller gets, with no second one.
TEST(GameServicesEconomyServiceTest, ACancelledStartIsFollowedByAWorkingOne) {
    HeldEconomyProgram program;
    Platform::Async::CancellationTokenSource cancel;
    // The start has not been answered yet, so only the cancel can complete this task.
    auto cancelled = program.Service->InitializeAsync(cancel.Token());
    cancel.Cancel();
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.GetResult(), Platform::Async::OperationCanceledException);

    auto working = program.Service->InitializeAsync({});
    program.Start->Start.TrySetResult(Game::Startup::GameInitializationResult("local"));
    ASSERT_TRUE(working.IsCompleted());
    EXPECT_TRUE(working.GetResult());
    EXPECT_EQ(program.Start->Starts, 1);
    // The abandoned call and the working one together cost a single sync.
    EXPECT_EQ(program.Economy->Syncs, 1);
    EXPECT_EQ(program.Economy->Updated.Count(), 1u) << "the balance-updated notice followed once";
}

// The start itself succeeds here; it is the economy's first sync that fails. The service must keep
// neither the failure nor a half-made subscription: the second call syncs again (2 in all), and
// one handler is registered, not two.
TEST(GameServicesEconomyServiceTest, AFailedStartIsTriedAgain) {
    HeldEconomyProgram program;
    program.Economy->FailingSyncs = 1;
    program.Start->Start.TrySetResult(Game::Startup::GameInitializationResult("local"));
    auto failed = program.Service->InitializeAsync({});
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    auto again = program.Service->InitializeAsync({});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.GetResult());
    EXPECT_EQ(program.Economy->Syncs, 2);
    EXPECT_EQ(program.Economy->Updated.Count(), 1u);
}

// Two GameReady states with a sign-in state between them: the first session's balance
// load, answered late, writes nothing; the second's does.
TEST(GameServicesEconomyServiceTest, AnEarlierSessionsLoadNeverWritesIntoTheNext) {
    HeldEconomyProgram program;
    program.Start->Start.TrySetResult(Game::Startup::GameInitializationResult("local"));
    program.Publish(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    program.Publish(std::make_shared<Game::Startup::GameAuthStateEventArgs>());
    program.Publish(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ben"));
    // The sign-in state does not take back the first session's request. Both loads are open, and
    // it is the late answer that has to be dropped.
    ASSERT_EQ(program.Economy->HeldBalanceLoads.size(), 2u);
    program.Economy->HeldBalanceLoads[0]->TrySetResult({{"COINS", 11}});
    EXPECT_EQ(Cached(*program.Service, GameCurrencyType::Coin), -1);
    program.Economy->HeldBalanceLoads[1]->TrySetResult({{"COINS", 22}, {"PET_FOOD", 3}});
    EXPECT_EQ(Cached(*program.Service, GameCurrencyType::Coin), 22);
    EXPECT_EQ(Cached(*program.Service, GameCurrencyType::PetFood), 3);
    // The outdated answer is dropped quietly, not by way of a logged exception.
    EXPECT_TRUE(program.Log.Exceptions().empty());
}

}  // namespace
}  // namespace Game::GameServices::Testing
