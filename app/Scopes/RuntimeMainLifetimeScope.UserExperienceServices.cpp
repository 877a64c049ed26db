#include "app/Scopes/RuntimeMainLifetimeScope.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;

// Its brokers and services join here when their subsystems arrive.
void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder&,
                                                               const Platform::Bus::MessageBusOptions&) {}

}  // namespace Runtime::App
