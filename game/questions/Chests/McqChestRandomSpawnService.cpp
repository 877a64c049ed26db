/*
 * Places treasure chests through coroutine loops that each search for a position, borrow a chest
 * from a pool and set it down there. Game state messages and the local character's spawn events
 * start the loops, and before each try a loop tests whether another chest is wanted. Cancelling
 * _spawnSource ends the loops started from it together. The component's destroy token tells a
 * resumed coroutine whether its self pointer may still be used.
 */
#include "game/questions/Chests/McqChestRandomSpawnService.h"

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Debug.h"

namespace Game::Questions {

using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Log::Debug;

namespace {

// Thrown by the pool's create call when a chest cannot be made, so that the pool lends
// nothing; the reason is logged before.
class ChestCreationFailed final : public std::runtime_error {
public:
    ChestCreationFailed() : std::runtime_error("the chest could not be made") {}
};

// Shared by the check at construction and by CreateChest, so both report a kind in the same words.
// The index is the kind's position in the configured list.
std::string NoTriggerError(std::size_t index, const ChestData& kind) {
    if (!kind.Template) {
        return fmt::format("{}: chest kind {} names no chest template (\"{}\"); no chest of that kind can be placed",
                           TreasureChestMcqConfig::AssetName, index, kind.TemplateName);
    }
    return fmt::format(
        "{}: the template \"{}\" of chest kind {} carries no TreasureChestMcqTrigger; no chest of "
        "that kind can be placed",
        TreasureChestMcqConfig::AssetName, kind.TemplateName, index);
}

// Whole degrees about the vertical axis: 0 to 359.
constexpr int FullTurnDegrees = 360;

}  // namespace

void McqChestRandomSpawnService::OnConstruct() {
    Platform::Di::IObjectResolver& resolver = Resolver();
    _config = resolver.Resolve<TreasureChestMcqConfig>();
    _worldSpawner = resolver.Resolve<Game::World::IWorldEntitySpawner>();
    _state = resolver.Resolve<Game::Startup::IStateContainer>();
    _gameStates = resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _spawns = resolver.Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
    _random = resolver.TryResolve<Base::Math::Random>();
    // A registered generator is optional; with this fallback _random is set from here on.
    if (!_random) _random = std::make_shared<Base::Math::Random>();
    // The upper bound for the draw in CreateChest. The weights need not add up to 1: weights of 2,
    // 1 and 1 give a total of 4, and the first kind gets half of the draws.
    _totalProbability = 0.0f;
    for (const ChestData& kind : _config->Chests) _totalProbability += kind.SpawnProbability;

    // The three pool callbacks test the handle, because the chest it refers to may no longer
    // exist.
    auto show = [](const Handle& handle) {
        if (TreasureChestMcqTrigger* chest = handle.Get()) chest->GetGameObject().SetActive(true);
    };
    auto hide = [](const Handle& handle) {
        if (TreasureChestMcqTrigger* chest = handle.Get()) chest->GetGameObject().SetActive(false);
    };
    auto destroy = [](const Handle& handle) {
        if (TreasureChestMcqTrigger* chest = handle.Get()) GameObject::Destroy(chest->GetGameObject());
    };
    // CreateChest reads the configuration, the generator and the total weight, so the pool is
    // built after all three are set.
    _pool = std::make_unique<Pool>([this] { return CreateChest(); }, show, hide, destroy);
    CheckChestTemplates();
}

// Relies on the two subscribers that OnConstruct resolves.
std::vector<Platform::Bus::Subscription> McqChestRandomSpawnService::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameStates,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message, CancellationToken) {
            // The handler does its work at once and returns a finished task, so the publisher has
            // nothing to wait for.
            if (message) OnGameStateChanged(message->GameState());
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        _spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    return subscriptions;
}

void McqChestRandomSpawnService::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // Spawning stops before the pool is destroyed, so that a search which finishes later sees its
    // token cancelled and borrows no chest.
    StopSpawning();
    if (_pool) _pool->DestroyAll();
}

// Gives an empty list before the pool exists. Handles whose chest is gone are left out, so the
// list can be shorter than the pool's active count. The pointers carry no ownership.
std::vector<TreasureChestMcqTrigger*> McqChestRandomSpawnService::GetSpawnedChests() const {
    std::vector<TreasureChestMcqTrigger*> chests;
    if (!_pool) return chests;
    for (const Handle& handle : _pool->GetActiveItems()) {
        if (TreasureChestMcqTrigger* chest = handle.Get()) chests.push_back(chest);
    }
    return chests;
}

void McqChestRandomSpawnService::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args) || !args.IsLocalPlayer()) return;
    GameObject* character = args.SceneObject();
    if (args.SpawnEventType() == Game::World::EntitySpawnEventType::DeSpawned) {
        // The character that goes takes its transform and agent with it: nothing may search
        // from them any more. A despawn of another character than the one kept changes nothing.
        if (character && _playerTransform && !_playerTransform.Refers(&character->GetTransform())) return;
        // Also reached when the event carries no scene object, so the kept character is let go in
        // that case too.
        _playerTransform.Reset();
        _playerAgent.Reset();
        // Running loops are not cancelled here; each ends at its next CanSpawnMore test.
        _hasPlayer = false;
        return;
    }
    if (!character) return;
    _playerTransform = &character->GetTransform();
    // A character without an agent is still kept. Each try then ends as NotPlaced, and the loop
    // waits out the cooldown before the next one.
    _playerAgent = character->GetComponentInChildren<Platform::Navigation::NavMeshAgent>(true);
    // Set before the loop below starts, because the loop's first test reads it.
    _hasPlayer = true;
    // A character that spawns again while the game is ready gets its world filled up again.
    if (_spawnSource && _state->GameState() == GameState::GameReady) StartSpawning(_spawnSource->Token());
}

void McqChestRandomSpawnService::OnGameStateChanged(GameState state) {
    if (state == GameState::GameReady) {
        // A repeated GameReady first cancels the loops of the previous one; replacing the source
        // alone would leave them running beside the new loop.
        StopSpawning();
        // The source is kept even if no character exists yet. The loop then ends at its first
        // test, and the character's spawn event starts another with this same source.
        _spawnSource = std::make_unique<CancellationTokenSource>();
        StartSpawning(_spawnSource->Token());
        return;
    }
    // After this, a new GameReady places nothing until the local character's next spawn event sets
    // the flag again.
    _hasPlayer = false;
    // Cancelled before the chests are released, so that a search still under way cannot put one
    // back out afterwards.
    StopSpawning();
    // Mid-run included: a chest whose reward is still due pays it, but stays hidden.
    if (_pool) _pool->ReleaseAll();
}

void McqChestRandomSpawnService::StartSpawning(CancellationToken token) {
    Platform::Async::Forget(SpawnLoopAsync(this, std::move(token)));
}

// Leaves _spawnSource null, which is how OnEntitySpawn and Recycle know that they must not start a
// loop.
void McqChestRandomSpawnService::StopSpawning() {
    if (!_spawnSource) return;
    std::unique_ptr<CancellationTokenSource> cancelled = std::move(_spawnSource);
    cancelled->Cancel();
}

void McqChestRandomSpawnService::Recycle(TreasureChestMcqTrigger* chest, bool respawnNext) {
    // Released before the new loop starts, so the freed place counts: with a limit of 5 and 5
    // chests out, the loop sees 4 and may place one.
    if (_pool && chest) _pool->Release(Handle(chest));
    if (respawnNext && _spawnSource) StartSpawning(_spawnSource->Token());
}

bool McqChestRandomSpawnService::CanSpawnMore() const {
    return _hasPlayer && _state->GameState() == GameState::GameReady && _pool &&
           _pool->CountActive() < _config->MaxActiveSpawnedChests;
}

// Makes a single try without asking CanSpawnMore, so such a chest may go beyond the limit. The
// result is null both when no place was found and when the chest could not be made.
Task<TreasureChestMcqTrigger*> McqChestRandomSpawnService::TrySpawnAsync(CancellationToken cancellation) {
    Task<SpawnAttempt> spawn = SpawnChestAsync(this, std::move(cancellation));
    const SpawnAttempt attempt = co_await spawn;
    co_return attempt.Chest;
}

// Inputs: the loop's token, the character, the game state and the limit, read before
// each try. State: none of its own. Output: chests placed until the limit is reached;
// after a search that found no place it waits SpawnFailCooldownInSeconds, after a chest
// that could not be made it stops (the next recycle or GameReady starts another loop).
Task<void> McqChestRandomSpawnService::SpawnLoopAsync(McqChestRandomSpawnService* self, CancellationToken token) {
    // Taken before the first await, since self may be gone by the time the loop resumes.
    const CancellationToken life = self->GetDestroyCancellationToken();
    // The order of the tests matters: OnDestroy cancels the spawning token, so a loop that resumes
    // after it stops at the first test and does not touch self.
    while (!token.IsCancellationRequested() && self->CanSpawnMore()) {
        Task<SpawnAttempt> spawn = SpawnChestAsync(self, token);
        const SpawnAttempt attempt = co_await spawn;
        if (life.IsCancellationRequested() || attempt.Outcome == SpawnOutcome::CreationFailed) co_return;
        // A placed chest leads straight to the next search, with no pause.
        if (attempt.Outcome == SpawnOutcome::Placed) continue;
        co_await Platform::Async::Delay(static_cast<double>(self->_config->SpawnFailCooldownInSeconds),
                                        Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, token);
    }
}

Task<McqChestRandomSpawnService::SpawnAttempt> McqChestRandomSpawnService::SpawnChestAsync(
    McqChestRandomSpawnService* self, CancellationToken token) {
    // The search walks the character's navigation areas; without its agent there is none.
    Platform::Navigation::NavMeshAgent* agent = self->_playerAgent.Get();
    // An empty attempt means NotPlaced with no chest, which the loop answers with a cooldown.
    if (!agent) co_return SpawnAttempt{};
    const CancellationToken life = self->GetDestroyCancellationToken();
    const TreasureChestMcqConfig& config = *self->_config;
    Task<Game::World::SpawnPositionResult> search = self->_worldSpawner->GenerateSpawnPositionOnTerrainAsync(
        agent->Settings.AreaMask, config.RandomPositionSearchRadius, config.SpawnSearchTimeoutInSeconds,
        config.GroundLayers, config.ChestsGroundOffset, token, config.ExclusionLayerMask);
    const Game::World::SpawnPositionResult found = co_await search;
    // The spawner went, or the spawning was called off, while the search ran.
    if (life.IsCancellationRequested() || token.IsCancellationRequested() || !found.first) co_return SpawnAttempt{};
    Handle handle;
    bool created = true;
    // Only the failure to make a chest becomes an outcome of its own, which ends the loop instead
    // of trying again after each cooldown. Any other exception leaves this coroutine.
    try {
        handle = self->_pool->Get();
    } catch (const ChestCreationFailed&) {
        created = false;
    }
    if (!created) co_return SpawnAttempt{SpawnOutcome::CreationFailed, nullptr};
    TreasureChestMcqTrigger* chest = handle.Get();
    // The pool can lend a handle whose chest is gone. It is given back at once, as it would
    // otherwise take up a place under the limit.
    if (!chest) {
        self->_pool->Release(handle);
        co_return SpawnAttempt{};
    }
    // A chest from the pool may still carry the state of its last use.
    chest->ResetState();
    Platform::Engine::Transform& transform = chest->GetTransform();
    transform.SetPosition(found.second);
    const int yaw = self->_random->Range(0, FullTurnDegrees);
    transform.SetRotation(Platform::Engine::Quaternion::Euler(0.0f, static_cast<float>(yaw), 0.0f));
    co_return SpawnAttempt{SpawnOutcome::Placed, chest};
}

// With weights 2, 1 and 1, the running sums are 2, 3 and 4: r = 2 gives index 0, r = 2.5 gives
// index 1 and r = 3.5 gives index 2. An empty list gives -1.
int McqChestRandomSpawnService::ChooseChestIndex(const std::vector<ChestData>& chests, float r) {
    float sum = 0.0f;
    for (std::size_t index = 0; index < chests.size(); ++index) {
        sum += chests[index].SpawnProbability;
        if (sum >= r) return static_cast<int>(index);
    }
    return static_cast<int>(chests.size()) - 1;
}

// Either returns a handle to a chest that carries a trigger or logs the reason and throws
// ChestCreationFailed, which SpawnChestAsync catches around the pool's Get.
McqChestRandomSpawnService::Handle McqChestRandomSpawnService::CreateChest() {
    const int index = ChooseChestIndex(_config->Chests, _random->Range(0.0f, _totalProbability));
    const ChestData* kind = _config->GetChest(index);
    if (!kind) {
        Debug::LogError(
            fmt::format("{}: no chest kinds are configured; no chest can be placed", TreasureChestMcqConfig::AssetName),
            this);
        throw ChestCreationFailed();
    }
    TreasureChestMcqTrigger* chest = nullptr;
    if (kind->Template) {
        try {
            GameObject& built = kind->Template(GetTransform());
            chest = built.GetComponentInChildren<TreasureChestMcqTrigger>(true);
            // Without a trigger nothing would hold on to the built object, so it is destroyed
            // rather than left in the scene.
            if (!chest) GameObject::Destroy(built);
        } catch (...) {
            Debug::LogException(std::current_exception(), this);
        }
    }
    if (!chest) {
        Debug::LogError(NoTriggerError(static_cast<std::size_t>(index), *kind), this);
        throw ChestCreationFailed();
    }
    Resolver().InjectGameObject(chest->GetGameObject());
    // The kind is applied once, when the object is made; later loans only go through ResetState.
    chest->Repaint(*kind);
    return Handle(chest);
}

// Only reports. Construction goes on, and a kind that fails here still takes part in the weighted
// draw.
void McqChestRandomSpawnService::CheckChestTemplates() const {
    if (_config->Chests.empty()) {
        Debug::LogError(
            fmt::format("{}: no chest kinds are configured; no chest can be placed", TreasureChestMcqConfig::AssetName),
            this);
        return;
    }
    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    for (std::size_t index = 0; index < _config->Chests.size(); ++index) {
        const ChestData& kind = _config->Chests[index];
        bool carriesTrigger = false;
        if (kind.Template && scene) {
            // Built under an inactive holder, so that none of its components wakes, and
            // dropped at once.
            GameObject& holder = scene->CreateGameObject("ChestTemplateCheck", &GetTransform());
            holder.SetActive(false);
            // An exception from one template is logged and the remaining kinds are still checked.
            // The holder is removed below in either case.
            try {
                const GameObject& built = kind.Template(holder.GetTransform());
                carriesTrigger = built.GetComponentInChildren<TreasureChestMcqTrigger>(true) != nullptr;
            } catch (...) {
                Debug::LogException(std::current_exception(), this);
            }
            // The test chest was built under the holder, so it goes together with it.
            GameObject::DestroyImmediate(holder);
        }
        if (!carriesTrigger) Debug::LogError(NoTriggerError(index, kind), this);
    }
}

}  // namespace Game::Questions
