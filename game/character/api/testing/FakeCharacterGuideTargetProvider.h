#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "game/character/api/Guide/ICharacterGuideTargetProvider.h"

namespace Game::Character::Testing {

// A provider whose target (none by default) and preference the test sets; it counts the
// questions it was asked.
class FakeCharacterGuideTargetProvider final : public Game::Character::ICharacterGuideTargetProvider {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> target;
    bool prioritizeFollowable = false;
    int questions = 0;

    bool PrioritizeIFollowablePosition() const override { return prioritizeFollowable; }
    bool TryGetCharacterGuideTarget(Platform::Engine::Transform*& result) override {
        ++questions;
        result = target.Get();
        return result != nullptr;
    }
};

}  // namespace Game::Character::Testing
