/*
 * Makes one list row from the template, injects it if a resolver was given, and then looks up the
 * student component on its root.
 */
#include "game/ui/Students/StudentItemViewHolder.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/Students/StudentUserComponent.h"

namespace Game::UI {

bool StudentItemViewHolder::Init(const UIObjectTemplate& itemPrefab, Platform::Ui::RectTransform& parent) {
    if (!itemPrefab) return false;
    Platform::Engine::GameObject& root = itemPrefab(parent.GetTransform());
    Root = &root;
    if (_resolver) _resolver->InjectGameObject(root);
    CollectViews();
    // On failure Root still refers to the object made; only Component is empty.
    return Component.Get() != nullptr;
}

void StudentItemViewHolder::CollectViews() {
    Platform::Engine::GameObject* root = Root.Get();
    if (root) Component = root->GetComponent<StudentUserComponent>();
}

}  // namespace Game::UI
