#pragma once

#include <memory>

#include "Platform/Http/IHttpClient.h"
#include "app/GameContent.h"
#include "core/Logging/LoggerFactory.h"
#include "core/Logging/SentryRuntimeConfiguration.h"
#include "core/Startup/BaseLifetimeScope.h"

namespace Runtime::App {

// The composition root: fills each group of the root scope with the rows of every
// subsystem, in the fixed order. It does not build itself when its object wakes; the
// scene loader builds it once every scene has loaded.
class RuntimeMainLifetimeScope final : public Runtime::Startup::BaseLifetimeScope {
public:
    // What the scene wires into the scope: the shipped assets, and the process-wide
    // services made before the scope (the HTTP client, logging).
    std::shared_ptr<GameContent> Content;
    std::shared_ptr<Platform::Http::IHttpClient> HttpClient;
    Runtime::Logging::LoggerFactory* Loggers = nullptr;
    std::shared_ptr<Runtime::Logging::SentryRuntimeConfiguration> SentryRuntimeConfiguration;

protected:
    void Awake() override {}
    void OnPostBuild(Platform::Di::IObjectResolver& resolver) override;

    void ConfigureCloudServices(Platform::Di::ContainerBuilder& builder,
                                const Platform::Bus::MessageBusOptions& options) override;
    void ConfigureMessageBrokers(Platform::Di::ContainerBuilder& builder,
                                 const Platform::Bus::MessageBusOptions& options) override;
    void ConfigureConfigServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureStateServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureSceneServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureGameplayServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureLogging(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureUserExperienceServices(Platform::Di::ContainerBuilder& builder,
                                         const Platform::Bus::MessageBusOptions& options) override;
};

}  // namespace Runtime::App
