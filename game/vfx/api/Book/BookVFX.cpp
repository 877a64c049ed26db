/*
 * Builds the book's objects and ties the book to a character's animator. SetAnimator puts a
 * handler on the character and subscribes to it, so a swipe travels from the character's animation
 * event through the handler to the trigger on the book's own animator. Activate then switches the
 * hand's following through that handler, so it has an effect only after SetAnimator. The handler,
 * the character's animator and the book's parts are held by handles, because they can be destroyed
 * independently of the book.
 */
#include "game/vfx/api/Book/BookVFX.h"

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Scene.h"

namespace Game::Vfx {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectHandle;

namespace {

// Held open before the chest, about a hand's span across.
constexpr Platform::Engine::Vector3 BookPosition{0.05f, 1.05f, 0.35f};
constexpr Platform::Engine::Vector3 BookSize{0.32f, 0.04f, 0.24f};
// Half the cover's width is 0.16, so the target lies 0.01 inside its left edge.
constexpr Platform::Engine::Vector3 LeftHandPosition{-0.15f, 0.0f, 0.0f};
constexpr Platform::Engine::Color BookColor{0.55f, 0.2f, 0.15f, 1.0f};

}  // namespace

BookVFX& BookVFX::Build(Platform::Engine::Transform& holder) {
    GameObject& book = holder.GetGameObject().GetScene()->CreateGameObject(BookObjectName);
    book.GetTransform().SetParent(&holder, false);
    book.GetTransform().SetLocalPosition(BookPosition);
    auto* animator = book.AddComponent<Platform::Engine::Animator>();

    GameObject& cover = book.GetScene()->CreateGameObject("BookMesh");
    cover.GetTransform().SetParent(&book.GetTransform(), false);
    // The size goes on the cover, not on the book: scaling the book would scale the hand's target
    // too, shrinking its 0.15 offset to 0.048.
    cover.GetTransform().SetLocalScale(BookSize);
    cover.AddComponent<Platform::Engine::MeshFilter>()->SetSharedMesh(
        Platform::Engine::Mesh::CreatePrimitive(Platform::Engine::PrimitiveType::Cube));
    auto material = std::make_shared<Platform::Engine::Material>();
    material->name = "Book";
    material->color = BookColor;
    cover.AddComponent<Platform::Engine::MeshRenderer>()->SetSharedMaterial(material);

    GameObject& hand = book.GetScene()->CreateGameObject(LeftHandObjectName);
    hand.GetTransform().SetParent(&book.GetTransform(), false);
    hand.GetTransform().SetLocalPosition(LeftHandPosition);

    // Added after the animator, so Awake can find one on the object whenever it runs.
    auto* vfx = book.AddComponent<BookVFX>();
    vfx->bookAnimator = animator;
    vfx->leftHandObj = &hand.GetTransform();
    // Shown only while its character is in question mode.
    book.SetActive(false);
    return *vfx;
}

void BookVFX::Awake() {
    if (!bookAnimator) bookAnimator = GetGameObject().GetComponent<Platform::Engine::Animator>();
}

Platform::Engine::Animator* BookVFX::BookAnimator() {
    // Looked up again here because the handle can be empty before Awake or after its animator was
    // destroyed.
    if (!bookAnimator) bookAnimator = GetGameObject().GetComponent<Platform::Engine::Animator>();
    return bookAnimator.Get();
}

void BookVFX::SetAnimator(Platform::Engine::Animator* animator) {
    if (!animator) return;
    // Also taken again when the handler went with nothing else changed.
    if (_characterAnimator.Get() == animator && _handler) return;
    // Must come before the new animator is stored, since Detach clears both handles.
    Detach();
    _characterAnimator = animator;
    auto* handler = animator->GetGameObject().AddComponent<BookAnimatorEventHandler>();
    // The animator is already stored but the handler is still empty, so another call with the same
    // animator tries again.
    if (!handler) return;
    handler->SetReferences(animator, leftHandObj.Get());
    // The handler may outlive the book (it sits on the character): it reaches the book
    // only while the book lives.
    const ObjectHandle<BookVFX> self = this;
    _swipe = handler->OnSwipe.Add([self] {
        if (BookVFX* book = self.Get()) book->Swipe();
    });
    handler->SetEnabled(false);
    _handler = handler;
}

void BookVFX::Detach() {
    _swipe.Dispose();
    // The previous character, and its handler with it, may already be destroyed.
    if (BookAnimatorEventHandler* old = _handler.Get()) {
        old->SetIKWeight(0.0f);
        old->SetEnabled(false);
        GameObject::DestroyComponent(*old);
    }
    _handler.Reset();
    _characterAnimator.Reset();
}

void BookVFX::Activate(bool activate) {
    // A call without a handler is not remembered: a handler attached later starts disabled and
    // needs its own Activate.
    BookAnimatorEventHandler* handler = _handler.Get();
    if (!handler) return;
    handler->SetIKWeight(activate ? 1.0f : 0.0f);
    handler->SetEnabled(activate);
}

void BookVFX::Swipe() {
    if (Platform::Engine::Animator* animator = BookAnimator()) animator->SetTrigger(SwipeTriggerName);
}

void BookVFX::OnDisable() {
    // The handler stays enabled, so its next IK pass writes the zero weight; following again takes
    // another Activate(true).
    if (BookAnimatorEventHandler* handler = _handler.Get()) handler->SetIKWeight(0.0f);
}

void BookVFX::OnDestroy() { _swipe.Dispose(); }

}  // namespace Game::Vfx
