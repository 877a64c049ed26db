#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::World {

// Shows one kind of feedback (cursor, outline, text) for every element whose feedback
// turns on or off. Each provider ignores feedback without settings or with its own flag
// off.
class BaseInteractionFeedbackProvider : public CompositeSubscriberComponent {
protected:
    virtual void OnFeedbackEvent(const InteractableFeedbackEventArgs& args) = 0;

    void OnConstruct() override {
        _subscriber = Resolver().Resolve<Platform::Bus::ISubscriber<InteractableFeedbackEventArgs>>();
    }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override {
        std::vector<Platform::Bus::Subscription> subscriptions;
        subscriptions.push_back(
            _subscriber->Subscribe([this](const InteractableFeedbackEventArgs& args) { OnFeedbackEvent(args); }));
        return subscriptions;
    }

private:
    std::shared_ptr<Platform::Bus::ISubscriber<InteractableFeedbackEventArgs>> _subscriber;
};

}  // namespace Game::World
