#pragma once

#include <functional>

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine

namespace Game::Shop {

// Builds a fresh object tree under the parent and returns its root; whoever calls it
// injects the tree through the container. Empty for an item without one.
using SceneObjectTemplate = std::function<Platform::Engine::GameObject&(Platform::Engine::Transform& parent)>;

}  // namespace Game::Shop
