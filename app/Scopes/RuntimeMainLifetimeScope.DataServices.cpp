#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "backend/Auth/SignUpNotifier.h"
#include "backend/Validation/SignUpGradeValidator.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureDataServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Validation::SignUpGradeValidator>(Lifetime::Transient);
    builder.Register<Runtime::Auth::SignUpNotifier>(Lifetime::Singleton).As<Runtime::Auth::ISignUpService>();
}

}  // namespace Runtime::App
