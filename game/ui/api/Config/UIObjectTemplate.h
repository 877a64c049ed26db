#pragma once

#include <functional>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::UI {

// A template of the window kit: builds a fresh object tree under the parent and returns
// its root, not yet injected (the caller injects it through the container).
using UIObjectTemplate = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform& parent)>;

}  // namespace Game::UI
