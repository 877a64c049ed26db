/*
 * Builds a small running program around the lifecycle services: a stepped engine, a loaded scene
 * with the lifecycle component, and a container with the message brokers the services need. The
 * constructor goes in a fixed order: engine and scene, registrations, build, the test's
 * BeforeStart hook, then one engine step that starts the entry points. Tests then resolve
 * services, step the engine, and read Log, Opener and Links. The destructor takes it all down in
 * the opposite direction, with subscriptions first and the engine last.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ipc/IUrlOpener.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/startup/Lifecycle/AdminControlService.h"
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"
#include "game/startup/Lifecycle/ApplicationUrlService.h"
#include "game/startup/Lifecycle/AuthViewService.h"
#include "game/startup/Lifecycle/DeepLinkHandlerService.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/Lifecycle/LifecycleEventArgs.h"

// Named (not anonymous) so that logged type names read plainly.
namespace Game::Startup::Testing {

// Declared ahead because LifecycleSetup names it in a callback, and LifecycleProgram in turn takes
// a LifecycleSetup by value.
class LifecycleProgram;

// How a test program starts.
struct LifecycleSetup {
    // The first entry takes the place of the program's path, so links a test wants read belong
    // after it.
    std::vector<std::string> CommandLine{"korvo"};
    std::string DeepLinkPrefix = "brightmantle://";
    // Registers more before the build (an input manager).
    std::function<void(Platform::Di::ContainerBuilder&)> Extra;
    // After the build, before the entry points start (listeners of the start's links).
    std::function<void(LifecycleProgram&)> BeforeStart;
    // When false, the component still exists in the scene and in Lifecycle, but it is neither
    // registered in the container nor resolved from it.
    bool InjectLifecycleComponent = true;
};

// The four lifecycle services in a running engine, registered as the root scope does,
// with the lifecycle component in a loaded scene and a recording link opener.
class LifecycleProgram {
public:
    using Setup = LifecycleSetup;

    explicit LifecycleProgram(Setup setup = Setup()) {
        Platform::Engine::EngineOptions options;
        options.CommandLine = setup.CommandLine;
        _engine = std::make_unique<Platform::Testing::SteppedEngine>(options);
        // The callback fills Lifecycle when the scene is loaded. It captures this, so the program
        // must stay at its address.
        _engine->Get().Scenes().RegisterScene("Tests/Lifecycle.scene", [this](Platform::Engine::Scene& scene) {
            Lifecycle = scene.CreateGameObject("ApplicationLifecycle").AddComponent<ApplicationLifecycleService>();
        });
        // Loaded before the container is built, because the registration further down looks for an
        // existing component in the hierarchy and does not create one.
        _engine->Get().Scenes().LoadScene("Tests/Lifecycle.scene");

        auto gameConfig = std::make_shared<Game::Startup::GameConfig>();
        gameConfig->DeepLinkPrefix = setup.DeepLinkPrefix;
        Opener = std::make_shared<Platform::Ipc::RecordingUrlOpener>();

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<ApplicationFocusChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<ApplicationPausedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<ApplicationQuitEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<TriggerAdminEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<DeepLinkEventArgs>(builder, bus);
        builder.RegisterInstance(gameConfig);
        // The container hands out the very object that the test holds in Opener, so the test sees
        // what the service opened.
        builder.RegisterInstance(Opener).As<Platform::Ipc::IUrlOpener>();
        builder.Register<ApplicationUrlService>(Platform::Di::Lifetime::Singleton).As<IApplicationUrlService>();
        builder.Register<AuthViewService>(Platform::Di::Lifetime::Singleton).As<IAuthViewService>();
        if (setup.InjectLifecycleComponent) {
            Platform::Di::RegisterComponentInHierarchy<ApplicationLifecycleService>(builder, true)
                .As<IApplicationLifecycleService>();
        }
        // Registered as an entry point, so it starts with the engine step and not when a test
        // first resolves it. The IDisposable registration lets a test dispose it through that
        // interface.
        builder.RegisterEntryPoint<DeepLinkHandlerService>()
            .As<IDeepLinkHandlerService>()
            .As<Platform::Di::IDisposable>();
        builder.Register<AdminControlService>(Platform::Di::Lifetime::Singleton).As<IAdminControlService>();
        // Runs after the standard registrations and before the build, the last moment at which
        // something can be added.
        if (setup.Extra) setup.Extra(builder);
        Container = builder.Build();
        // Resolved here, with the result dropped, so that the component has its dependencies
        // before BeforeStart and the first step.
        if (setup.InjectLifecycleComponent) Container->Resolve<IApplicationLifecycleService>();
        if (setup.BeforeStart) setup.BeforeStart(*this);
        _engine->Step();  // the entry points start
    }

    // The order is written out because the members' own order would be wrong: _engine is declared
    // last and would be destroyed first, under a container whose services still use it. Here the
    // listeners go first, then the services while the engine still runs, then the engine.
    ~LifecycleProgram() {
        Subscriptions.Dispose();
        // Container is a public member, so a test may have emptied it already.
        if (Container) Container->Dispose();
        Container.reset();
        _engine.reset();
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Container->Resolve<T>();
    }
    Platform::Testing::SteppedEngine& Engine() { return *_engine; }

    // Notes every published deep link from now on.
    void WatchDeepLinks() {
        // The listener captures this and stays in Subscriptions, which the destructor disposes
        // before Links goes away.
        Subscriptions.Add(Resolve<Platform::Bus::IAsyncSubscriber<DeepLinkEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const DeepLinkEventArgs> link, Platform::Async::CancellationToken) {
                Links.push_back(link->Link());
                // Already complete, so this listener does not hold up a publication that waits for
                // its listeners.
                return Platform::Async::CompletedTask();
            }));
    }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;
    // Kept as the recording type, which gives tests Opened() and FailWith() on top of the plain
    // opener interface.
    std::shared_ptr<Platform::Ipc::RecordingUrlOpener> Opener;
    std::shared_ptr<Platform::Di::Container> Container;
    // Does not own the component, which belongs to the game object in the scene. Not to be used
    // once the engine is gone.
    ApplicationLifecycleService* Lifecycle = nullptr;
    std::vector<std::string> Links;
    Platform::Bus::SubscriptionBag Subscriptions;

private:
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
};

}  // namespace Game::Startup::Testing
