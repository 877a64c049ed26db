#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "game/character/api/Guide/ICharacterGuide.h"
#include "game/character/api/Guide/ICharacterGuideTargetProvider.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Character {

// A guide arrow: while a provider is attached and has a target, the arrow model floats at
// the follow target plus an offset and looks at the target (at its followable point when
// the provider prefers it and the target has one); without a target the model hides and
// the arrow stays attached. It subscribes to nothing.
class CharacterGuideArrow final : public Game::World::CompositeSubscriberComponent, public ICharacterGuide {
public:
    // The arrow model, a child object: shown exactly while Visible.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> guideArrow;
    Platform::Engine::Vector3 guideArrowPositionOffset{0.0f, 1.5f, 0.0f};

    Platform::Engine::GameObject* SceneObject() const override;
    void Repaint(Platform::Engine::Transform* followTarget, ICharacterGuideTargetProvider* provider) override;
    bool IsVisible() const override;
    CharacterGuideFlags Flags() const { return _flags; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void Update() override;

private:
    // Without force, equal flags do nothing and a change that keeps Visible only stores
    // them; otherwise the model is shown exactly when Visible is set.
    void ApplyFlags(CharacterGuideFlags flags, bool force);

    ICharacterGuideTargetProvider* _provider = nullptr;
    CharacterGuideFlags _flags = CharacterGuideFlags::None;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _followTarget;
};

}  // namespace Game::Character
