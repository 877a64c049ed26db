#include "game/minimap/MinimapEntityRenderer.h"

#include <algorithm>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Minimap {

using Platform::Engine::GameObject;

void MinimapEntityRenderer::OnConstruct() {
    _provider = Resolver().TryResolve<IMinimapEntityProvider>();
    _stateContainer = Resolver().TryResolve<Game::Startup::IStateContainer>();
    _roamingPlayer = Resolver().TryResolve<Game::Character::IRoamingPlayer>();
    Base::Pools::ObjectPoolSettings settings;
    settings.CollectionCheck = true;
    settings.DefaultCapacity = 10;
    settings.MaxSize = 10000;
    settings.FillToCapacity = false;
    _iconsPool = std::make_unique<Base::Pools::ExtendedObjectPool<MinimapPlayerIcon*>>(
        [this] { return CreateIcon(); },
        [](MinimapPlayerIcon* const& icon) {
            if (icon) icon->GetGameObject().SetActive(true);
        },
        [](MinimapPlayerIcon* const& icon) {
            if (icon) icon->GetGameObject().SetActive(false);
        },
        [](MinimapPlayerIcon* const& icon) {
            if (icon) GameObject::Destroy(icon->GetGameObject());
        },
        settings);
}

MinimapPlayerIcon* MinimapEntityRenderer::CreateIcon() {
    if (!playerIconTemplate) return nullptr;
    GameObject& object = playerIconTemplate(GetTransform());
    Resolver().InjectGameObject(object);
    return object.GetComponent<MinimapPlayerIcon>();
}

std::vector<Platform::Bus::Subscription> MinimapEntityRenderer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto ready =
            Resolver().TryResolve<Platform::Bus::ISubscriber<Game::Multiplayer::NetworkRunnerReadyEventArgs>>()) {
        // Only the handle is kept: it answers as no session once that session ended.
        subscriptions.push_back(ready->Subscribe([this](const Game::Multiplayer::NetworkRunnerReadyEventArgs& args) {
            _runner = args.Handle();
            _hasRunner = true;
        }));
    }
    if (auto states =
            Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()) {
        subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
            *states, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
                            Platform::Async::CancellationToken) {
                if (message && message->GameState() != Game::Startup::GameState::GameReady) ReleasePools();
                return Platform::Async::CompletedTask();
            }));
    }
    return subscriptions;
}

bool MinimapEntityRenderer::IsRenderingEnabled() {
    if (!_hasRunner) return false;
    const Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) {
        // The session ended: it is forgotten, and its icons go with it.
        _runner = {};
        _hasRunner = false;
        ReleasePools();
        return false;
    }
    if (!runner->IsRunning()) return false;
    if (runner->Mode() == Platform::Net::GameMode::Host) return true;
    return !runner->IsServer() && _stateContainer &&
           _stateContainer->GameState() == Game::Startup::GameState::GameReady;
}

void MinimapEntityRenderer::Update() {
    const bool enabled = IsRenderingEnabled();
    if (Platform::Engine::Camera* camera = minimapCamera.Get(); camera && camera->IsEnabled() != enabled) {
        camera->SetEnabled(enabled);
    }
    if (!enabled) return;
    try {
        PeriodicMinimapUpdate();
    } catch (...) {
        // A state not yet live in the session: the next refresh tries again.
    }
}

void MinimapEntityRenderer::LateUpdate() {
    Platform::Engine::Camera* camera = minimapCamera.Get();
    const GameObject* local = _roamingPlayer ? _roamingPlayer->PlayerObject() : nullptr;
    if (!camera || !camera->IsEnabled() || !local) return;
    const Platform::Engine::Vector3 player = local->GetTransform().GetPosition();
    const float height = GetTransform().GetPosition().y + cameraHeight;
    camera->GetTransform().SetPosition({player.x, height, player.z});
}

void MinimapEntityRenderer::PeriodicMinimapUpdate() {
    const double now = Platform::Engine::Time::RealtimeSinceStartupAsDouble();
    if (now - _timeCounter < UpdateInterval) return;
    _timeCounter = now;
    if (!_provider) return;
    const std::vector<MinimapEntity>& entities = _provider->GetPlayersInfo();
    for (const MinimapEntity& entity : entities) {
        auto found = _drawnIconsLookup.find(entity.Id);
        MinimapPlayerIcon* icon = found != _drawnIconsLookup.end() ? found->second : nullptr;
        if (!icon) icon = TryAddMiniMapEntityIcon(entity).second;
        if (icon) icon->RefreshItem(entity);
    }
    // Every drawn id the entities no longer name goes, whatever the counts: a player who
    // leaves as another joins leaves the count as it was.
    _missing.clear();
    for (const auto& [id, icon] : _drawnIconsLookup) {
        const bool present = std::any_of(entities.begin(), entities.end(),
                                         [&id = id](const MinimapEntity& entity) { return entity.Id == id; });
        if (!present) _missing.push_back(id);
    }
    for (const std::string& id : _missing) MinimapIconRemoved(id);
    std::string line = FormatMinimapEntries(entities);
    if (line != _lastLogged) {
        Platform::Log::Debug::Log(line);
        _lastLogged = std::move(line);
    }
}

std::pair<bool, MinimapPlayerIcon*> MinimapEntityRenderer::TryAddMiniMapEntityIcon(const MinimapEntity& entity) {
    if (entity.MinimapIconType != MinimapIconType::Player || _drawnIconsLookup.contains(entity.Id) || !_iconsPool) {
        return {false, nullptr};
    }
    MinimapPlayerIcon* icon = _iconsPool->Get();
    if (!icon) return {false, nullptr};
    icon->Repaint(entity);
    _drawnIconsLookup.emplace(entity.Id, icon);
    return {true, icon};
}

void MinimapEntityRenderer::MinimapIconRemoved(const std::string& id) {
    auto found = _drawnIconsLookup.find(id);
    if (found == _drawnIconsLookup.end()) return;
    MinimapPlayerIcon* icon = found->second;
    _drawnIconsLookup.erase(found);
    if (icon && _iconsPool) _iconsPool->Release(icon);
}

void MinimapEntityRenderer::ReleasePools() {
    if (_iconsPool) _iconsPool->ReleaseAll();
    _drawnIconsLookup.clear();
    _lastLogged.clear();
}

void MinimapEntityRenderer::OnDestroy() {
    _drawnIconsLookup.clear();
    _runner = {};
    _hasRunner = false;
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Minimap
