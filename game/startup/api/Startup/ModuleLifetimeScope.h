#pragma once

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Component.h"

namespace Game::Startup {

// The scope of one feature module, placed in that module's scene. The root build calls
// Install once, after the core's registrations, so what a module registers for a type
// the core also registers comes after the core's.
class ModuleLifetimeScope : public Platform::Engine::Component {
public:
    virtual void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions& options) = 0;
};

}  // namespace Game::Startup
