/*
 * Checks how a load waits for the local player's character and then has the registered handlers
 * prepare it. Tests publish spawns and game-load states on the bus, start calls with Prepare and
 * look at the output together with the characters the handlers were asked about. A call takes a
 * character that is already known or waits for the next local spawn; a load state, its own token
 * or disposal can end that wait. Cancellations and errors come back inside the output and not as a
 * faulted task.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Log/ILogHandler.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/tests/World/WorldTestObjects.h"

namespace Game::World {
namespace {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Game::World::PlayerSpawnEventArgs;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::GameObject;
using Platform::Log::LogType;
using Input = LocalPlayerCharacterPreparer::Input;
using Output = LocalPlayerCharacterPreparer::Output;
using FanOut = LocalPlayerCharacterPreparer::FanOut;

// A prepare handler that notes the characters it is asked about and answers as told.
class PrepareHandler final : public Platform::Bus::IAsyncRequestHandler<Input, Output> {
public:
    // The default completes at once with a plain Output, so a test replaces it just when the
    // answer or its timing matters.
    std::function<Task<Output>()> Answer = [] { return Platform::Async::FromResult(Output()); };
    std::vector<GameObject*> Asked;

    Task<Output> InvokeAsync(Input request, CancellationToken) override {
        // Noted before the answer is made, so a handler that throws or stays pending has still
        // recorded its character.
        Asked.push_back(request.Character());
        return Answer();
    }
};

// A state announcement of any number, as the state container would publish it.
class StateAnnouncement final : public GameLoadStateChangeEventArgs {
public:
    explicit StateAnnouncement(Game::Startup::GameState state) : GameLoadStateChangeEventArgs(state) {}
};

bool IsCancellation(const std::exception_ptr& exception) { return Platform::Async::IsCancellation(exception); }

// Rethrowing is how the object inside an exception_ptr is reached. The pointer must not be null,
// and an exception not derived from std::exception passes on to the caller.
std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The preparer as the root scope makes it, with the fan-out it asks and the brokers of
// the spawns and the game-load states.
class Preparer : public ::testing::Test {
protected:
    Preparer() {
        Platform::Di::ContainerBuilder builder;
        // The bus comes first because its options are needed to register both brokers.
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<GameLoadStateChangeEventArgs>(builder, bus);
        // A singleton, so the fan-out resolved below is the one the preparer asks, and handlers
        // added by a test reach it.
        builder.Register<Base::Requests::BaseAsyncAllRequestsHandler<Input, Output>>(Platform::Di::Lifetime::Singleton)
            .As<FanOut>();
        builder.Register<LocalPlayerCharacterPreparer>(Platform::Di::Lifetime::Singleton)
            .As<ILocalPlayerCharacterPreparer>()
            .AsSelf();
        _container = builder.Build();
        // The preparer has to exist before a test publishes, because spawns that come ahead of the
        // first Prepare call must reach it.
        Service = _container->Resolve<LocalPlayerCharacterPreparer>();
        _fanOut = _container->Resolve<FanOut>();
        _spawns = _container->Resolve<Platform::Bus::IPublisher<EntitySpawnEventArgs>>();
        _states = _container->Resolve<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>>();
    }
    ~Preparer() override {
        // Gives up the fixture's own reference before the container that made the service is
        // disposed.
        Service.reset();
        _container->Dispose();
    }

    std::shared_ptr<PrepareHandler> AddHandler() {
        auto handler = std::make_shared<PrepareHandler>();
        // Handlers join after the container is built, so each test chooses how many there are and
        // in which order they answer.
        _fanOut->RegisterHandler(handler);
        return handler;
    }
    void RemoveHandler(const std::shared_ptr<PrepareHandler>& handler) { _fanOut->UnregisterHandler(handler); }
    GameObject& Character(const std::string& name) { return World.Create(name); }
    // Player, tower base and plain entity events all go through the one broker of the base type,
    // so the preparer has to tell them apart itself.
    void Publish(const EntitySpawnEventArgs& args) { _spawns->Publish(args); }
    void SpawnLocal(GameObject& character) {
        // The flag true marks the character as the local player's. Another player's spawn carries
        // false.
        Publish(PlayerSpawnEventArgs(&character, true, EntitySpawnEventType::Spawned));
    }
    void DespawnLocal(GameObject& character) {
        Publish(PlayerSpawnEventArgs(&character, true, EntitySpawnEventType::DeSpawned));
    }
    void Announce(GameState state) {
        Task<void> published = _states->PublishAsync(StateAnnouncement(state));
        // As the publication is complete here, a test can check the effect of the state right
        // after the call without awaiting anything.
        ASSERT_TRUE(published.IsCompletedSuccessfully()) << "the preparer's handler completes at once";
    }
    Task<Output> Prepare(CancellationToken token = {}) { return Service->PrepareCharacterAsync(token); }

    // A completed call's output.
    static Output Result(Task<Output>& call) {
        EXPECT_TRUE(call.IsCompleted());
        // Asking an unfinished call for its result is avoided. The failure is already recorded
        // above, and the test carries on with a failed output.
        if (!call.IsCompleted()) return Output(false, nullptr);
        EXPECT_FALSE(call.IsFaulted()) << "the preparation never fails with an error";
        return call.GetResult();
    }
    // A cancelled call looks the same whatever ended it: no success, a request to abort the load,
    // and a cancellation as its exception.
    static void ExpectCancelledOutput(Task<Output>& call) {
        const Output output = Result(call);
        EXPECT_FALSE(output.Success());
        EXPECT_TRUE(output.AbortLoadIfFailed());
        EXPECT_TRUE(IsCancellation(output.Exception()));
    }

    // Declared first and so destroyed last, which keeps the characters alive until the preparer
    // and the container are gone.
    Game::World::Testing::WorldScene World;
    std::shared_ptr<LocalPlayerCharacterPreparer> Service;

private:
    std::shared_ptr<Platform::Di::Container> _container;
    std::shared_ptr<FanOut> _fanOut;
    std::shared_ptr<Platform::Bus::IPublisher<EntitySpawnEventArgs>> _spawns;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<GameLoadStateChangeEventArgs>> _states;
};

TEST_F(Preparer, ACharacterSpawnedBeforeTheCallIsTakenAtOnce) {
    auto first = AddHandler();
    auto second = AddHandler();
    GameObject& hero = Character("Hero");
    // Nobody waits yet, so the preparer must remember this character for the call that follows.
    SpawnLocal(hero);

    Task<Output> call = Prepare();
    EXPECT_TRUE(Result(call).Success());
    EXPECT_EQ(first->Asked, std::vector<GameObject*>{&hero});
    EXPECT_EQ(second->Asked, std::vector<GameObject*>{&hero});
}

TEST_F(Preparer, OnlyTheLocalPlayersCharacterEndsTheWait) {
    auto handler = AddHandler();
    GameObject& other = Character("Other");
    GameObject& base = Character("Base");
    GameObject& hero = Character("Hero");

    Task<Output> call = Prepare();
    // Three near misses follow: a player who is not the local one, a local tower base, and a local
    // spawn of the plain base type. None may end the wait.
    Publish(PlayerSpawnEventArgs(&other, false, EntitySpawnEventType::Spawned));
    Publish(Game::Tower::TowerBaseSpawnEventArgs(&base, true, EntitySpawnEventType::Spawned));
    Publish(EntitySpawnEventArgs(&base, true, EntitySpawnEventType::Spawned));
    EXPECT_FALSE(call.IsCompleted());

    SpawnLocal(hero);
    SpawnLocal(other);  // a second spawn changes nothing
    EXPECT_TRUE(Result(call).Success());
    EXPECT_EQ(handler->Asked, std::vector<GameObject*>{&hero});
    // The remembered character is still the hero and not the one that spawned later. The handlers
    // are asked anew, so an earlier preparation is not reused.
    Task<Output> again = Prepare();
    EXPECT_TRUE(Result(again).Success());
    EXPECT_EQ(handler->Asked, (std::vector<GameObject*>{&hero, &hero}));
}

TEST_F(Preparer, TheFirstFailedAnswerThatAsksToAbortIsReturned) {
    // With abort false the answer is a failure that the load may survive; with true it must end
    // the load.
    const auto failure = [](bool abort, const std::string& text) {
        return Output(abort, std::make_exception_ptr(std::runtime_error(text)));
    };
    struct Case {
        std::string name;
        std::vector<Output> answers;
        std::string expected;  // the exception's text; empty for a success
    };
    // In the mixed case a1 fails without asking to abort and is passed over, the second answer is
    // a success, a3 is the first to ask for an abort and is returned, and a4 comes too late. Where
    // nobody asks to abort, the result is a plain success without an exception, even if all
    // answers failed.
    const std::vector<Case> cases = {
        {"mixed", {failure(false, "a1"), Output(), failure(true, "a3"), failure(true, "a4")}, "a3"},
        {"failures without abort", {failure(false, "a1"), failure(false, "a2")}, ""},
        {"no handler", {}, ""},
    };
    GameObject& hero = Character("Hero");
    SpawnLocal(hero);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::shared_ptr<PrepareHandler>> handlers;
        for (const Output& answer : test.answers) {
            handlers.push_back(AddHandler());
            // The answer is captured by value, so the handler does not depend on the loop
            // variable.
            handlers.back()->Answer = [answer] { return Platform::Async::FromResult(answer); };
        }
        Task<Output> call = Prepare();
        const Output output = Result(call);
        if (test.expected.empty()) {
            EXPECT_TRUE(output.Success());
            EXPECT_EQ(output.Exception(), nullptr);
        } else {
            EXPECT_FALSE(output.Success());
            EXPECT_TRUE(output.AbortLoadIfFailed());
            EXPECT_EQ(MessageOf(output.Exception()), test.expected);
        }
        EXPECT_EQ(World.Log.Count(LogType::Exception), 0u) << "an answer is no error of the preparer";
        // The cases share one fixture. A handler left behind would answer in the next case too,
        // and a3 would turn its expected success into a failure.
        for (const auto& handler : handlers) RemoveHandler(handler);
    }
}

TEST_F(Preparer, ALoadStateUpToLoadingPlatformDataEndsTheWaitAsCancelled) {
    struct Case {
        GameState state;
        bool ends;
    };
    // The first five states end a wait, while JoiningGameWorld and GameReady leave it running
    // until a character spawns.
    const std::vector<Case> cases = {
        {GameState::UpdateCheck, true},   {GameState::Authentication, true},      {GameState::Error, true},
        {GameState::PreparingLoad, true}, {GameState::LoadingPlatformData, true}, {GameState::JoiningGameWorld, false},
        {GameState::GameReady, false},
    };
    auto handler = AddHandler();
    for (const Case& test : cases) {
        SCOPED_TRACE(Game::Startup::ToString(test.state));
        Task<Output> call = Prepare();
        Announce(test.state);
        if (test.ends) {
            ExpectCancelledOutput(call);
            EXPECT_EQ(World.Log.Count(LogType::Exception), 1u) << "the cancellation is logged";
        } else {
            EXPECT_FALSE(call.IsCompleted());
            // Shows that the wait was left intact: a spawn after the state still completes the
            // call.
            GameObject& hero = Character("Hero");
            SpawnLocal(hero);
            EXPECT_TRUE(Result(call).Success());
            // Makes the preparer forget this hero. Otherwise the call of the next case would
            // complete at once instead of waiting.
            Announce(GameState::LoadingPlatformData);  // the next load starts afresh
        }
        EXPECT_EQ(Service->WaitingCount(), 0);
        // The log is emptied in each round, so the expected count of one cancellation stays the
        // same for all cases.
        World.Log.Clear();
    }
    // The two cases that reach a spawn ask the handler once each, and the five cancelled ones do
    // not ask it.
    EXPECT_EQ(handler->Asked.size(), 2u);
}

TEST_F(Preparer, ANewLoadForgetsTheCharacterOfTheLastOne) {
    GameObject& old = Character("Old");
    SpawnLocal(old);
    // No call is waiting, yet the state still matters: it drops the remembered character, although
    // that one neither despawned nor was destroyed.
    Announce(GameState::LoadingPlatformData);

    Task<Output> call = Prepare();
    EXPECT_FALSE(call.IsCompleted());
    GameObject& hero = Character("Hero");
    SpawnLocal(hero);
    EXPECT_TRUE(Result(call).Success());
}

TEST_F(Preparer, ADespawnWhileTheCallWaitsHandsTheWaitOnToTheNextSpawn) {
    auto handler = AddHandler();
    GameObject& before = Character("Before");
    GameObject& respawned = Character("Respawned");

    Task<Output> call = Prepare();
    // The despawn of a character arrives during the wait. It neither completes the call nor
    // cancels it.
    DespawnLocal(before);
    EXPECT_FALSE(call.IsCompleted());
    SpawnLocal(respawned);
    EXPECT_TRUE(Result(call).Success());
    EXPECT_EQ(handler->Asked, std::vector<GameObject*>{&respawned});
}

TEST_F(Preparer, ADespawnedCharacterIsNotTakenByALaterCall) {
    auto handler = AddHandler();
    GameObject& first = Character("First");
    GameObject& second = Character("Second");
    SpawnLocal(first);
    // The despawn removes the remembered character, so the next call has to wait for a new spawn.
    DespawnLocal(first);

    Task<Output> call = Prepare();
    EXPECT_FALSE(call.IsCompleted());
    SpawnLocal(second);
    EXPECT_TRUE(Result(call).Success());
    EXPECT_EQ(handler->Asked, std::vector<GameObject*>{&second});
}

TEST_F(Preparer, ACharacterDestroyedWithoutADespawnIsNotHandedOut) {
    auto handler = AddHandler();
    GameObject& gone = Character("Gone");
    SpawnLocal(gone);
    // No event announces this, so the preparer has to find out for itself that the remembered
    // object no longer exists.
    GameObject::DestroyImmediate(gone);

    Task<Output> call = Prepare();
    // A destroyed character counts as none at all: the call goes back to waiting instead of
    // failing.
    EXPECT_FALSE(call.IsCompleted());
    GameObject& hero = Character("Hero");
    SpawnLocal(hero);
    EXPECT_TRUE(Result(call).Success());
    EXPECT_EQ(handler->Asked, std::vector<GameObject*>{&hero});
}

TEST_F(Preparer, TheCallsTokenEndsItsWait) {
    auto handler = AddHandler();
    CancellationTokenSource cancellation;
    Task<Output> call = Prepare(cancellation.Token());
    // A second call without that token, to show that the waits are separate although both are
    // ended by the same spawn.
    Task<Output> other = Prepare();
    EXPECT_EQ(Service->WaitingCount(), 2);

    cancellation.Cancel();
    ExpectCancelledOutput(call);
    EXPECT_EQ(Service->WaitingCount(), 1);
    EXPECT_FALSE(other.IsCompleted()) << "only the cancelled call ends";

    GameObject& hero = Character("Hero");
    SpawnLocal(hero);
    EXPECT_TRUE(Result(other).Success());
    EXPECT_EQ(handler->Asked.size(), 1u);

    // The hero is known by now, so this call could go ahead at once. The token that was cancelled
    // earlier takes precedence, and the handler's count stays at one.
    Task<Output> late = Prepare(cancellation.Token());
    ExpectCancelledOutput(late);
    EXPECT_EQ(handler->Asked.size(), 1u) << "a cancelled call asks nobody";
}

TEST_F(Preparer, ACancellationWhileTheHandlersWorkFailsTheCall) {
    auto handler = AddHandler();
    TaskCompletionSource<Output> answer;
    // The captured copy and the local source share one task, so the result set further down
    // completes what the handler returned.
    handler->Answer = [answer] { return answer.GetTask(); };
    GameObject& hero = Character("Hero");
    SpawnLocal(hero);

    CancellationTokenSource cancellation;
    Task<Output> call = Prepare(cancellation.Token());
    EXPECT_FALSE(call.IsCompleted());
    // The character is already found, so the cancellation falls into the handlers' work. It does
    // not cut that work short.
    cancellation.Cancel();
    EXPECT_FALSE(call.IsCompleted()) << "the handlers are waited for";
    // The handler reports no failure, and still the call ends as cancelled, because the
    // cancellation counts once the handlers are done.
    answer.TrySetResult(Output());
    ExpectCancelledOutput(call);
}

TEST_F(Preparer, AHandlersErrorIsAFailedOutputAndLogged) {
    auto handler = AddHandler();
    // Throws before there is a task to carry the error. The return type is spelled out because a
    // lambda that just throws would be deduced as returning void, which does not fit Answer.
    handler->Answer = []() -> Task<Output> { throw std::runtime_error("handler broke"); };
    GameObject& hero = Character("Hero");
    SpawnLocal(hero);

    Task<Output> call = Prepare();
    const Output output = Result(call);
    EXPECT_FALSE(output.Success());
    EXPECT_TRUE(output.AbortLoadIfFailed());
    EXPECT_EQ(MessageOf(output.Exception()), "handler broke");
    // An exception from a handler is logged, unlike a failed answer that a handler returns in the
    // regular way.
    EXPECT_EQ(World.Log.ExceptionMessages(), std::vector<std::string>{"handler broke"});
}

TEST_F(Preparer, DisposingEndsTheWaitsAndLaterCallsFail) {
    GameObject& hero = Character("Hero");
    Task<Output> call = Prepare();
    // Disposal ends the open wait like a cancellation, so the caller is not left hanging.
    Service->Dispose();
    ExpectCancelledOutput(call);

    // Even with a local spawn published after the disposal, the later call must fail instead of
    // taking the character.
    SpawnLocal(hero);
    Task<Output> late = Prepare();
    const Output output = Result(late);
    EXPECT_FALSE(output.Success());
    EXPECT_TRUE(output.AbortLoadIfFailed());
    // For a call made after disposal just the presence of an exception is checked, not its kind.
    EXPECT_NE(output.Exception(), nullptr);
}

}  // namespace
}  // namespace Game::World
