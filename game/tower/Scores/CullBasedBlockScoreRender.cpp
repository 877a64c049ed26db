/*
 * Lends score markers to the own tower's rows as the culling group reports them visible, and takes
 * them back when they leave view or the tower changes. OnConstruct prepares the pools and the
 * culling callback; a Ready status then lets SetUp give each row a sphere and a ScoreGroup under
 * the same index. Culling events find their group by that index, and the group borrows markers
 * through CreateBlockScore. UpdatePositions then moves whatever is lent after the camera has
 * updated.
 */
#include "game/tower/Scores/CullBasedBlockScoreRender.h"

#include <utility>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/tower/Entities/TowerBlockGroup.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/ITowerBuilder.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/Config/UIConfig.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower {

namespace {

// A row of three unit blocks fits in a sphere of this radius around its middle.
constexpr float RowBoundingRadius = 1.0f;

}  // namespace

// Wraps a template in a pool whose create step also injects the new object, so a graphic is
// injected when it is built and not on each loan. Without a template the pool yields null
// graphics, and without a parent they hang under this component's own transform. The create
// function captures this, so the pool must not be used after the component is gone.
template <class TGraphic>
std::unique_ptr<Base::Pools::ExtendedObjectPool<TGraphic*>> CullBasedBlockScoreRender::MakeGraphicPool(
    std::function<TGraphic*(Platform::Engine::Transform&)> graphicTemplate, Platform::Engine::Transform* parent) {
    auto create = [this, graphicTemplate = std::move(graphicTemplate), parent]() -> TGraphic* {
        if (!graphicTemplate) return nullptr;
        TGraphic* graphic = graphicTemplate(parent ? *parent : GetTransform());
        if (graphic) Resolver().InjectGameObject(graphic->GetGameObject());
        return graphic;
    };
    auto destroy = [](TGraphic* const& graphic) {
        if (graphic) Platform::Engine::GameObject::Destroy(graphic->GetGameObject());
    };
    return std::make_unique<Base::Pools::ExtendedObjectPool<TGraphic*>>(create, nullptr, nullptr, destroy);
}

void CullBasedBlockScoreRender::OnConstruct() {
    _worldCamera = Resolver().TryResolve<IWorldCamera>();
    _playerTower = Resolver().TryResolve<IPlayerTower>();
    _uiConfig = Resolver().TryResolve<Game::UI::UIConfig>();
    // A default configuration stands in for a missing one, because UpdatePositions dereferences
    // _uiConfig without a check.
    if (!_uiConfig) _uiConfig = std::make_shared<const Game::UI::UIConfig>();
    _towerBuilder = Resolver().TryResolve<ITowerBuilder>();

    _cullingGroup.SetOnStateChanged(
        [this](const Platform::Engine::CullingGroupEvent& change) { OnCullingStateChanged(change); });
    if (_worldCamera) _cullingGroup.SetTargetCamera(_worldCamera->Camera());

    _iconsPool = MakeGraphicPool<BlockScoreImage>(iconTemplate, iconsParent);
    _textsPool = MakeGraphicPool<BlockScoreText>(labelTemplate, textsParent);
    // A marker takes one icon and one label from their pools when it is built, not each time it is
    // lent; a loan only runs OnFetch and a return only OnRelease. The create function dereferences
    // both graphic pools, so they are made first.
    _scoresPool = std::make_unique<ScorePool>(
        [this] { return std::make_shared<BlockScore>(_iconsPool->GetPooled(), _textsPool->GetPooled()); },
        [](const std::shared_ptr<BlockScore>& score) { score->OnFetch(); },
        [](const std::shared_ptr<BlockScore>& score) { score->OnRelease(); }, nullptr);
}

std::vector<Platform::Bus::Subscription> CullBasedBlockScoreRender::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& args) { OnTowerStatusChanged(args); }));
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> message,
               Platform::Async::CancellationToken) {
            // Reaching GameReady builds nothing here: the groups come back only with the next
            // Ready status of the own tower.
            if (message && message->GameState() != Game::Startup::GameState::GameReady) ResetAll();
            return Platform::Async::CompletedTask();
        }));
    if (auto cameraEvents = Resolver().TryResolve<Game::World::CameraUpdateEvents>()) {
        const auto id = cameraEvents->OnPostUpdate.Add([this] { UpdatePositions(); });
        // The subscription holds the events object by shared pointer, so it still exists when the
        // handler is removed.
        subscriptions.emplace_back([cameraEvents, id] { cameraEvents->OnPostUpdate.Remove(id); });
    } else {
        Platform::Log::Debug::LogWarning("CullBasedBlockScoreRender: no camera update events; nothing is placed");
    }
    return subscriptions;
}

// Called by the score groups; it needs the pool that OnConstruct makes.
IBlockScoreFactory::Handle CullBasedBlockScoreRender::CreateBlockScore() { return _scoresPool->GetPooled(); }

void CullBasedBlockScoreRender::RepaintTower() {
    if (!_towerBuilder || !_playerTower) {
        Platform::Log::Debug::LogWarning("CullBasedBlockScoreRender: no tower builder or own tower to repaint");
        return;
    }
    // The token ties the unawaited repaint to this component's life.
    Platform::Async::Forget(_towerBuilder->RepaintTowerAsync(*_playerTower, GetDestroyCancellationToken()));
}

void CullBasedBlockScoreRender::Cleanup() { _cullingGroup.Dispose(); }

const std::vector<std::shared_ptr<BlockScore>>& CullBasedBlockScoreRender::ActiveScores() const {
    // The static empty list lets the method return a valid reference before the pools exist.
    static const std::vector<std::shared_ptr<BlockScore>> none;
    return _scoresPool ? _scoresPool->GetActiveItems() : none;
}

const ScoreGroup* CullBasedBlockScoreRender::GetScoreGroup(int index) const {
    const auto found = _scoreGroupsLookup.find(index);
    return found == _scoreGroupsLookup.end() ? nullptr : found->second.get();
}

void CullBasedBlockScoreRender::OnTowerStatusChanged(const TowerStatusChangedEventArgs& args) {
    if (!args.IsMyTower() || !args.Tower()) return;
    // Every status change of the own tower drops the old groups first, as they point at rows that
    // may be replaced. Two Ready messages in a row therefore rebuild the groups and do not double
    // the markers.
    ResetAll();
    if (args.State() == TowerState::Ready) SetUp(*args.Tower());
}

void CullBasedBlockScoreRender::SetUp(IKorvoTower& tower) {
    const std::vector<TowerRow*> rows = tower.GetRows();
    _boundingSpheres.resize(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int index = static_cast<int>(k);
        // The index k names both the sphere and its group: with 12 rows, sphere 11 belongs to the
        // group under key 11. The position is read once here, so a row that moves later keeps its
        // old sphere until the next SetUp.
        _boundingSpheres[k] = {rows[k]->GetTransform().GetPosition(), RowBoundingRadius};
        _scoreGroupsLookup[index] = std::make_unique<ScoreGroup>(*rows[k], *this, index);
    }
    // The camera may have come after this component was made.
    Platform::Engine::Camera* camera = _worldCamera ? _worldCamera->Camera() : nullptr;
    if (camera) _cullingGroup.SetTargetCamera(camera);
    _cullingGroup.SetBoundingSpheres(_boundingSpheres);
    _cullingGroup.SetBoundingSphereCount(static_cast<int>(_boundingSpheres.size()));
    _cullingGroup.SetBoundingDistances(boundingDistances);
    if (camera) _cullingGroup.SetDistanceReferencePoint(&camera->GetTransform());
    // The starting visibility is asked for here; OnCullingStateChanged deals with the changes
    // after it.
    for (auto& [index, group] : _scoreGroupsLookup) group->SetVisible(_cullingGroup.IsVisible(index));
}

// Hiding a group returns its markers to the pool. The culling group keeps its spheres, so an event
// may still arrive for an index that has no group.
void CullBasedBlockScoreRender::ResetAll() {
    for (auto& [index, group] : _scoreGroupsLookup) group->SetVisible(false);
    _scoreGroupsLookup.clear();
}

void CullBasedBlockScoreRender::OnCullingStateChanged(const Platform::Engine::CullingGroupEvent& change) {
    const auto found = _scoreGroupsLookup.find(change.index);
    // Drops events for rows that ResetAll has already removed.
    if (found == _scoreGroupsLookup.end()) return;
    if (change.HasBecomeVisible()) found->second->SetVisible(true);
    if (change.HasBecomeInvisible()) found->second->SetVisible(false);
}

void CullBasedBlockScoreRender::UpdatePositions() {
    if (!_scoresPool) return;
    // A copy: nothing here lends or releases, but the list is the pool's own.
    const std::vector<std::shared_ptr<BlockScore>> scores = _scoresPool->GetActiveItems();
    for (const auto& score : scores) score->UpdatePosition(*_uiConfig);
}

// The order matters: the culling group stops first, then ResetAll returns the lent markers while
// their pool still exists, and only then are the pools emptied.
void CullBasedBlockScoreRender::OnDestroy() {
    Cleanup();
    ResetAll();
    // Markers go first: each gives its icon and label back to their pools.
    if (_scoresPool) _scoresPool->DestroyAll();
    if (_iconsPool) _iconsPool->DestroyAll();
    if (_textsPool) _textsPool->DestroyAll();
    CompositeSubscriberComponent::OnDestroy();
}

}  // namespace Game::Tower
