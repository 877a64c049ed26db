/*
 * Lends, paints and takes back owner plates as bus messages and setting changes arrive. A
 * standalone tower message adds a plate while its tower is alive and otherwise releases the plate
 * of that student. The own tower's plate goes through RefreshOwnPlate, which drops it and decides
 * afresh whether to lend one. No map from student to plate is kept: ReleasePlateOf searches the
 * lent plates and compares student ids through their data contexts. The base's OnConstruct builds
 * the pool that all of this depends on.
 */
#include "game/tower/Owners/StandaloneTowersOwnersInfoDrawer.h"

#include <algorithm>
#include <utility>

#include "game/platformdata/api/LumenspireStudent.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/IVisualStateManager.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Tower {

namespace {

std::optional<std::string> StudentIdOf(const std::shared_ptr<StandaloneTowerPlayer>& player) {
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& student = player ? player->LumenspireStudent() : nullptr;
    return student ? student->StudentId : std::nullopt;
}

std::optional<std::string> StudentIdOf(const std::shared_ptr<Game::PlatformData::LumenspireStudent>& student) {
    return student ? student->StudentId : std::nullopt;
}

}  // namespace

void StandaloneTowersOwnersInfoDrawer::OnConstruct() {
    // Has to run first: it creates the pool, which AddPlate uses without a null check.
    TowerOwnerInfoDrawer::OnConstruct();
    _playerTower = Resolver().TryResolve<IPlayerTower>();
    _stateContainer = Resolver().TryResolve<Game::Startup::IStateContainer>();
    _visualStateManager = Resolver().TryResolve<IVisualStateManager>();
}

std::vector<Platform::Bus::Subscription> StandaloneTowersOwnersInfoDrawer::SubscribeToEvents() {
    // Starting from the base's list keeps its subscriptions beside the three added here.
    std::vector<Platform::Bus::Subscription> subscriptions = TowerOwnerInfoDrawer::SubscribeToEvents();
    subscriptions.push_back(SubscribeAsync<StandaloneTowerEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<StandaloneTowerEventArgs>>(),
        [this](std::shared_ptr<const StandaloneTowerEventArgs> message, Platform::Async::CancellationToken) {
            if (!message) return Platform::Async::CompletedTask();
            if (message->IsAlive()) {
                AddPlate(message->Player());
            } else {
                ReleasePlateOf(StudentIdOf(message->Player()));
            }
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
               Platform::Async::CancellationToken) {
            // Every state but GameReady empties the drawer; reaching GameReady adds nothing by
            // itself, so plates come back with later messages.
            if (message && message->GameState() != Game::Startup::GameState::GameReady) ReleaseAll();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) {
            if (args.IsMyTower()) RefreshOwnPlate();
        }));
    return subscriptions;
}

Platform::Async::Task<void> StandaloneTowersOwnersInfoDrawer::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    if (args && args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) RefreshOwnPlate();
    return Platform::Async::CompletedTask();
}

void StandaloneTowersOwnersInfoDrawer::OnDisable() {
    TowerOwnerInfoDrawer::OnDisable();
    // Plates are given back to the pool, not destroyed, so they can be lent again.
    ReleaseAll();
}

// Lends without looking for a plate the student already has, which is why RefreshOwnPlate releases
// before it adds. The pool gives null when no template is set, and then nothing is painted.
void StandaloneTowersOwnersInfoDrawer::AddPlate(std::shared_ptr<StandaloneTowerPlayer> player) {
    StandaloneTowerOwnerInfo* plate = TowerOwnerInfoComponentsPool().Get();
    if (plate) plate->Repaint(std::move(player));
}

void StandaloneTowersOwnersInfoDrawer::ReleasePlateOf(const std::optional<std::string>& studentId) {
    const std::vector<StandaloneTowerOwnerInfo*>& plates = ActivePlates();
    const auto found = std::find_if(plates.begin(), plates.end(), [&studentId](StandaloneTowerOwnerInfo* plate) {
        return plate && StudentIdOf(plate->DataContext()) == studentId;
    });
    if (found != plates.end()) TowerOwnerInfoComponentsPool().Release(*found);
}

void StandaloneTowersOwnersInfoDrawer::RefreshOwnPlate() {
    // Read once, so the id released and the student painted below are the same.
    const auto student = _stateContainer ? _stateContainer->CurrentStudent() : nullptr;
    ReleasePlateOf(StudentIdOf(student));
    // The release above is unconditional, so leaving the roaming view ends with no own plate,
    // while a repeated call in that view ends with a fresh one.
    if (_playerTower && _visualStateManager && _visualStateManager->CanDisplayRoamingVisualsOnLocalTower()) {
        AddPlate(std::make_shared<StandaloneTowerPlayer>(_playerTower.get(), student));
    }
}

void StandaloneTowersOwnersInfoDrawer::ReleaseAll() { ReleaseAllPlates(); }

}  // namespace Game::Tower
