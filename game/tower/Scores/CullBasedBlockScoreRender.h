#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Platform/Engine/CullingGroup.h"
#include "Platform/Engine/Fwd.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/startup/api/Fwd.h"
#include "game/tower/Scores/BlockScore.h"
#include "game/tower/Scores/ScoreGroup.h"
#include "game/tower/api/Fwd.h"
#include "game/tower/api/IBlockScoreFactory.h"
#include "game/ui/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// The score markers of the own tower, only for the rows the world camera can see.
//   inputs: the own tower's status messages (Ready builds the rows' spheres anew), game
//           states other than GameReady (everything is given back), the culling group's
//           visibility changes per row, and the frame's post-camera-update point;
//   state:  one bounding sphere and one score group per row, the marker, icon and label
//           pools;
//   output: markers lent for the visible rows, placed on their blocks' edges each frame.
class CullBasedBlockScoreRender : public Game::World::CompositeSubscriberComponent, public IBlockScoreFactory {
public:
    // Builds one fresh graphic tree under the parent; the render injects it.
    using IconTemplate = std::function<BlockScoreImage*(Platform::Engine::Transform& parent)>;
    using LabelTemplate = std::function<BlockScoreText*(Platform::Engine::Transform& parent)>;

    // Content.
    Platform::Engine::Transform* iconsParent = nullptr;
    Platform::Engine::Transform* textsParent = nullptr;
    IconTemplate iconTemplate;
    LabelTemplate labelTemplate;
    std::vector<float> boundingDistances;

    Handle CreateBlockScore() override;
    // Starts a repaint of the own tower without waiting for it.
    void RepaintTower();
    // Stops the culling group.
    void Cleanup();

    // The markers lent out, in lending order.
    const std::vector<std::shared_ptr<BlockScore>>& ActiveScores() const;
    // The group of the row at that index; null for none.
    const ScoreGroup* GetScoreGroup(int index) const;
    Platform::Engine::CullingGroup& GetCullingGroup() { return _cullingGroup; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using ScorePool = Base::Pools::ExtendedObjectPool<std::shared_ptr<BlockScore>>;
    using IconPool = Base::Pools::ExtendedObjectPool<BlockScoreImage*>;
    using LabelPool = Base::Pools::ExtendedObjectPool<BlockScoreText*>;

    void OnTowerStatusChanged(const TowerStatusChangedEventArgs& args);
    void SetUp(IKorvoTower& tower);
    void ResetAll();
    void OnCullingStateChanged(const Platform::Engine::CullingGroupEvent& change);
    void UpdatePositions();
    template <class TGraphic>
    std::unique_ptr<Base::Pools::ExtendedObjectPool<TGraphic*>> MakeGraphicPool(
        std::function<TGraphic*(Platform::Engine::Transform&)> graphicTemplate, Platform::Engine::Transform* parent);

    Platform::Engine::CullingGroup _cullingGroup;
    std::vector<Platform::Engine::BoundingSphere> _boundingSpheres;
    std::map<int, std::unique_ptr<ScoreGroup>> _scoreGroupsLookup;
    std::unique_ptr<IconPool> _iconsPool;
    std::unique_ptr<LabelPool> _textsPool;
    std::unique_ptr<ScorePool> _scoresPool;
    std::shared_ptr<IWorldCamera> _worldCamera;
    std::shared_ptr<IPlayerTower> _playerTower;
    std::shared_ptr<const Game::UI::UIConfig> _uiConfig;
    std::shared_ptr<ITowerBuilder> _towerBuilder;
};

}  // namespace Game::Tower
