/*
 * Lends pooled texts to the elements whose text feedback is on. OnConstruct builds the pool, which
 * has to exist before the first text event; an on event takes a text for the element, or reuses
 * the one it holds, and repaints it, while an off event gives it back. The map from element to
 * text pairs the two.
 */
#include "game/world/Interactions/InteractionUITextFeedbackProvider.h"

#include "Platform/Engine/GameObject.h"
#include "base/pools/ObjectPoolSettings.h"

namespace Game::World {

void InteractionUITextFeedbackProvider::OnConstruct() {
    BaseInteractionFeedbackProvider::OnConstruct();
    // Gives an empty handle when the template or container is missing or the template returns
    // nothing, which is why the callbacks below test the handle before using it.
    auto create = [this]() -> Handle {
        Platform::Engine::Transform* container = feedbackTextsContainer.Get();
        FeedbackText* text = feedbackTextPrefab && container ? feedbackTextPrefab(*container) : nullptr;
        if (text) Resolver().InjectGameObject(text->GetGameObject());
        return Handle(text);
    };
    auto get = [](const Handle& text) {
        if (auto* item = text.Get()) item->GetGameObject().SetActive(true);
    };
    // Deactivating the object runs the text's OnDisable, which drops its target, so a free text
    // follows nothing.
    auto release = [](const Handle& text) {
        if (auto* item = text.Get()) item->GetGameObject().SetActive(false);
    };
    auto destroy = [](const Handle& text) {
        if (auto* item = text.Get()) Platform::Engine::GameObject::Destroy(item->GetGameObject());
    };
    // Collection check on, ten free texts kept at first and at most ten thousand, none
    // made before the first is needed.
    _pool = std::make_unique<Pool>(create, get, release, destroy, Base::Pools::ObjectPoolSettings{});
}

FeedbackText* InteractionUITextFeedbackProvider::TextOf(const IInteractableWorldElement* element) const {
    const auto found = _texts.find(element);
    return found == _texts.end() ? nullptr : found->second.Get();
}

void InteractionUITextFeedbackProvider::OnFeedbackEvent(const InteractableFeedbackEventArgs& args) {
    const auto& feedback = args.Feedback();
    IInteractableWorldElement* element = args.WorldElement();
    if (!feedback || !feedback->UseTextFeedback || !element) return;
    if (!args.IsOn()) {
        const auto found = _texts.find(element);
        if (found == _texts.end()) return;
        // Copied before the erase, which destroys the map's own handle. A second off event finds
        // no entry, so the same text is not released twice.
        const Handle text = found->second;
        _texts.erase(found);
        _pool->Release(text);
        return;
    }
    Platform::Engine::GameObject* object = element->SceneObject();
    if (!object) return;
    auto found = _texts.find(element);
    // Two on events in a row take one text and repaint it twice; a single off event then returns
    // it.
    if (found == _texts.end()) found = _texts.emplace(element, _pool->Get()).first;
    if (FeedbackText* text = found->second.Get()) {
        text->Repaint(object->GetTransform(), feedback->TextFeedback, feedback->TextFeedbackOffset);
    }
}

void InteractionUITextFeedbackProvider::OnDestroy() {
    if (_pool) _pool->DestroyAll();
    BaseInteractionFeedbackProvider::OnDestroy();
}

}  // namespace Game::World
