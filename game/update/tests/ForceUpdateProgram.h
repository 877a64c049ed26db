#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/gameservices/api/IStorageService.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/startup/api/testing/GameLoadFakes.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/testing/FakeLoadingPopup.h"
#include "game/update/ForceUpdateService.h"
#include "game/update/api/UpdateCheckEventArgs.h"

// The forced update as the root scope wires it, over a storage service the test chooses
// (a fake, or the real one against the stand-in), on an engine whose platform and batch
// mode the test sets.
namespace Game::Update::Testing {

struct ForceUpdateOptions {
    Platform::Engine::RuntimePlatform Platform = Platform::Engine::RuntimePlatform::Android;
    bool Server = false;
    // This build's version on every platform.
    std::string AppVersion = "1.4.2";
    std::string ConfigsBucketUri = "https://configs.example/korvo/configs";
};

class ForceUpdateProgram {
public:
    using Response = ForceUpdateService::Response;

    ForceUpdateProgram(std::shared_ptr<Game::GameServices::IStorageService> storage, ForceUpdateOptions options = {})
        : Storage(std::move(storage)) {
        Platform::Engine::EngineOptions engine;
        engine.Platform = options.Platform;
        engine.BatchMode = options.Server;
        Engine = std::make_unique<Platform::Testing::SteppedEngine>(std::move(engine));

        AppUpdate->SetAppVersion(options.AppVersion);
        AppUpdate->AppStoreUrl = "https://store.example/ios";
        AppUpdate->PlayStoreUrl = "https://store.example/android";
        AppUpdate->WindowsStoreUrl = "https://store.example/windows";
        Cloud->ConfigsS3BucketUri = options.ConfigsBucketUri;
        auto texts = Base::Serialization::ConfigAssetLoader::Load<Game::UI::LocalizationDatabase>(
            Platform::Testing::SourceRoot() / "content/localization/core.json");
        EXPECT_TRUE(texts.Success()) << texts.Error();
        if (texts.Success()) *Texts = texts.Value();

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<UpdateCheckEventArgs>(builder, bus);
        builder.RegisterInstance(AppUpdate);
        builder.RegisterInstance(Cloud);
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(GameServices).As<Game::Startup::IGameServices>();
        builder.RegisterInstance(Popup).As<Game::UI::ILoadingPopup>();
        builder.RegisterInstance(Storage).As<Game::GameServices::IStorageService>();
        builder.Register<ForceUpdateService>(Platform::Di::Lifetime::Singleton).As<Game::Startup::IAppUpdateService>();
        Container = builder.Build();
        Service = Container->Resolve<Game::Startup::IAppUpdateService>();

        _listener = Container->Resolve<Platform::Bus::IAsyncSubscriber<UpdateCheckEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const UpdateCheckEventArgs> args, Platform::Async::CancellationToken) {
                Published.push_back(args->UpdateCheckResult);
                PopupOpenWhilePublished = Popup->Open;
                return Listener ? Listener() : Platform::Async::CompletedTask();
            });
    }

    ~ForceUpdateProgram() {
        _listener.Dispose();
        Service.reset();
        Container->Dispose();
        Container.reset();
        Storage.reset();  // an HTTP client goes before the frame loop it posts to
        Engine.reset();
    }

    ForceUpdateProgram(const ForceUpdateProgram&) = delete;
    ForceUpdateProgram& operator=(const ForceUpdateProgram&) = delete;

    // Starts the check; steps frames until it completes (work on other threads included).
    Response Check(Platform::Async::CancellationToken cancellation = {}) {
        Platform::Async::Task<Response> checking = Service->CheckIfUpdateRequiredAsync(std::move(cancellation));
        EXPECT_TRUE(Engine->PumpUntil([&] { return checking.IsCompleted(); }));
        if (!checking.IsCompleted()) throw std::runtime_error("the update check never completed");
        return checking.GetResult();
    }

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::unique_ptr<Platform::Testing::SteppedEngine> Engine;
    std::shared_ptr<Game::Startup::AppUpdateConfig> AppUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
    std::shared_ptr<Game::PlatformData::CloudConfig> Cloud = std::make_shared<Game::PlatformData::CloudConfig>();
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::Startup::Testing::FakeGameServices> GameServices = DevelopmentServices();
    std::shared_ptr<Game::UI::Testing::FakeLoadingPopup> Popup =
        std::make_shared<Game::UI::Testing::FakeLoadingPopup>();
    std::shared_ptr<Game::GameServices::IStorageService> Storage;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::Startup::IAppUpdateService> Service;

    // What the update popup would be told, and whether the loading popup was still up.
    std::vector<Game::Startup::UpdateCheckResult> Published;
    bool PopupOpenWhilePublished = false;
    // The listener's own work (the update popup waits for its dialog); none completes at once.
    std::function<Platform::Async::Task<void>()> Listener;

private:
    // Started in the "Development" environment, whose folder of the configs bucket the update file is read from.
    static std::shared_ptr<Game::Startup::Testing::FakeGameServices> DevelopmentServices() {
        auto services = std::make_shared<Game::Startup::Testing::FakeGameServices>();
        services->Environment = "Development";
        return services;
    }

    Platform::Bus::Subscription _listener;
};

}  // namespace Game::Update::Testing
