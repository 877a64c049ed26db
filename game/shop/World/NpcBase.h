#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Game::Shop::World {

// Every non-player character's data asset.
struct BaseNpcData {
    // Id starts as a new GUID text.
    BaseNpcData();
    virtual ~BaseNpcData() = default;

    std::string Id;
    std::string Name;
};

// A non-player character standing in the world, with its data.
class NpcBase : public Platform::Engine::Component {
public:
    std::shared_ptr<const BaseNpcData> Data;
};

}  // namespace Game::Shop::World
