/*
 * Switches groups of scene objects so that those of the current view mode are on and those of
 * other modes off. The mode is applied at construction, at GameReady and when the view-mode
 * setting changes. Any other game state deactivates the objects of every group until the mode is
 * applied again.
 */
#include "game/character/Roaming/GameplayViewSceneObjectsCoordinator.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "game/startup/api/GameLoad/GameState.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"

namespace Game::Character {

using Game::World::GameViewModeTogglables;

void GameplayViewSceneObjectsCoordinator::Update(GameViewModeTogglables& group, bool enabled, bool setBehavioursToo) {
    for (Platform::Engine::GameObject* object : group.objects) {
        // Compares the object's own flag, not its state in the hierarchy, so one under an inactive
        // parent is still set correctly. Empty entries are skipped.
        if (object && object->IsActiveSelf() != enabled) object->SetActive(enabled);
    }
    if (!setBehavioursToo) return;
    for (Platform::Engine::Component* behaviour : group.behaviours) {
        if (behaviour) behaviour->SetEnabled(enabled);
    }
    for (Platform::Engine::Component* renderer : group.renderers) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

void GameplayViewSceneObjectsCoordinator::ApplyMode(Game::World::GameViewMode mode) {
    // The matching group is turned on last, after the others are off. An object listed for both
    // Tower and Roaming is thus switched off by the Tower group and on again when Roaming is
    // applied; the reverse order could leave it hidden. With no matching group everything listed
    // ends up off.
    GameViewModeTogglables* first = nullptr;
    for (GameViewModeTogglables& group : viewModeTogglables) {
        if (group.Mode() == mode) {
            if (!first) first = &group;
            continue;
        }
        Update(group, false, true);
    }
    if (first) Update(*first, true, true);
}

void GameplayViewSceneObjectsCoordinator::ApplyCurrentMode() {
    // The setting's mode and the world's mode share their values.
    ApplyMode(static_cast<Game::World::GameViewMode>(GameSettings()->GameViewMode()));
}

void GameplayViewSceneObjectsCoordinator::OnConstruct() {
    SubscriberComponentWithSettings::OnConstruct();
    _stateSubscriber =
        Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    ApplyCurrentMode();
}

std::vector<Platform::Bus::Subscription> GameplayViewSceneObjectsCoordinator::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions = SubscriberComponentWithSettings::SubscribeToEvents();
    subscriptions.push_back(SubscribeAsync(
        *_stateSubscriber, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                  Platform::Async::CancellationToken) {
            if (args->GameState() == Game::Startup::GameState::GameReady) {
                ApplyCurrentMode();
            } else {
                // Only the objects are deactivated; behaviours and renderers keep their flags
                // until ApplyCurrentMode sets them.
                for (GameViewModeTogglables& group : viewModeTogglables) Update(group, false, false);
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

Platform::Async::Task<void> GameplayViewSceneObjectsCoordinator::OnGameSettingChanged(
    std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
    if (args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) ApplyCurrentMode();
    return Platform::Async::CompletedTask();
}

}  // namespace Game::Character
