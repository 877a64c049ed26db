/*
 * Resets a scroll view's position on each animation update of a visible ancestor. OnConstruct
 * registers one handler per animatable component up the parent chain and records it, and Leave
 * uses those records to unregister.
 */
#include "game/ui/Positioners/AnimatedScrollRectFixer.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::UI {

AnimatedScrollRectFixer::~AnimatedScrollRectFixer() { Leave(); }

void AnimatedScrollRectFixer::OnConstruct() {
    _scrollRect = GetGameObject().GetComponent<Platform::Ui::ScrollRect>();
    for (Platform::Engine::Transform* node = GetTransform().GetParent(); node; node = node->GetParent()) {
        for (Platform::Engine::Component* component :
             node->GetGameObject().GetComponents<Platform::Engine::Component>()) {
            auto* element = dynamic_cast<IAnimatableUIElement*>(component);
            if (!element) continue;
            // The handler reads the scroll view by handle and the position by value:
            // it never needs the fixer itself.
            const AnimationUpdateHandlerId id = element->AddOnAnimationUpdate(
                [scroll = _scrollRect, position = defaultPosition](IAnimatableUIElement& animating) {
                    Platform::Ui::ScrollRect* view = scroll.Get();
                    if (view && animating.IsVisible()) view->SetNormalizedPosition(position);
                });
            _parentAnimatables.push_back({component, element, id});
        }
    }
}

void AnimatedScrollRectFixer::OnDestroy() {
    Leave();
    CompositeSubscriberComponent::OnDestroy();
}

void AnimatedScrollRectFixer::Leave() {
    for (const Followed& followed : _parentAnimatables) {
        // The element pointer is only usable while its owning component exists, so the handle is
        // checked first. Clearing the list afterwards makes the second call, from the destructor
        // after OnDestroy, do nothing.
        if (followed.owner.Get()) followed.element->RemoveOnAnimationUpdate(followed.id);
    }
    _parentAnimatables.clear();
}

}  // namespace Game::UI
