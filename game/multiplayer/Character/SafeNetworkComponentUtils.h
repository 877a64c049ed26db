#pragma once

namespace Game::Multiplayer {

class CompositeSubscriberNetworkComponent;

// Whether a networked component may touch its object's networked state yet.
class SafeNetworkComponentUtils {
public:
    // True once the component's object has spawned (and before its despawn); false before,
    // after, for none, and whenever the check itself throws (swallowed).
    static bool IsNetworkComponentInitialized(const CompositeSubscriberNetworkComponent* component);
};

}  // namespace Game::Multiplayer
