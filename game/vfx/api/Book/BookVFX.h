#pragma once

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "game/vfx/api/Book/BookAnimatorEventHandler.h"

namespace Game::Vfx {

// The open book a character holds while it answers questions: a scene object with its
// own animator, whose page swipe follows the character's animation, and the point the
// character's left hand is pulled to. Attached to a character's animator, it puts a
// BookAnimatorEventHandler on that animator's object; attaching another animator takes
// the handler off the previous one first (when it is still there: the previous character
// may be gone). The handler stays off until the book is activated.
class BookVFX final : public Platform::Engine::Component {
public:
    static constexpr const char* BookObjectName = "Book";
    static constexpr const char* LeftHandObjectName = "BookLeftHandTarget";
    static constexpr const char* SwipeTriggerName = "Swipe";

    // The book's animator: its own object's unless another was set.
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> bookAnimator;
    // Where the character's left hand goes.
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> leftHandObj;

    // The book under `holder`, hidden: its animator, its cover and pages, and the hand's
    // target at its left edge.
    static BookVFX& Build(Platform::Engine::Transform& holder);

    // Nothing for null or the animator already attached (while its handler is there).
    void SetAnimator(Platform::Engine::Animator* animator);
    // Turns the hand's following on (weight 1, handler enabled) or off.
    void Activate(bool activate);
    // The book's page swipe.
    void Swipe();

    Platform::Engine::Animator* AttachedAnimator() const { return _characterAnimator.Get(); }
    BookAnimatorEventHandler* Handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Detach();
    Platform::Engine::Animator* BookAnimator();

    Platform::Engine::ObjectHandle<Platform::Engine::Animator> _characterAnimator;
    Platform::Engine::ObjectHandle<BookAnimatorEventHandler> _handler;
    Platform::Bus::Subscription _swipe;
};

}  // namespace Game::Vfx
