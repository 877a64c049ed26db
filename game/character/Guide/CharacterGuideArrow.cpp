/*
 * Turns a provider's answer into a shown or hidden arrow: each Update asks for a target, stores
 * the result as the Visible flag, then places and aims the model. Repaint attaches or detaches the
 * provider, and flag changes go through ApplyFlags. The provider is kept as a plain pointer, so it
 * has to outlive its attachment, while the follow target is read through a handle each time.
 */
#include "game/character/Guide/CharacterGuideArrow.h"

#include "Platform/Engine/GameObject.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"

namespace Game::Character {

using Platform::Engine::Transform;
using Platform::Engine::Vector3;

Platform::Engine::GameObject* CharacterGuideArrow::SceneObject() const { return &GetGameObject(); }

// Forced because _flags already starts as None, so an unforced call would return before reaching
// the model.
void CharacterGuideArrow::OnConstruct() { ApplyFlags(CharacterGuideFlags::None, true); }

void CharacterGuideArrow::Repaint(Transform* followTarget, ICharacterGuideTargetProvider* provider) {
    _followTarget = followTarget;
    _provider = provider;
    // Visible starts off even with a provider, so the model stays hidden until an Update finds a
    // target.
    ApplyFlags(provider ? CharacterGuideFlags::Activated : CharacterGuideFlags::None, true);
}

bool CharacterGuideArrow::IsVisible() const {
    return HasFlag(_flags, CharacterGuideFlags::Activated | CharacterGuideFlags::Visible);
}

void CharacterGuideArrow::ApplyFlags(CharacterGuideFlags flags, bool force) {
    const bool visibleChanged =
        HasFlag(flags, CharacterGuideFlags::Visible) != HasFlag(_flags, CharacterGuideFlags::Visible);
    if (!force && !visibleChanged) {
        _flags = flags;
        return;
    }
    if (Transform* model = guideArrow.Get()) {
        Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(model->GetGameObject(),
                                                            HasFlag(flags, CharacterGuideFlags::Visible));
    }
    _flags = flags;
}

void CharacterGuideArrow::Update() {
    Transform* followTarget = _followTarget.Get();
    if (!HasFlag(_flags, CharacterGuideFlags::Activated) || !followTarget || !_provider) return;
    Transform* target = nullptr;
    const bool found = _provider->TryGetCharacterGuideTarget(target) && target;
    // Activated is kept in both cases, so after a lost target a later Update can show the arrow
    // again.
    ApplyFlags(found ? _flags | CharacterGuideFlags::Visible : _flags & ~CharacterGuideFlags::Visible, false);
    if (!found) return;
    Vector3 aim = target->GetPosition();
    if (_provider->PrioritizeIFollowablePosition()) {
        if (const auto* followable = target->GetGameObject().GetComponent<Game::UI::IFollowable3DEntityBy2D>()) {
            aim = followable->GetPosition();
        }
    }
    Transform* model = guideArrow.Get();
    if (!model) return;
    // Moved before it is turned, since LookAt takes its direction from where the model stands.
    model->SetPosition(followTarget->GetPosition() + guideArrowPositionOffset);
    model->LookAt(aim);
}

}  // namespace Game::Character
