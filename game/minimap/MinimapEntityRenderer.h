#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/minimap/MinimapPlayerIcon.h"
#include "game/minimap/api/MinimapEntity.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Minimap {

// Shows every player of the session as a pooled icon under its object.
//   inputs: every frame (real time); the ready event's session; game-state changes;
//   state:  the session's handle (none once it ended), the icons drawn by entity id, the
//           real time of the last refresh;
//   output: icons handed out, moved on and given back; a log line whenever the shown
//           entries change.
class MinimapEntityRenderer final : public Game::World::CompositeSubscriberComponent {
public:
    // Refreshes at most twice a second: the server's places move on every tick, but the
    // icons glide between refreshes.
    static constexpr double UpdateInterval = 0.5;

    // Builds one icon object under the parent; the renderer injects it.
    std::function<Platform::Engine::GameObject&(Platform::Engine::Transform&)> playerIconTemplate;
    // The orthographic camera that sees the icons' layer alone: on while rendering, above
    // the local player's icon by cameraHeight.
    Platform::Engine::ObjectHandle<Platform::Engine::Camera> minimapCamera;
    float cameraHeight = 50.0f;

    // A running session, once its mode is set: a host renders; otherwise a client in
    // GameReady. A dedicated server never does.
    bool IsRenderingEnabled();
    void PeriodicMinimapUpdate();
    std::pair<bool, MinimapPlayerIcon*> TryAddMiniMapEntityIcon(const MinimapEntity& entity);
    void MinimapIconRemoved(const std::string& id);
    void ReleasePools();

    const std::map<std::string, MinimapPlayerIcon*, std::less<>>& DrawnIcons() const { return _drawnIconsLookup; }
    const Base::Pools::ExtendedObjectPool<MinimapPlayerIcon*>& IconsPool() const { return *_iconsPool; }
    bool HasSession() const { return _hasRunner; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    MinimapPlayerIcon* CreateIcon();

    std::shared_ptr<IMinimapEntityProvider> _provider;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::unique_ptr<Base::Pools::ExtendedObjectPool<MinimapPlayerIcon*>> _iconsPool;
    std::map<std::string, MinimapPlayerIcon*, std::less<>> _drawnIconsLookup;
    double _timeCounter = -UpdateInterval;
    Platform::Net::NetworkRunnerHandle _runner;
    bool _hasRunner = false;
    std::string _lastLogged;
    std::vector<std::string> _missing;
};

}  // namespace Game::Minimap
