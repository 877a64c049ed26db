#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/NetworkObject.h"

namespace Platform::Net {

// A networked object that exists in a scene rather than being spawned: every peer has it
// and registers it under the scene's path, at the same place of that scene's list.
struct NetworkSceneObject {
    // A registered object type.
    std::string TypeName;
    // The scene object's code, bound to the session's object when it is registered. A
    // behaviour of an object kept at a shutdown is bound again in the next session.
    std::vector<std::shared_ptr<INetworkBehaviour>> Behaviours;
};

// The most objects one scene path registers: a scene object's place takes 11 bits of its id.
inline constexpr int MaxSceneObjectsPerScene = 2048;

// The id a scene object has on every peer, from its scene's path and its place in that
// scene's list (from 0): the top bit set (spawned objects count up from 1 below it), 20
// bits folded from the path's 32-bit FNV-1a hash, then the place. 0 for a place outside
// [0, MaxSceneObjectsPerScene).
std::uint32_t SceneObjectId(std::string_view scenePath, int place);

}  // namespace Platform::Net
