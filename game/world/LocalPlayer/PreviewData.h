#pragma once

#include <memory>
#include <unordered_set>

#include "game/world/api/PreviewPicture.h"

namespace Platform::Engine {
class Object;
}

namespace Runtime::LocalPlayer {

// One cached preview and the screens using it.
struct PreviewData {
    std::shared_ptr<Runtime::Rendering::PreviewPicture> Preview;
    std::unordered_set<const Platform::Engine::Object*> Owners;
};

}  // namespace Runtime::LocalPlayer
