/*
 * Copies the source's world pose; with no source the object keeps its last pose.
 */
#include "game/hud/api/WorldFollow/TransformCopier.h"

namespace Game::Hud {

void TransformCopier::Copy() {
    const Platform::Engine::Transform* from = source.Get();
    if (!from) return;
    GetTransform().SetPositionAndRotation(from->GetPosition(), from->GetRotation());
}

}  // namespace Game::Hud
