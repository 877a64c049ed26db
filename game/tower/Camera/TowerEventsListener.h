#pragma once

#include <memory>
#include <vector>

#include "game/startup/api/Fwd.h"
#include "game/tower/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

class KorvoTower;

// Turns the own tower's events into camera requests: a Ready tower sets the rig's height
// bounds to its lowest and highest block; a status change that asks for focus frames the
// recommended block (else the lowest grade, else the visible top rows); a selected block
// is focused, a selected grade framed with its neighbours' share.
class TowerEventsListener final : public Game::World::CompositeSubscriberComponent {
public:
    // The share of each neighbouring grade's height added when a grade is framed.
    float adjacentGradesFitPercent = 0.25f;

    void UpdateHeightBounds();
    // The recommended block, else the lowest grade (capped at the initial zoom); false
    // when there is neither.
    bool FocusOnRecommendedBlockOrLowestGrade();
    void FocusOnVisibleTop();
    void FrameGrade(TowerBlockGroup& grade, bool capped);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    KorvoTower* OwnTower() const;
    void OnTowerStatus(const TowerStatusChangedEventArgs& args);
    void OnBlockSelection(const BlockSelectionEventArgs& args);
    void OnGradeSelection(const BlockGroupSelectionEventArgs& args);

    std::shared_ptr<IPlayerTower> _tower;
    std::shared_ptr<ITowerController> _controller;
    std::shared_ptr<Game::Startup::GameConfig> _config;
};

}  // namespace Game::Tower
