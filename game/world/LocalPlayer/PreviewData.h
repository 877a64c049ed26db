#pragma once

#include <memory>
#include <unordered_set>

#include "Platform/Engine/Fwd.h"
#include "game/world/api/PreviewPicture.h"

namespace Game::World {

// One cached preview and the screens using it.
struct PreviewData {
    std::shared_ptr<Game::World::PreviewPicture> Preview;
    std::unordered_set<const Platform::Engine::Object*> Owners;
};

}  // namespace Game::World
