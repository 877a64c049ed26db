#pragma once

#include "Platform/Engine/Fwd.h"

namespace Game::Questions {

// The question mode's share of the world scene: the question camera, off until a run
// opens, with the point it aims at on the tower.
class McqModeCameraContent final {
public:
    static constexpr const char* CameraObjectName = "MCQModeCamera";
    static constexpr const char* TowerTargetObjectName = "MCQTowerTarget";
    // Chest height above the character's follow point (and above a block's centre).
    static constexpr float FollowHeight = 1.2f;

    // The object to inject.
    static Platform::Engine::GameObject& Build(Platform::Engine::Scene& scene);
};

}  // namespace Game::Questions
