/*
 * Turns a call into a wait for the character followed by a round of handlers. Prepare awaits
 * WaitForCharacter, which returns the stored character at once or lists a waiter; the spawn and
 * load-state callbacks fill or clear the stored character and complete or cancel those waiters.
 * Both sides meet only in the shared State. Whatever is thrown on the way, cancellation included,
 * ends in the catch of Prepare and becomes a failed output.
 */
#include "game/world/LocalPlayer/LocalPlayerCharacterPreparer.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/World/SceneObjectReference.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::World {

using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Game::World::EntitySpawnEventArgs;
using Game::World::EntitySpawnEventType;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Engine::GameObject;

struct LocalPlayerCharacterPreparer::State {
    struct Waiter {
        TaskCompletionSource<GameObject*> Arrival;
    };

    std::shared_ptr<FanOut> Handler;
    Game::World::SceneObjectReference<GameObject> Character;
    // In the order the calls began to wait.
    std::vector<std::shared_ptr<Waiter>> Waiters;
    // Set once and never cleared: later calls fail in WaitForCharacter, and a second Dispose stops
    // early.
    bool Disposed = false;

    // Completing a waiter resumes its call at once, which leaves the list: a copy is walked.
    void Arrive(GameObject& character) {
        const std::vector<std::shared_ptr<Waiter>> waiting = Waiters;
        // The copy also keeps each waiter alive while its call takes it off the list. A waiter
        // already settled, for instance by its own token, keeps that first outcome.
        for (const auto& waiter : waiting) waiter->Arrival.TrySetResult(&character);
    }
    void CancelWaiters() {
        const std::vector<std::shared_ptr<Waiter>> waiting = Waiters;
        for (const auto& waiter : waiting) waiter->Arrival.TrySetCanceled();
    }

    // Takes a waiting call off the list however its wait ends.
    struct Listing {
        std::shared_ptr<State> state;
        const Waiter* waiter;
        // Runs when the waiting coroutine's locals go, after a result as well as after an
        // exception, and finds the entry by identity, so other waiting calls keep their places.
        ~Listing() {
            std::erase_if(state->Waiters, [this](const std::shared_ptr<Waiter>& held) { return held.get() == waiter; });
        }
    };
};

LocalPlayerCharacterPreparer::LocalPlayerCharacterPreparer(Platform::Di::IObjectResolver& resolver)
    : _state(std::make_shared<State>()) {
    _state->Handler = resolver.Resolve<FanOut>();
    auto spawns = resolver.Resolve<Platform::Bus::ISubscriber<EntitySpawnEventArgs>>();
    auto gameStates = resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>();
    // Both callbacks capture this, so the subscriptions must be dropped before the object goes;
    // the destructor does that through Dispose.
    _subscriptions.Add(spawns->Subscribe([this](const EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    _subscriptions.Add(
        gameStates->Subscribe([this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, CancellationToken) {
            OnGameLoadStateChanged(*args);
            return Platform::Async::CompletedTask();
        }));
}

LocalPlayerCharacterPreparer::~LocalPlayerCharacterPreparer() { Dispose(); }

void LocalPlayerCharacterPreparer::Dispose() {
    _subscriptions.Dispose();
    if (_state->Disposed) return;
    // Set before the waiters are cancelled: a cancelled call resumes at once, and a new call made
    // from there must be refused, not listed where no spawn would ever complete it.
    _state->Disposed = true;
    _state->Character = {};
    _state->CancelWaiters();
}

// Calls whose handlers are already running are not counted, since their listing ended with the
// wait.
int LocalPlayerCharacterPreparer::WaitingCount() const { return static_cast<int>(_state->Waiters.size()); }

Task<LocalPlayerCharacterPreparer::Output> LocalPlayerCharacterPreparer::PrepareCharacterAsync(
    CancellationToken cancellationToken) {
    // The coroutine is static and holds the state by value, so it never reaches back into this
    // object.
    return Prepare(_state, std::move(cancellationToken));
}

void LocalPlayerCharacterPreparer::OnEntitySpawn(const EntitySpawnEventArgs& args) {
    if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
    if (args.SpawnEventType() == EntitySpawnEventType::DeSpawned) {
        // The calls waiting now go on waiting for the next local spawn.
        _state->Character = {};
        return;
    }
    GameObject* character = args.SceneObject();
    // A second spawn while the first character is still there changes nothing.
    if (!character || _state->Character.IsAlive()) return;
    // Stored before the waiters resume, so that a call made by a resumed one finds the character
    // ready.
    _state->Character = Game::World::SceneObjectReference<GameObject>(character);
    _state->Arrive(*character);
}

// Compares states by their numeric value, so the rule depends on the order of the GameState
// values.
void LocalPlayerCharacterPreparer::OnGameLoadStateChanged(const GameLoadStateChangeEventArgs& args) {
    // Up to LoadingPlatformData the load (re)starts: what waited for the old one ends.
    if (static_cast<int>(args.GameState()) > static_cast<int>(GameState::LoadingPlatformData)) return;
    // Forgotten before the cancelling, so a call started by a cancelled one waits for the next
    // character and does not get the old one.
    _state->Character = {};
    _state->CancelWaiters();
}

Task<GameObject*> LocalPlayerCharacterPreparer::WaitForCharacter(std::shared_ptr<State> state,
                                                                 CancellationToken cancellationToken) {
    if (state->Disposed) throw std::logic_error("LocalPlayerCharacterPreparer has been disposed");
    // Checked before the stored character, so a cancelled call fails even when a character is
    // ready.
    cancellationToken.ThrowIfCancellationRequested();
    if (GameObject* ready = state->Character.Get()) co_return ready;

    auto waiter = std::make_shared<State::Waiter>();
    state->Waiters.push_back(waiter);
    const State::Listing listing{state, waiter.get()};
    // The callback holds the waiter weakly: a token that outlives the wait does not keep it alive,
    // and a late cancellation finds nothing to settle.
    Platform::Async::CancellationTokenRegistration registration =
        cancellationToken.Register([weak = std::weak_ptr<State::Waiter>(waiter)] {
            if (auto cancelled = weak.lock()) {
                cancelled->Arrival.TrySetException(
                    std::make_exception_ptr(Platform::Async::OperationCanceledException()));
            }
        });
    Task<GameObject*> arrival = waiter->Arrival.GetTask();
    GameObject* character = co_await arrival;
    co_return character;
}

Task<LocalPlayerCharacterPreparer::Output> LocalPlayerCharacterPreparer::Prepare(std::shared_ptr<State> state,
                                                                                 CancellationToken cancellationToken) {
    std::exception_ptr failure;
    try {
        Task<GameObject*> waiting = WaitForCharacter(state, cancellationToken);
        GameObject* character = co_await waiting;
        // The token may have been cancelled since the character arrived; the handlers are then not
        // asked.
        cancellationToken.ThrowIfCancellationRequested();

        std::shared_ptr<FanOut> handler = state->Handler;
        Task<std::vector<Output>> asking = handler->InvokeAllAsync(Input(character), cancellationToken);
        std::vector<Output> answers = co_await asking;
        cancellationToken.ThrowIfCancellationRequested();

        // A failed answer that does not ask for an abort is passed over.
        for (Output& answer : answers) {
            // With the answers success, failure without abort, failure with abort, the third is
            // returned. All handlers have answered by then, so this only picks the result. With no
            // answers the default output below is returned.
            if (!answer.Success() && answer.AbortLoadIfFailed()) co_return std::move(answer);
        }
        co_return Output();
    } catch (...) {
        // A load restart during the wait lands here too: CancelWaiters makes the await throw, and
        // the caller gets a failed output carrying that exception.
        failure = std::current_exception();
    }
    Platform::Log::Debug::LogException(failure);
    co_return Output(true, failure);
}

}  // namespace Game::World
