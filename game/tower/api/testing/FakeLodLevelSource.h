#pragma once

#include "Platform/Engine/Component.h"
#include "game/tower/api/ILodLevelSource.h"

namespace Game::Tower::Testing {

// A level-of-detail group on an object, with the level count the test gives.
class FakeLodLevelSource final : public Platform::Engine::Component, public ILodLevelSource {
public:
    int LodCount() const override { return lodCount; }
    int lodCount = 3;
};

}  // namespace Game::Tower::Testing
