// The one part of the container that needs the scene model: kept apart so that the
// resolution core does not include the engine.
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Di {

void Container::InjectGameObject(Engine::GameObject& gameObject) {
    // Inactive objects too: they are wired now and may be activated later.
    for (IInjectable* injectable : gameObject.GetComponentsInChildren<IInjectable>(true)) injectable->Construct(*this);
}

}  // namespace Platform::Di
