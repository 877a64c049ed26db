#pragma once

namespace Platform::Engine {
class GameObject;
}

namespace Runtime::World {

// A kind of tree painted on a terrain: the template object each of its trees is drawn
// from. The template belongs to its scene; null when the prototype has none.
struct TreePrototype {
    Platform::Engine::GameObject* Prefab = nullptr;
};

}  // namespace Runtime::World
