#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "base/sceneobjects/TransformState.h"
#include "game/tower/api/Fwd.h"

namespace Game::Tower {

// What every object of a tower (the tower, its grade groups, rows and blocks) offers.
// Destroyed is set once the entity's scene object is destroyed and never cleared; a row
// never sets it, so users also check that the scene object still exists.
class ITowerEntity {
public:
    virtual ~ITowerEntity() = default;
    virtual Platform::Engine::GameObject* SceneObject() const = 0;
    virtual Platform::Engine::Transform* transform() const = 0;
    virtual bool Destroyed() const = 0;
};

// A block of a tower: the row and grade group it stands in, its tower, whether it is
// visible (neither hidden nor locked) and its recorded world pose.
class ITowerBlock : public ITowerEntity {
public:
    virtual TowerRow* Row() const = 0;
    virtual TowerBlockGroup* Group() const = 0;
    virtual IKorvoTower* Tower() const = 0;
    virtual bool IsVisible() const = 0;
    virtual const Base::SceneObjects::TransformState& WorldTransformState() const = 0;
};

// A group of blocks read as a list.
class IBlockGroup {
public:
    virtual ~IBlockGroup() = default;
    virtual const std::vector<TowerBlock*>& Blocks() const = 0;
};

}  // namespace Game::Tower
