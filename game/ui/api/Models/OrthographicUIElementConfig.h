#pragma once

#include "Platform/Engine/Vector3.h"

namespace Game::UI {

// Where a screen element drawn over the tower sits from its anchor point; with the
// distance multiplier it moves with the camera's zoom ratio.
struct OrthographicUIElementConfig {
    Platform::Engine::Vector3 Offset;
    bool UseDistanceMultiplier = false;
    Platform::Engine::Vector3 OffsetMultiplierVector{1.0f, 0.0f, 0.0f};

    Platform::Engine::Vector3 GetOffset(float ratio) const {
        if (!UseDistanceMultiplier) return Offset;
        return {Offset.x + OffsetMultiplierVector.x * ratio, Offset.y + OffsetMultiplierVector.y * ratio,
                Offset.z + OffsetMultiplierVector.z * ratio};
    }
};

}  // namespace Game::UI
