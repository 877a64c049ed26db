/*
 * Turns pointer interactions with world elements into animator triggers. The subscription brings
 * in interactions for other elements too, so OnInteraction first keeps those of its own object,
 * then picks the trigger name by interaction type and fires it.
 */
#include "game/shop/World/NpcAnimator.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/Interactions/InteractionEventArgs.h"

namespace Game::Shop::World {

using Game::World::WorldElementInputInteractionEventArgs;
using Game::World::WorldElementInputInteractionType;

void NpcAnimator::OnConstruct() {
    // An animator assigned beforehand is kept.
    if (!animator) animator = GetGameObject().GetComponent<Platform::Engine::Animator>();
}

std::vector<Platform::Bus::Subscription> NpcAnimator::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // TryResolve rather than Resolve, since the reactions are optional: without a publisher the
    // component logs a warning and subscribes to nothing.
    auto interactions = Resolver().TryResolve<Platform::Bus::ISubscriber<WorldElementInputInteractionEventArgs>>();
    if (!interactions) {
        Platform::Log::Debug::LogWarning("NpcAnimator: no world interactions are published; the character stays still",
                                         this);
        return subscriptions;
    }
    subscriptions.push_back(
        interactions->Subscribe([this](const WorldElementInputInteractionEventArgs& args) { OnInteraction(args); }));
    return subscriptions;
}

void NpcAnimator::OnInteraction(const WorldElementInputInteractionEventArgs& args) {
    // Matched by the object's address, so characters sharing the same trigger names do not react
    // for one another.
    if (args.WorldElement().SceneObject() != &GetGameObject()) return;
    const std::string* trigger = nullptr;
    switch (args.InteractionType()) {
        case WorldElementInputInteractionType::PointerEnter:
            trigger = &hoveredTriggerName;
            break;
        case WorldElementInputInteractionType::PointerExit:
            trigger = &unhoveredTriggerName;
            break;
        case WorldElementInputInteractionType::PointerClick:
            trigger = &clickedTriggerName;
            break;
        default:
            return;
    }
    if (trigger->empty()) return;
    // The handle gives null when no animator was assigned or found; the interaction is then
    // dropped.
    if (Platform::Engine::Animator* target = animator.Get()) target->SetTrigger(*trigger);
}

}  // namespace Game::Shop::World
