#pragma once

#include <vector>

#include "Platform/Engine/Component.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/tower/api/ITowerEntity.h"
#include "game/tower/api/LazySequence.h"
#include "game/tower/api/TowerBlockGeometry.h"

namespace Game::Tower {

// The blocks of one grade on a tower, in the order they were added: the first is the
// lowest, the last the highest. The group holds its blocks' pool handles and gives them
// back when cleared.
class TowerBlockGroup : public Platform::Engine::Component, public ITowerEntity {
public:
    using Grade = Game::PlatformData::LumenspireStackGrade;

    // Sets the grade and the tower, and names the scene object after the grade.
    void Repaint(IKorvoTower* tower, Grade* grade);
    void AddBlock(Base::Pools::ExtendedPooledObject<TowerBlock*> block);
    // Gives every block back to its pool in list order, then empties the list.
    void Clear();
    // Walked lazily in list order; without the invisible ones when visibleOnly.
    LazySequence<TowerBlock> GetBlocks(bool visibleOnly) const;
    // All zero without blocks.
    TowerGradeHeightInformation GetHeightInformation() const;
    float GetTotalHeight() const;

    Grade* DataContext() const { return _dataContext; }
    IKorvoTower* Tower() const { return _tower; }
    int BlockCount() const { return static_cast<int>(_blocks.size()); }

    Platform::Engine::GameObject* SceneObject() const override { return &GetGameObject(); }
    Platform::Engine::Transform* transform() const override { return &GetTransform(); }
    bool Destroyed() const override { return _destroyed; }

protected:
    void OnDestroy() override { _destroyed = true; }

private:
    Grade* _dataContext = nullptr;
    IKorvoTower* _tower = nullptr;
    std::vector<Base::Pools::ExtendedPooledObject<TowerBlock*>> _blocks;
    bool _destroyed = false;
};

// One row of three blocks on a tower, at its place from the bottom (Index). A row is
// never marked destroyed: users check that its scene object still exists.
class TowerRow : public Platform::Engine::Component, public ITowerEntity, public IBlockGroup {
public:
    // Sets the tower and the index and empties the row.
    void Repaint(IKorvoTower* tower, int index);
    void AddBlock(TowerBlock* block) { _blocks.push_back(block); }

    IKorvoTower* Tower() const { return _tower; }
    int Index() const { return _index; }
    const std::vector<TowerBlock*>& Blocks() const override { return _blocks; }

    Platform::Engine::GameObject* SceneObject() const override { return &GetGameObject(); }
    Platform::Engine::Transform* transform() const override { return &GetTransform(); }
    bool Destroyed() const override { return false; }

private:
    IKorvoTower* _tower = nullptr;
    int _index = 0;
    std::vector<TowerBlock*> _blocks = [] {
        std::vector<TowerBlock*> blocks;
        blocks.reserve(3);
        return blocks;
    }();
};

}  // namespace Game::Tower
