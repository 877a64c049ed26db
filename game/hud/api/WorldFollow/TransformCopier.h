#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"

namespace Game::Hud {

// When a copier takes its source's pose.
enum class TransformCopyTiming { FrameUpdate = 0, PhysicsStep = 1, AfterFrameUpdate = 2 };

// Puts its object where its source is (position and rotation in one operation) at the
// chosen step of each frame. A source that is gone is not read.
class TransformCopier : public Platform::Engine::Component {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> source;
    TransformCopyTiming updateMethod = TransformCopyTiming::FrameUpdate;

    void Copy();

protected:
    void Update() override {
        if (updateMethod == TransformCopyTiming::FrameUpdate) Copy();
    }
    void FixedUpdate() override {
        if (updateMethod == TransformCopyTiming::PhysicsStep) Copy();
    }
    void LateUpdate() override {
        if (updateMethod == TransformCopyTiming::AfterFrameUpdate) Copy();
    }
};

}  // namespace Game::Hud
