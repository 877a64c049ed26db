/*
 * Turns the tower's streak count into the local character's Luck attribute. Three bus
 * subscriptions share the flag _restored: the restore announcement raises it and writes the value,
 * a tower status change writes again only while it is up, and a game state other than GameReady
 * lowers it. Both writes go through SetStreak, which does nothing when the tower, its stack or the
 * character's attributes are absent.
 */
#include "game/character/Persistence/StreakControllerService.h"

#include "Platform/Bus/Interfaces.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Character {

using Platform::Async::CancellationToken;

StreakControllerService::StreakControllerService(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver), _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)) {
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                if (args) OnGameStateChanged(args->GameState());
                return Platform::Async::CompletedTask();
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<LocalCharacterAttributesRestoredEventArgs>>()->Subscribe(
            [this](const LocalCharacterAttributesRestoredEventArgs&) {
                // The flag goes up even if the write below finds no tower or character yet, so a
                // later tower change is let through and tries again.
                _restored = true;
                SetStreak();
            }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerStatusChangedEventArgs>>()->Subscribe(
            [this](const Game::Tower::TowerStatusChangedEventArgs&) {
                if (_restored) SetStreak();
            }));
}

StreakControllerService::~StreakControllerService() { Dispose(); }

// The callbacks capture this, so the subscriptions must end before the object does; the destructor
// comes through here too.
void StreakControllerService::Dispose() { _subscriptions.Dispose(); }

void StreakControllerService::OnGameStateChanged(Game::Startup::GameState state) {
    // Leaving GameReady ends the load's restore; the next GameReady restores anew. GameReady
    // itself clears nothing: its restore may already have been announced.
    if (state != Game::Startup::GameState::GameReady) _restored = false;
}

void StreakControllerService::SetStreak() {
    Game::Tower::IPlayerTower* tower = PlayerTower();
    const Game::Tower::ILumenspireStackProgress* stack = tower ? tower->DataContext() : nullptr;
    const ICharacterAttributes* attributes = nullptr;
    if (!stack || !_roamingPlayer->TryGetAttributes(attributes) || !attributes) return;
    // A count of 5 gives 5 × 1.0 = 5.0; the product stays a double until the cast in the call
    // below.
    const double luck = stack->CalculateStreakCount(0) * AttributeMultiplier;
    attributes->TrySetAttributeValue(
        ICharacterAttributes::LuckAttributeName, static_cast<float>(luck),
        CharacterAttributeModifyFlags::ForceChange | CharacterAttributeModifyFlags::IsClientAuthored);
}

Game::Tower::IPlayerTower* StreakControllerService::PlayerTower() {
    // A failed lookup leaves the pointer null, so each later call asks the container again; once a
    // tower is found, it is kept and shared for the life of this service.
    if (!_playerTower) _playerTower = _resolver->TryResolve<Game::Tower::IPlayerTower>();
    return _playerTower.get();
}

}  // namespace Game::Character
