/*
 * Adds Sentry configuration and options to the container, after the base scope's own logging
 * registrations.
 */
#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "app/GameContent.h"
#include "game/logs/ErrorReports/SentryOptions.h"
#include "game/logs/SentryRuntimeConfiguration.h"

namespace App {

using Platform::Di::ContainerBuilder;

void RuntimeMainLifetimeScope::ConfigureLogging(ContainerBuilder& builder) {
    BaseLifetimeScope::ConfigureLogging(builder);
    // Skipped when unset, so no null instance is registered.
    if (SentryRuntimeConfiguration) builder.RegisterInstance(SentryRuntimeConfiguration);
    builder.RegisterInstance(Content->SentryOptions);
}

}  // namespace App
