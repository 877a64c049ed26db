#pragma once

#include <memory>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Component.h"

namespace Game::Startup {

// The root dependency-injection scope as a scene component. Configure registers the
// groups in a fixed order: the message bus (its options are kept and handed to every
// later group and to the module scopes), cloud services, the shared event brokers,
// configuration, state, scene, gameplay, data, input, logging, user-experience and
// user-interface services; then every active module scope of the loaded scenes
// installs its own. The rows of each group name services of every subsystem, so they
// are filled by the composition root that derives from this class.
class BaseLifetimeScope : public Platform::Engine::Component {
public:
    // Builds the container once: Configure, then OnPostBuild.
    void Build();
    bool IsBuilt() const { return _container != nullptr; }
    const std::shared_ptr<Platform::Di::Container>& Container() const { return _container; }
    const Platform::Bus::MessageBusOptions& MessageBusOptions() const { return _messageBusOptions; }

protected:
    // By default a scope builds itself when its object wakes.
    void Awake() override { Build(); }
    void OnDestroy() override;

    virtual void OnPostBuild(Platform::Di::IObjectResolver& resolver);
    virtual void Configure(Platform::Di::ContainerBuilder& builder);

    virtual void ConfigureCloudServices(Platform::Di::ContainerBuilder& builder,
                                        const Platform::Bus::MessageBusOptions& options) = 0;
    virtual void ConfigureMessageBrokers(Platform::Di::ContainerBuilder& builder,
                                         const Platform::Bus::MessageBusOptions& options) = 0;
    virtual void ConfigureConfigServices(Platform::Di::ContainerBuilder& builder) = 0;
    virtual void ConfigureStateServices(Platform::Di::ContainerBuilder& builder) = 0;
    virtual void ConfigureSceneServices(Platform::Di::ContainerBuilder& builder) = 0;
    virtual void ConfigureGameplayServices(Platform::Di::ContainerBuilder& builder) = 0;
    virtual void ConfigureDataServices(Platform::Di::ContainerBuilder&) {}
    virtual void ConfigureInputServices(Platform::Di::ContainerBuilder&) {}
    virtual void ConfigureLogging(Platform::Di::ContainerBuilder& builder);
    virtual void ConfigureUserExperienceServices(Platform::Di::ContainerBuilder& builder,
                                                 const Platform::Bus::MessageBusOptions& options) = 0;
    virtual void ConfigureUIServices(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&) {}

    // Every active module scope of the loaded scenes, each once, in the engine search's
    // order, if its object belongs to a loaded scene.
    void InstallModuleScopes(Platform::Di::ContainerBuilder& builder);

private:
    Platform::Bus::MessageBusOptions _messageBusOptions;
    std::shared_ptr<Platform::Di::Container> _container;
};

}  // namespace Game::Startup
