/*
 * Builds a small working economy for tests: the real Diamond service and the real collection run
 * in a container beside a coin owner whose backend is a map the test controls. Requests go from
 * the test through the collection to the service that owns the currency, while the fakes record
 * what reaches them. Balance and remote-change events come back over the message bus into lists
 * the test can read. Time moves only when the test steps the frame loop, so a task that waits for
 * frames completes only inside a stepping call such as Await.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Testing/SteppedLoop.h"
#include "game/economy/api/BaseGameEconomyService.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/economy/api/GameEconomyServiceCollection.h"
#include "game/economy/api/IAdminCurrencyChangeService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/platformdata/api/Push/IServerSubscriptionMessageService.h"
#include "game/platformdata/api/StudentData/GameStudentDataLoadedEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/testing/FakeStateContainer.h"

namespace Game::Economy::Testing {

// Delivers no message by itself; a test takes a handler from Handlers and calls it. The pointers
// are not owned, and unregistering removes every entry equal to the handler, so one that was never
// registered is simply ignored.
class FakeMessageService final : public Game::PlatformData::IServerSubscriptionMessageService {
public:
    void RegisterHandler(Game::PlatformData::ISubscriptionMessageHandler* handler) override {
        Handlers.push_back(handler);
    }
    void UnregisterHandler(Game::PlatformData::ISubscriptionMessageHandler* handler) override {
        std::erase(Handlers, handler);
    }
    std::vector<Game::PlatformData::ISubscriptionMessageHandler*> Handlers;
};

// The game server's side: records each request and answers whether it went out.
class FakeAdminCurrencyChange final : public IAdminCurrencyChangeService {
public:
    struct Request {
        std::string StudentId;
        GameCurrencyType Currency;
        std::int32_t Amount;
    };
    bool ChangeCurrency(std::string platformStudentId, GameCurrencyType currency, std::int32_t amount) override {
        // Checked before the request is recorded, so Requests holds Diamond entries only and a
        // refused currency leaves no trace.
        if (currency != GameCurrencyType::Diamond) throw std::out_of_range("Only Diamond currency is supported.");
        Requests.push_back({std::move(platformStudentId), currency, amount});
        return Sends;
    }
    // When false, the request is still recorded and only the answer changes, so a test can check
    // both the attempt and the failure.
    bool Sends = true;
    std::vector<Request> Requests;
};

// An owner of Coin and PetFood on the real base whose backend calls the test answers:
// each internal call waits on its own completion, or answers at once when AnswerAtOnce.
class HeldCoinEconomy final : public BaseGameEconomyService {
public:
    explicit HeldCoinEconomy(Platform::Di::IObjectResolver& resolver) : BaseGameEconomyService(resolver) {}

    bool IsCurrencySupported(GameCurrencyType currency) const override {
        return currency == GameCurrencyType::Coin || currency == GameCurrencyType::PetFood;
    }
    Platform::Async::Task<bool> InitializeAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Initialized);
    }
    std::pair<std::int64_t, std::int64_t> GetBalanceLimits(GameCurrencyType currency) const override {
        // The lower limit is 0 for both currencies; PetFood stops at 100, while Coin has no
        // practical upper limit.
        return {0, currency == GameCurrencyType::PetFood ? 100 : std::numeric_limits<std::int64_t>::max()};
    }
    Platform::Async::Task<std::int64_t> ChangeCurrencyInternalAsync(GameCurrencyType currency,
                                                                    std::int32_t delta) override {
        // Recorded before any outcome is chosen, so Changes counts refused and held attempts as
        // well as successful ones.
        Changes.push_back({currency, delta});
        // Tested ahead of FailNext, so a failing increase uses up only this counter. With both
        // counters at 1, a change of -10 fails through FailNext and the +10 that refunds it fails
        // through RefundsToFail, leaving both at 0.
        if (delta > 0 && RefundsToFail > 0) {
            --RefundsToFail;
            return Platform::Async::FromException<std::int64_t>(
                std::make_exception_ptr(std::runtime_error("refund refused")));
        }
        if (FailNext > 0) {
            --FailNext;
            return Platform::Async::FromException<std::int64_t>(
                std::make_exception_ptr(std::runtime_error("change refused")));
        }
        if (AnswerAtOnce) {
            // A currency not yet in the map starts at 0. The sum is not clamped to the balance
            // limits here, unlike in SetCurrencyInternalAsync.
            Backend[currency] += delta;
            return Platform::Async::FromResult(Backend[currency]);
        }
        // The backend is left alone here: the test completes this entry with the balance it wants
        // the caller to see. Calls queue in order, so the first held call is at the front, and a
        // deque keeps references to earlier entries valid as more are added at the end.
        Pending.emplace_back();
        return Pending.back().GetTask();
    }
    Platform::Async::Task<std::int64_t> SetCurrencyInternalAsync(GameCurrencyType currency,
                                                                 std::int64_t amount) override {
        Sets.push_back({currency, amount});
        // Shares FailNext with the changes, so one counter covers whichever call comes next.
        if (FailNext > 0) {
            --FailNext;
            return Platform::Async::FromException<std::int64_t>(
                std::make_exception_ptr(std::runtime_error("set refused")));
        }
        const auto [minimum, maximum] = GetBalanceLimits(currency);
        // PetFood set to 150 is stored as 100, and to -5 as 0; the caller gets the stored value,
        // not the one it asked for.
        Backend[currency] = std::clamp(amount, minimum, maximum);
        return Platform::Async::FromResult(Backend[currency]);
    }
    Platform::Async::Task<std::map<GameCurrencyType, std::int64_t>> GetCurrenciesBalancesAsync(
        Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Backend);
    }
    // Stores a balance as the backend's own answer (what the GameReady load does).
    void Load(GameCurrencyType currency, std::int64_t balance) {
        // Both sides get the same number, so a later change adds to the balance the cache already
        // shows: after a load of 50, a change of +10 answers 60.
        Backend[currency] = balance;
        ProcessPlayerBalancesUpdated(currency, balance, false);
    }

    bool Initialized = true;
    bool AnswerAtOnce = true;
    int FailNext = 0;
    // Fails this many of the next increases (refunds, rewards) only.
    int RefundsToFail = 0;
    std::map<GameCurrencyType, std::int64_t> Backend;
    std::vector<std::pair<GameCurrencyType, std::int64_t>> Changes;
    std::vector<std::pair<GameCurrencyType, std::int64_t>> Sets;
    std::deque<Platform::Async::TaskCompletionSource<std::int64_t>> Pending;

protected:
    std::string ServiceName() const override { return "HeldCoinEconomy"; }
};

// The frame clock of a test: a bare frame loop, or a whole engine when the test needs
// scene objects. Stepped by hand either way.
class SteppedFrames {
public:
    // Creates exactly one of _engine and _loop; Step relies on that, since it uses the loop
    // whenever there is no engine.
    explicit SteppedFrames(bool withEngine) {
        if (withEngine) {
            _engine = std::make_unique<Platform::Testing::SteppedEngine>();
        } else {
            _loop = std::make_unique<Platform::Testing::SteppedLoop>();
        }
    }
    void Step(double seconds = Platform::Testing::SteppedLoop::DefaultFrameSeconds) {
        if (_engine) {
            _engine->Step(seconds);
        } else {
            _loop->Step(seconds);
        }
    }
    void Steps(int count, double seconds = Platform::Testing::SteppedLoop::DefaultFrameSeconds) {
        for (int i = 0; i < count; ++i) Step(seconds);
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames,
                   double seconds = Platform::Testing::SteppedLoop::DefaultFrameSeconds) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. With maxFrames 2 that is at most two steps and three tests.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Step(seconds);
        }
        return condition();
    }
    // Null unless the frames were made with an engine.
    Platform::Testing::SteppedEngine* Engine() { return _engine.get(); }

private:
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
    std::unique_ptr<Platform::Testing::SteppedLoop> _loop;
};

struct EconomyProgramOptions {
    bool WithGameServer = true;
    bool WithEngine = false;
    // Further registrations of a test, after the economy's.
    std::function<void(Platform::Di::ContainerBuilder&)> Register;
};

// The economy of one program: the platform's Diamond service, then the coin owner, and
// the collection over both, on real brokers and a stepped frame loop.
class EconomyProgram {
public:
    explicit EconomyProgram(EconomyProgramOptions options = {}) : Loop(options.WithEngine) {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::CurrencyRemoteChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::PlatformData::GameStudentDataLoadedEventArgs>(builder, bus);
        builder.Register<Game::Startup::Testing::FakeStateContainer>(Platform::Di::Lifetime::Singleton)
            .AsSelf()
            .As<Game::Startup::IStateContainer>();
        builder.RegisterInstance(Messages).As<Game::PlatformData::IServerSubscriptionMessageService>();
        // Without this registration the Diamond service finds no game server, which is the
        // single-player case.
        if (options.WithGameServer) builder.RegisterInstance(GameServer).As<IAdminCurrencyChangeService>();
        // Both services are singletons registered under their own type and the shared interface,
        // so Diamonds and Coins are the very objects the collection works with.
        builder.Register<PlatformEconomyService>(Platform::Di::Lifetime::Singleton).AsSelf().As<IGameEconomyService>();
        builder.Register<HeldCoinEconomy>(Platform::Di::Lifetime::Singleton).AsSelf().As<IGameEconomyService>();
        builder.Register<GameEconomyServiceCollection>(Platform::Di::Lifetime::Singleton)
            .As<IGameEconomyServiceCollection>();
        // Runs before Build so that the test's own registrations are part of the container.
        if (options.Register) options.Register(builder);
        Container = builder.Build();
        Economy = Container->Resolve<IGameEconomyServiceCollection>();
        Diamonds = Container->Resolve<PlatformEconomyService>();
        Coins = Container->Resolve<HeldCoinEconomy>();
        State = Container->Resolve<Game::Startup::Testing::FakeStateContainer>();
        // Set only after the services are resolved, so their constructors do not see this student.
        State->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        State->Student->StudentId = "student-ada";
        // Subscribed last, so BalanceEvents and RemoteEvents hold nothing published while the
        // services were being created.
        _balanceEvents =
            Container->Resolve<Platform::Bus::ISubscriber<PlayerCurrencyBalanceChangedEventArgs>>()->Subscribe(
                [this](const PlayerCurrencyBalanceChangedEventArgs& args) {
                    BalanceEvents.emplace_back(args.CurrencyType(), args.NewBalance());
                });
        _remoteEvents =
            Container->Resolve<Platform::Bus::ISubscriber<Game::Economy::CurrencyRemoteChangeEventArgs>>()->Subscribe(
                [this](const Game::Economy::CurrencyRemoteChangeEventArgs& args) {
                    RemoteEvents.push_back({args.CurrencyType(), args.Amount(), args.ChangeSource()});
                });
    }
    virtual ~EconomyProgram() {
        // The subscriptions end first, so nothing published while the container shuts down reaches
        // the lists.
        _balanceEvents.Dispose();
        _remoteEvents.Dispose();
        Container->Dispose();
    }
    // The event callbacks capture this, so a copy would leave them writing to the object it was
    // copied from.
    EconomyProgram(const EconomyProgram&) = delete;
    EconomyProgram& operator=(const EconomyProgram&) = delete;

    template <typename T>
    T Await(Platform::Async::Task<T> task, int frames = 100) {
        // A task that is already complete uses no frames. One that needs more than the given
        // number throws below instead of leaving the test waiting for ever, and GetResult is
        // reached only with a completed task.
        Loop.StepUntil([&] { return task.IsCompleted(); }, frames);
        if (!task.IsCompleted()) throw std::runtime_error("the task did not complete");
        return task.GetResult();
    }

    // Returns once the state change has completed, so a test can check its effects on the next
    // line.
    void SetState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> state) {
        Await(State->SetGameStateAsync(std::move(state), {}));
    }

    // Reads through the collection, as its other users do; no value means that nothing is cached
    // yet, which is not the same as a balance of 0.
    std::optional<std::int64_t> Cached(GameCurrencyType currency) const {
        std::int64_t balance = 0;
        if (!Economy->TryGetCachedBalance(currency, balance)) return std::nullopt;
        return balance;
    }

    struct RemoteEvent {
        GameCurrencyType Currency;
        std::int32_t Amount;
        std::string Source;
    };

    // Members are destroyed in reverse order, so the loop and the log handler outlive the
    // container and service handles declared after them.
    SteppedFrames Loop;
    Platform::Testing::ScopedRecordingLogHandler Log;
    // Created before the constructor body, which hands the fakes to the container; the test keeps
    // these handles to inspect them.
    std::shared_ptr<FakeMessageService> Messages = std::make_shared<FakeMessageService>();
    std::shared_ptr<FakeAdminCurrencyChange> GameServer = std::make_shared<FakeAdminCurrencyChange>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IGameEconomyServiceCollection> Economy;
    std::shared_ptr<PlatformEconomyService> Diamonds;
    std::shared_ptr<HeldCoinEconomy> Coins;
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State;
    std::vector<std::pair<GameCurrencyType, std::int64_t>> BalanceEvents;
    std::vector<RemoteEvent> RemoteEvents;

private:
    Platform::Bus::Subscription _balanceEvents;
    Platform::Bus::Subscription _remoteEvents;
};

}  // namespace Game::Economy::Testing
