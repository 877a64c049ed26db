#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/world/Interactions/BaseInteractionFeedbackProvider.h"
#include "game/world/Interactions/FeedbackText.h"

namespace Game::World {

// A floating text over each element whose text feedback is on, taken from a pool and
// given back when it turns off.
class InteractionUITextFeedbackProvider final : public BaseInteractionFeedbackProvider {
public:
    // Builds one text under the container; the provider injects it.
    using FeedbackTextTemplate = std::function<FeedbackText*(Platform::Engine::Transform& container)>;

    FeedbackTextTemplate feedbackTextPrefab;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> feedbackTextsContainer;

    int TextsMade() const { return _pool ? _pool->CountAll() : 0; }
    int TextsShown() const { return _pool ? _pool->CountActive() : 0; }
    FeedbackText* TextOf(const IInteractableWorldElement* element) const;

protected:
    void OnConstruct() override;
    void OnFeedbackEvent(const InteractableFeedbackEventArgs& args) override;
    void OnDestroy() override;

private:
    using Handle = Platform::Engine::ObjectHandle<FeedbackText>;
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    std::unique_ptr<Pool> _pool;
    std::unordered_map<const IInteractableWorldElement*, Handle> _texts;
};

}  // namespace Game::World
