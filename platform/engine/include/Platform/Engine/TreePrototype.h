#pragma once

#include "Platform/Engine/Fwd.h"

namespace Platform::Engine {

// A kind of tree painted on a terrain: the template object each of its trees is drawn
// from. The template belongs to its scene; null when the prototype has none.
struct TreePrototype {
    GameObject* Prefab = nullptr;
};

}  // namespace Platform::Engine
