#pragma once

#include <functional>

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Http/Fwd.h"
#include "app/Fwd.h"
#include "game/account/api/Fwd.h"
#include "game/logs/api/Fwd.h"
#include "game/startup/api/Startup/BaseLifetimeScope.h"

namespace App {

// The composition root: fills each group of the root scope with the rows of every
// subsystem, in the fixed order. It does not build itself when its object wakes; the
// scene loader builds it once every scene has loaded.
//
// Each group is defined in a source file of its own (RuntimeMainLifetimeScope.<Group>.cpp)
// that includes only the services of its rows, so the groups compile in parallel and a
// new row recompiles one group. The fields are forward-declared for the same reason.
class RuntimeMainLifetimeScope : public Game::Startup::BaseLifetimeScope {
public:
    // What the scene wires into the scope: the shipped assets, and the process-wide
    // services made before the scope (the HTTP client, logging).
    std::shared_ptr<GameContent> Content;
    std::shared_ptr<Platform::Http::IHttpClient> HttpClient;
    Game::Logs::LoggerFactory* Loggers = nullptr;
    std::shared_ptr<Game::Logs::SentryRuntimeConfiguration> SentryRuntimeConfiguration;
    // A player that signs in from its command line ("--headless", or given "-userName"): no
    // sign-in form exists yet.
    bool CommandLineSignIn = false;
    // The platform's cursor: the window's when there is one, a headless one otherwise.
    std::function<std::shared_ptr<Platform::Engine::ICursor>()> PlatformCursor;
    // The platform's clipboard: the window's when there is one, one in memory otherwise.
    std::function<std::shared_ptr<Platform::Engine::IClipboard>()> PlatformClipboard;

    // The platform's image picker: a desktop player's (the editor's too) file browser, a
    // phone's gallery, the store build's picker without a loader, and nothing (the "No
    // Picker" one) on a server (batch mode) or any other platform.
    static std::shared_ptr<Game::Account::IImagePicker> ResolveImagePickerService(
        Platform::Di::IObjectResolver& resolver);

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
    void ConfigureDataServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureInputServices(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureLogging(Platform::Di::ContainerBuilder& builder) override;
    void ConfigureUserExperienceServices(Platform::Di::ContainerBuilder& builder,
                                         const Platform::Bus::MessageBusOptions& options) override;
    void ConfigureUIServices(Platform::Di::ContainerBuilder& builder,
                             const Platform::Bus::MessageBusOptions& options) override;
    // The question module's rows, at the end of the gameplay group.
    void ConfigureQuestionServices(Platform::Di::ContainerBuilder& builder);
};

}  // namespace App
