#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World {

// What a publisher does with an interaction while the local character may be out of the
// element's reach.
enum class EventProcessBehaviour { PublishOrIgnoreIfOutOfRange = 0, QueueTillInRange = 1, PublishWithoutChecking = 2 };

// Publishes the interactions of the element on its object or nearest parent on the
// synchronous bus, holding back those that wait for the character to come in range.
//   inputs: the subclass's interactions, each with its behaviour; the local character's
//           position every frame;
//   state:  the pending list, at most one event per interaction type (the latest);
//   output: each event published at once, dropped, or published in the first frame the
//           character is in range.
// Ready from its injection (when it found its element) until its object goes; disabling
// it empties the pending list and keeps it ready.
template <class TInteractionType, class TEventArgs>
class BaseInteractionEventPublisher : public CompositeSubscriberComponent {
public:
    struct PendingEventDescriptor {
        TInteractionType InteractionType;
        std::shared_ptr<const TEventArgs> EventArgs;
    };

    bool IsReady() const { return _isReady; }
    IInteractableWorldElement* WorldElement() const { return _worldElement; }
    const std::vector<PendingEventDescriptor>& PendingEvents() const { return _pending; }

    void PublishOrQueueEvent(const TEventArgs& args, EventProcessBehaviour behaviour) {
        if (!_isReady) return;
        switch (behaviour) {
            case EventProcessBehaviour::PublishWithoutChecking:
                Publish(args);
                return;
            case EventProcessBehaviour::QueueTillInRange:
                if (IsInRange()) {
                    Publish(args);
                } else {
                    QueueEvent(args);
                }
                return;
            case EventProcessBehaviour::PublishOrIgnoreIfOutOfRange:
                if (IsInRange()) Publish(args);
                return;
        }
    }

    // Ready, a local character exists and the element has it within reach.
    bool IsInRange() const {
        if (!_isReady || !_roamingPlayer || !_worldElement) return false;
        Platform::Engine::GameObject* player = _roamingPlayer->PlayerObject();
        return player != nullptr && _worldElement->IsWithinInteractionDistance(player->GetTransform().GetPosition());
    }

protected:
    BaseInteractionEventPublisher() { _pending.reserve(8); }

    void OnConstruct() override {
        _publisher = Resolver().template Resolve<Platform::Bus::IPublisher<TEventArgs>>();
        _roamingPlayer = Resolver().template Resolve<Game::Character::IRoamingPlayer>();
        _worldElement = GetComponentInParent<IInteractableWorldElement>(true);
        if (!_worldElement) {
            Platform::Log::Debug::LogError(
                "There is no IInteractableWorldElement component on " + GetName() + " or any of its parents.", this);
            return;
        }
        _isReady = true;
    }
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

    void OnDisable() override {
        CompositeSubscriberComponent::OnDisable();
        _pending.clear();
    }
    void OnDestroy() override {
        CompositeSubscriberComponent::OnDestroy();
        _isReady = false;
        _pending.clear();
    }

    // Walks the pending list from the newest entry to the oldest and publishes (and
    // removes) each entry while the character is in range.
    void Update() override {
        if (!_isReady) return;
        for (std::size_t i = _pending.size(); i-- > 0;) {
            if (i >= _pending.size() || !IsInRange()) continue;
            std::shared_ptr<const TEventArgs> args = _pending[i].EventArgs;
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            Publish(*args);
        }
    }

    // Replaces the pending event of the same type (the oldest such entry), else appends.
    void QueueEvent(const TEventArgs& args) {
        auto copy = std::make_shared<const TEventArgs>(args);
        for (PendingEventDescriptor& entry : _pending) {
            if (entry.InteractionType == args.InteractionType()) {
                entry.EventArgs = std::move(copy);
                return;
            }
        }
        _pending.push_back({args.InteractionType(), std::move(copy)});
    }

    void UnQueueEvent(TInteractionType interactionType) {
        std::erase_if(_pending, [interactionType](const PendingEventDescriptor& entry) {
            return entry.InteractionType == interactionType;
        });
    }

private:
    void Publish(const TEventArgs& args) {
        if (_publisher) _publisher->Publish(args);
    }

    std::shared_ptr<Platform::Bus::IPublisher<TEventArgs>> _publisher;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    IInteractableWorldElement* _worldElement = nullptr;
    std::vector<PendingEventDescriptor> _pending;
    bool _isReady = false;
};

}  // namespace Game::World
