#pragma once

#include <vector>

#include "Platform/Engine/Component.h"

namespace Platform::Engine {
class GameObject;
}

namespace Base::Utils {

// Shows the objects meant for the current kind of device and hides the others, once,
// when the component wakes. Empty entries are skipped; an object already in the wanted
// state is not touched.
class ActivateBasedOnPlatform : public Platform::Engine::Component {
public:
    // Scene wiring (what an editor would have set).
    std::vector<Platform::Engine::GameObject*> objectsToActivateOnMobile;
    std::vector<Platform::Engine::GameObject*> objectsToActivateOnDesktop;

    // Activates the list of the current platform kind and deactivates the other.
    void ApplyPlatformActivation();

protected:
    void Awake() override;
};

}  // namespace Base::Utils
