/*
 * Builds a tower at the base of each remote player and gives it back when the base despawns or the
 * game leaves GameReady. A ready event files an Entry under the base and starts BuildAsync, which
 * downloads the student's stack, has the builder generate the tower and announces it. The Entry is
 * shared between that coroutine and the event handlers: the handlers cancel and mark it, and the
 * coroutine looks at it again after its waits. Which side returns a tower depends on Building, so
 * that flag and Released must be kept up to date on every path.
 */
#include "game/multiplayer/Gameplay/NetworkTowerPopulator.h"

#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"
#include "game/tower/api/TowerBuildArguments.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Log::Debug;

// One base's tower: built, or still building under its own cancellation.
struct NetworkTowerPopulator::Entry {
    // Null until the builder has supplied a tower, so a release during the download has nothing to
    // announce or give back.
    std::shared_ptr<Game::Tower::StandaloneTowerPlayer> Player;
    // One source per entry, so the despawn of one base stops its own build and leaves the others
    // running.
    CancellationTokenSource Build;
    bool Building = true;
    // Released while building: the build gives the tower back once it stopped.
    bool Released = false;
};

NetworkTowerPopulator::NetworkTowerPopulator() {
    // The towers go back when the game leaves GameReady even while this object is inactive.
    unsubscribeOnRemovalOnly = true;
}

void NetworkTowerPopulator::OnConstruct() {
    _builder = Resolver().Resolve<Game::Tower::ITowerBuilder>();
    _downloader = Resolver().Resolve<Game::Tower::ITowerDownloaderService>();
    _gameConfig = Resolver().TryResolve<Game::Startup::GameConfig>();
    // Without a registered config the default one applies, so BuildAsync can read the repaint
    // settings without a null check.
    if (!_gameConfig) _gameConfig = std::make_shared<Game::Startup::GameConfig>();
    _towerPublisher = Resolver().Resolve<Platform::Bus::IAsyncPublisher<Game::Tower::StandaloneTowerEventArgs>>();
}

std::vector<Platform::Bus::Subscription> NetworkTowerPopulator::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>()->Subscribe(
            [this](const Game::Tower::TowerBaseReadyEventArgs& args) { OnTowerBaseReady(args); }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
            [this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
            return OnGameStateChangedAsync(std::move(args));
        }));
    // The quit event is optional: where no subscriber is registered, the component works without
    // it.
    if (auto quit = Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Startup::ApplicationQuitEventArgs>>()) {
        subscriptions.push_back(
            quit->Subscribe([this](const Game::Startup::ApplicationQuitEventArgs&) { CancelAll(); }));
    }
    return subscriptions;
}

// Builds can outlive this component. They stop at their next token check, and BuildAsync reaches
// the component only through a handle that it tests after its waits.
void NetworkTowerPopulator::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    CancelAll();
}

// True from the ready event on, so also while the tower is still downloading or building.
bool NetworkTowerPopulator::HasTowerFor(const GameObject* towerBase) const { return _towers.contains(towerBase); }

void NetworkTowerPopulator::OnTowerBaseReady(const Game::Tower::TowerBaseReadyEventArgs& args) {
    // The local player's base gets no tower here, and a repeated ready event for a base already in
    // the table starts no second build.
    if (args.IsLocalPlayer() || !args.TowerBase() || _towers.contains(args.TowerBase())) return;
    auto entry = std::make_shared<Entry>();
    // Filed before the build starts, so a despawn or a second ready event during the download
    // already finds the entry.
    _towers[args.TowerBase()] = entry;
    Platform::Async::Forget(BuildAsync(this, args.TowerBase(), args.StudentId(), entry));
}

// Inputs: the base and its student. State: the entry, checked after each wait. Output:
// a built and announced tower, or the tower given back once the build stopped.
Task<void> NetworkTowerPopulator::BuildAsync(Platform::Engine::ObjectHandle<NetworkTowerPopulator> self,
                                             Platform::Engine::ObjectHandle<GameObject> base, std::string studentId,
                                             std::shared_ptr<Entry> entry) {
    // The coroutine keeps its own reference to the builder, so it can still give the tower back
    // after the component is destroyed.
    std::shared_ptr<Game::Tower::ITowerBuilder> builder = self.Get()->_builder;
    Game::Tower::IKorvoTower* tower = nullptr;
    try {
        const CancellationToken token = entry->Build.Token();
        Task<Game::Tower::LumenspireStackDownload> download =
            self.Get()->_downloader->GetLumenspireStackAsync(studentId, std::nullopt, token, {});
        const Game::Tower::LumenspireStackDownload result = co_await download;
        token.ThrowIfCancellationRequested();
        // The base or the component may have been destroyed during the download, so both handles
        // are tested along with the response.
        if (!result.Response || !result.Response->Success() || !result.Response->Data() ||
            !result.Response->Data()->Stack || !base || !self) {
            Debug::LogWarning("NetworkTowerPopulator: no tower for student " + studentId);
            entry->Building = false;
            if (NetworkTowerPopulator* populator = self.Get()) {
                // The entry is dropped so that a later ready event for this base can try again.
                // The comparison matters when the base was released and became ready again during
                // the wait: the table then holds a newer entry, which must stay.
                if (auto found = populator->_towers.find(base.Get());
                    found != populator->_towers.end() && found->second == entry) {
                    populator->_towers.erase(found);
                }
            }
            co_return;
        }
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        student->StudentId = studentId;
        tower = builder->GetTower(base.Get()->GetTransform().GetPosition(), true);
        if (!tower) throw std::runtime_error("The builder has no tower for student " + studentId);
        // Set before the blocks are generated, so a release in the middle of the build can already
        // announce the removal.
        entry->Player = std::make_shared<Game::Tower::StandaloneTowerPlayer>(tower, student);
        const Game::Startup::TowerRepaintConfig repaint = self.Get()->_gameConfig->LocalTowerRepaintConfig;
        Task<bool> build = builder->GenerateTowerAsync(
            *tower, student, result.Response->Data()->Stack, Game::Tower::TowerGenerationFlags::None,
            Game::Tower::BlockObjectKind::Normal, self.Get()->yieldEveryXBlocks, repaint.ShowAllGradeRange,
            repaint.AllowGradesCutoff, token);
        const bool built = co_await build;
        // Cleared before the checks below can throw: from here on no blocks are being placed, so a
        // later release may return the tower itself.
        entry->Building = false;
        token.ThrowIfCancellationRequested();
        // The component is used again just below, so a destroyed one ends the build here even if
        // the token was not cancelled.
        if (entry->Released || !self) throw Platform::Async::OperationCanceledException();
        if (built) {
            Debug::Log("NetworkTowerPopulator: the tower of student " + studentId + " is built at its base");
        } else {
            Debug::LogWarning("NetworkTowerPopulator: the tower of student " + studentId + " was not built");
        }
        // Published without the build's token, so a cancellation arriving now does not cut the
        // announcement short.
        Task<void> announce = self.Get()->_towerPublisher->PublishAsync(
            Game::Tower::StandaloneTowerEventArgs(entry->Player, true), CancellationToken::None());
        co_await announce;
    } catch (const Platform::Async::OperationCanceledException&) {
        // Cancelled silently; the tower goes back below if nobody else gives it back.
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    // Also covers the exits by exception before the generation finished, such as a cancelled
    // download or a builder without a tower. Left true, it would make a later release wait for a
    // build that no longer runs.
    entry->Building = false;
    // A release that came while the tower was building left it to the build.
    if (entry->Released && tower) builder->ReleaseTower(*tower);
}

// Expects an entry already taken out of the table. Cancelling comes first so that the build stops
// at its next check, and an exception from it is only logged, so the removal is still announced.
void NetworkTowerPopulator::Release(const std::shared_ptr<Entry>& entry) {
    try {
        entry->Build.Cancel();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    entry->Released = true;
    if (entry->Player) {
        Platform::Async::Forget(
            _towerPublisher->PublishAsync(Game::Tower::StandaloneTowerEventArgs(entry->Player, false), {}));
    }
    // While blocks are still being placed the tower is left alone; BuildAsync sees Released and
    // returns it after the generation has stopped.
    if (!entry->Building && entry->Player && entry->Player->Tower()) _builder->ReleaseTower(*entry->Player->Tower());
}

void NetworkTowerPopulator::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args) ||
        args.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned) {
        return;
    }
    if (auto found = _towers.find(args.SceneObject()); found != _towers.end()) {
        // The copy keeps the entry alive, since erasing drops the table's reference and a finished
        // build holds none.
        std::shared_ptr<Entry> entry = found->second;
        _towers.erase(found);
        Release(entry);
    }
    // When the local player's own base goes, the builds still running for the other players are
    // stopped too; their entries stay in the table.
    if (args.IsLocalPlayer()) CancelAll();
}

Task<void> NetworkTowerPopulator::OnGameStateChangedAsync(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
    if (!args || args->GameState() == Game::Startup::GameState::GameReady) co_return;
    // The table is emptied before the first wait. Events that arrive during the waits then see no
    // old entries and cannot disturb the loops, which run over the local map.
    std::map<const GameObject*, std::shared_ptr<Entry>> towers = std::exchange(_towers, {});
    // All builds are cancelled before any announcement is awaited; otherwise the later ones would
    // go on building while the first is being handled.
    for (auto& [base, entry] : towers) entry->Build.Cancel();
    for (auto& [base, entry] : towers) {
        entry->Released = true;
        if (entry->Player) {
            // A handler that fails costs only its own announcement: the loop goes on and the
            // remaining towers are still handled.
            try {
                Task<void> announce = _towerPublisher->PublishAsync(
                    Game::Tower::StandaloneTowerEventArgs(entry->Player, false), CancellationToken::None());
                co_await announce;
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
        if (!entry->Building && entry->Player && entry->Player->Tower()) {
            _builder->ReleaseTower(*entry->Player->Tower());
        }
    }
}

// Stops builds without releasing anything. The entries remain, so a later despawn or state change
// still finds the towers and can give them back.
void NetworkTowerPopulator::CancelAll() {
    for (auto& [base, entry] : _towers) {
        try {
            entry->Build.Cancel();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Game::Multiplayer
