#pragma once

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/tower/api/Fwd.h"

namespace Game::Tower {

class RecommendedBlockArrow;

// One pooled arrow view of a recommended block: shown exactly while its block is visible
// (neither Hidden nor Locked), following the block's state changes without a repaint.
class RecommendedBlockView : public Platform::Engine::Component {
public:
    // Set by the template.
    Platform::Engine::GameObject* view = nullptr;
    RecommendedBlockArrow* recommendedBlockArrow = nullptr;

    void Repaint(TowerBlock* block);

    TowerBlock* DataContext() const { return hasBlock ? _dataContext.Get() : nullptr; }
    bool hasBlock = false;

protected:
    void OnDisable() override;

private:
    Platform::Engine::ObjectHandle<TowerBlock> _dataContext;
    Platform::Bus::Subscription _blockStateChanged;
};

}  // namespace Game::Tower
