#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"
#include "game/world/api/Interactions/InteractionFeedback.h"

namespace Game::World {

// Turns the interactions of the element on its own object into feedback on or off
// (InteractableFeedbackEventArgs), which the feedback providers show. An element without
// feedback settings publishes nothing.
template <class TInteractionType, class TInteractionEventArgs>
class BaseInteractionFeedback : public CompositeSubscriberComponent {
public:
    // Editor data; none: no feedback.
    std::shared_ptr<const InteractionFeedback> interactionFeedback;

    IInteractableWorldElement* WorldElement() const { return _worldElement; }

protected:
    // Subscribed until removed: the exit an element's publisher sends as the element is
    // disabled must still turn the feedback off, whichever component is disabled first.
    BaseInteractionFeedback() { unsubscribeOnRemovalOnly = true; }

    virtual void ProcessInteractionEvent(const TInteractionEventArgs& args) = 0;
    virtual bool ShouldProcessEvent(const TInteractionEventArgs& /*args*/) const { return true; }
    virtual void ToggleFeedback(bool isOn) {
        if (!interactionFeedback || !_worldElement) return;
        _feedbackPublisher->Publish(InteractableFeedbackEventArgs(_worldElement, interactionFeedback, isOn));
    }

    void OnConstruct() override {
        _subscriber = Resolver().template Resolve<Platform::Bus::ISubscriber<TInteractionEventArgs>>();
        _feedbackPublisher = Resolver().template Resolve<Platform::Bus::IPublisher<InteractableFeedbackEventArgs>>();
        _worldElement = GetComponent<IInteractableWorldElement>();
    }

    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        std::vector<Platform::Bus::Subscription> subscriptions;
        subscriptions.push_back(_subscriber->Subscribe([this](const TInteractionEventArgs& args) {
            if (&args.WorldElement() == _worldElement && ShouldProcessEvent(args)) ProcessInteractionEvent(args);
        }));
        return subscriptions;
    }

private:
    std::shared_ptr<Platform::Bus::ISubscriber<TInteractionEventArgs>> _subscriber;
    std::shared_ptr<Platform::Bus::IPublisher<InteractableFeedbackEventArgs>> _feedbackPublisher;
    IInteractableWorldElement* _worldElement = nullptr;
};

}  // namespace Game::World
