#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Platform/Bus/MessageBusOptions.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/logs/api/ErrorReports/IErrorReportClient.h"
#include "game/startup/api/Startup/BaseLifetimeScope.h"
#include "game/startup/api/Startup/GameSceneDescriptor.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/Startup/GameScenesLoader.h"
#include "game/startup/api/Startup/IProgressWithText.h"
#include "game/startup/api/Startup/ModuleLifetimeScope.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Startup::Testing {

// One shared, ordered record of what happened during a start-up, written by every
// recording test double below.
using Trace = std::vector<std::string>;

// An error-reporting client that writes the breadcrumbs the start-up leaves (not the
// stamped log lines, which start with "[") into the trace.
class BreadcrumbRecorder final : public Game::Logs::IErrorReportClient {
public:
    explicit BreadcrumbRecorder(Trace& trace) : _trace(trace) {}

    std::string CaptureException(std::exception_ptr, const Game::Logs::SentryTags&) override { return "id"; }
    std::string CaptureMessage(const std::string&, Game::Logs::SentryLevel) override { return "id"; }
    void AddBreadcrumb(Game::Logs::Breadcrumb breadcrumb) override {
        if (!breadcrumb.Message.starts_with("[")) _trace.push_back("Breadcrumb:" + breadcrumb.Message);
    }
    void SetTag(const std::string&, const std::string&) override {}
    void SetUser(Game::Logs::SentryUser) override {}
    void CaptureUserFeedback(Game::Logs::UserFeedback) override {}
    void SetBeforeSend(BeforeSendCallback) override {}
    void AddExceptionFilter(ExceptionFilter) override {}

private:
    Trace& _trace;
};

// A service that both the core and a module register, to see the order of the two.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual const std::string& Name() const = 0;
};

class NamedGreeter final : public IGreeter {
public:
    explicit NamedGreeter(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }

private:
    std::string _name;
};

struct TraceSink {
    Trace* Target = nullptr;
};

// A module's entry point: writes when the container starts it.
class RecordingEntryPoint final : public Platform::Di::IStartable {
public:
    explicit RecordingEntryPoint(Platform::Di::IObjectResolver& resolver) : _sink(resolver.Resolve<TraceSink>()) {}
    void Start() override { _sink->Target->push_back("EntryPoint:Start"); }

private:
    std::shared_ptr<TraceSink> _sink;
};

// A root scope that writes each group as it is called and registers the core's greeter
// in the state group. Like the program's scope it does not build itself at wake.
class RecordingLifetimeScope final : public BaseLifetimeScope {
public:
    Trace* trace = nullptr;
    // Set when the cloud group saw the bus options as the one registration before it.
    bool BusRegisteredBeforeCloud = false;

protected:
    void Awake() override {}

    void OnPostBuild(Platform::Di::IObjectResolver& resolver) override {
        BaseLifetimeScope::OnPostBuild(resolver);
        Write("OnPostBuild");
    }
    void ConfigureCloudServices(Platform::Di::ContainerBuilder& builder,
                                const Platform::Bus::MessageBusOptions&) override {
        const auto& registrations = builder.Registrations();
        BusRegisteredBeforeCloud = registrations.size() == 1 &&
                                   registrations.front().ImplementationType == typeid(Platform::Bus::MessageBusOptions);
        Write("Cloud");
    }
    void ConfigureMessageBrokers(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&) override {
        Write("MessageBrokers");
    }
    void ConfigureConfigServices(Platform::Di::ContainerBuilder&) override { Write("Config"); }
    void ConfigureStateServices(Platform::Di::ContainerBuilder& builder) override {
        builder.RegisterInstance(std::make_shared<NamedGreeter>("core")).As<IGreeter>();
        Write("State");
    }
    void ConfigureSceneServices(Platform::Di::ContainerBuilder&) override { Write("Scene"); }
    void ConfigureGameplayServices(Platform::Di::ContainerBuilder&) override { Write("Gameplay"); }
    void ConfigureDataServices(Platform::Di::ContainerBuilder&) override { Write("Data"); }
    void ConfigureInputServices(Platform::Di::ContainerBuilder&) override { Write("Input"); }
    void ConfigureLogging(Platform::Di::ContainerBuilder& builder) override {
        BaseLifetimeScope::ConfigureLogging(builder);
        Write("Logging");
    }
    void ConfigureUserExperienceServices(Platform::Di::ContainerBuilder&,
                                         const Platform::Bus::MessageBusOptions&) override {
        Write("UserExperience");
    }
    void ConfigureUIServices(Platform::Di::ContainerBuilder&, const Platform::Bus::MessageBusOptions&) override {
        Write("UI");
    }

private:
    void Write(const char* group) {
        if (trace) trace->push_back(group);
    }
};

// An entry point whose start fails.
class FailingEntryPoint final : public Platform::Di::IStartable {
public:
    void Start() override { throw std::runtime_error("The entry point cannot start"); }
};

// A feature module's scope: writes when installed and registers a greeter of its name
// (and, when asked, entry points), or fails.
class RecordingModuleScope final : public ModuleLifetimeScope {
public:
    Trace* trace = nullptr;
    std::string name;
    bool withEntryPoint = false;
    bool withFailingEntryPoint = false;
    bool failInstall = false;

    void Install(Platform::Di::ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) override {
        trace->push_back("Module:" + name);
        if (failInstall) throw std::runtime_error("Module " + name + " cannot install");
        builder.RegisterInstance(std::make_shared<NamedGreeter>(name)).As<IGreeter>();
        if (withEntryPoint) {
            builder.RegisterInstance(std::make_shared<TraceSink>(TraceSink{trace}));
            builder.RegisterEntryPoint<RecordingEntryPoint>();
        }
        if (withFailingEntryPoint) builder.RegisterEntryPoint<FailingEntryPoint>();
    }
};

// The loading screen's progress display: texts go to the trace, progress values are
// kept, and being shown or hidden (its object's activation) is written too.
class RecordingProgressDisplay final : public Platform::Engine::Component, public IProgressWithText<float> {
public:
    Trace* trace = nullptr;
    std::vector<float> Progress;

    void Report(float value) override { Progress.push_back(value); }
    void SetText(const std::string& text) override { trace->push_back("Text:" + text); }

protected:
    void OnEnable() override { trace->push_back("LoadingShown"); }
    void OnDisable() override { trace->push_back("LoadingHidden"); }
};

// A scene component that takes injection: writes when constructed and keeps what the
// resolver offered at that moment.
class RecordingInjectable final : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Trace* trace = nullptr;
    std::string name;
    Platform::Di::IObjectResolver* Resolver = nullptr;
    std::vector<std::string> GreetersSeen;

    void Construct(Platform::Di::IObjectResolver& resolver) override {
        trace->push_back("Inject:" + name);
        Resolver = &resolver;
        for (const auto& greeter : resolver.ResolveAll<IGreeter>()) GreetersSeen.push_back(greeter->Name());
    }
};

inline GameSceneDescriptor Entry(std::string path, GameSocialMode mode, std::string loadingText,
                                 bool autoActivate = false) {
    GameSceneDescriptor entry;
    entry.Id = path;
    entry.ScenePath = std::move(path);
    entry.GameSocialMode = mode;
    entry.LoadingDisplay = {"test.loading", std::move(loadingText)};
    entry.AutoActivatePostLoad = autoActivate;
    return entry;
}

struct BootOptions {
    bool WithProgressDisplay = true;
    int WaitFramesBetweenLoadingScenes = 1;
    int WaitFramesBeforeSceneActivation = 1;
};

// An engine on a stepped clock with the program's first scene rebuilt from test parts:
// the root scope, the loading object (inactive, its display on a child) and the loader.
// Every scene the test registers counts its builds.
class StartupHarness {
public:
    static constexpr const char* BootPath = "Test/Boot.scene";
    static constexpr const char* InitializingText = "Initializing game...";
    // Exact in binary, so the stopwatch's whole milliseconds are exact too.
    static constexpr double FrameSeconds = 0.125;

    StartupHarness() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        _engine = std::make_unique<Platform::Testing::SteppedEngine>(std::move(options));
        Texts->InitializingGame = {"core.initializing_game", InitializingText};
    }
    ~StartupHarness() { ShutDown(); }

    // Ends the engine as the program's end does; what was logged stays readable.
    void ShutDown() { _engine.reset(); }

    Platform::Engine::Engine& Engine() { return _engine->Get(); }
    Platform::Engine::SceneManager& Scenes() { return Engine().Scenes(); }
    void Step() { _engine->Step(FrameSeconds); }

    void RegisterScene(const std::string& path, std::function<void(Platform::Engine::Scene&)> build = {}) {
        Scenes().RegisterScene(path, [this, path, build = std::move(build)](Platform::Engine::Scene& scene) {
            ++Builds[path];
            if (build) build(scene);
        });
    }

    // A scene holding one active module scope per name, and one on an inactive object
    // for each name in inactiveModules.
    void RegisterModuleScene(const std::string& path, std::vector<std::string> modules,
                             std::vector<std::string> inactiveModules = {}) {
        RegisterScene(path, [this, modules, inactiveModules](Platform::Engine::Scene& scene) {
            for (const auto& module : modules) AddModule(scene, module);
            for (const auto& module : inactiveModules) AddModule(scene, module).GetGameObject().SetActive(false);
        });
    }

    RecordingModuleScope& AddModule(Platform::Engine::Scene& scene, const std::string& module) {
        auto& scope = *scene.CreateGameObject(module + "ModuleLifetimeScope").AddComponent<RecordingModuleScope>();
        scope.trace = &Events;
        scope.name = module;
        return scope;
    }

    // Registers and loads the first scene; its loader starts at the next frame.
    void LoadBoot(GameScenesConfig config, BootOptions options = {}) {
        Config = std::make_shared<GameScenesConfig>(std::move(config));
        Scenes().RegisterScene(BootPath, [this, options](Platform::Engine::Scene& scene) {
            auto& scopeObject = scene.CreateGameObject("RuntimeMainLifetimeScope");
            Scope = scopeObject.AddComponent<RecordingLifetimeScope>();
            Scope->trace = &Events;

            auto& loadingObject = scene.CreateGameObject("LoadingScenes");
            auto& displayObject = scene.CreateGameObject("ProgressBar", &loadingObject.GetTransform());
            if (options.WithProgressDisplay) {
                Display = displayObject.AddComponent<RecordingProgressDisplay>();
                Display->trace = &Events;
            }
            loadingObject.SetActive(false);
            LoadingObject = &loadingObject;

            auto& loaderObject = scene.CreateGameObject("GameScenesLoader");
            Loader = loaderObject.AddComponent<GameScenesLoader>();
            Loader->parentContainer = Scope;
            Loader->localizationDatabase = Texts;
            Loader->loadingScenesSceneObject = &loadingObject;
            Loader->GameScenesConfig = Config;
            Loader->waitFramesBetweenLoadingScenes = options.WaitFramesBetweenLoadingScenes;
            Loader->waitFramesBeforeSceneActivation = options.WaitFramesBeforeSceneActivation;
        });
        Scenes().LoadScene(BootPath);
    }

    // Steps frames until the start-up sequence has ended; the frames it took, or -1.
    int RunStartUp(int maxFrames = 100) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (Loader->IsStartUpFinished()) return frame;
        }
        return -1;
    }

    bool IsLoaded(const std::string& path) { return Scenes().GetSceneByPath(path) != nullptr; }

    int LoadedCount(const std::string& path) {
        int count = 0;
        for (int i = 0; i < Scenes().SceneCount(); ++i) count += Scenes().GetSceneAt(i).GetPath() == path ? 1 : 0;
        return count;
    }

    std::vector<std::string> TraceStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& line : Events) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }

    // Installed before the engine exists and until after it is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;
    Testing::Trace Events;
    std::map<std::string, int> Builds;
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<GameScenesConfig> Config;
    RecordingLifetimeScope* Scope = nullptr;
    RecordingProgressDisplay* Display = nullptr;
    Platform::Engine::GameObject* LoadingObject = nullptr;
    GameScenesLoader* Loader = nullptr;

private:
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
};

}  // namespace Game::Startup::Testing
