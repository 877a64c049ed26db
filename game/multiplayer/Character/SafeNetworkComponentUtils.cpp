/*
 * Asks a component for its networked object and reports whether that object is spawned, turning a
 * missing component, a missing object or an exception into false.
 */
#include "game/multiplayer/Character/SafeNetworkComponentUtils.h"

#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

bool SafeNetworkComponentUtils::IsNetworkComponentInitialized(const CompositeSubscriberNetworkComponent* component) {
    if (component == nullptr) return false;
    try {
        const Platform::Net::NetworkObject* object = component->Object();
        return object != nullptr && object->IsSpawned();
    } catch (...) {
        return false;
    }
}

}  // namespace Game::Multiplayer
