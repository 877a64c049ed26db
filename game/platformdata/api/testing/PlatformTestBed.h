#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Platform/Async/Task.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingHttpClient.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/Database/AwsDatabase.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "tools/standin/src/PlatformGraphQlService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/testing/ScratchDirectory.h"
#include "tools/standin/testing/StandinIdTokens.h"

namespace Game::PlatformData::Testing {

// What PlatformTestBed::Register leaves out for a test that brings its own.
struct PlatformRegistrations {
    // False: the façade is resolvable as AwsDatabase only, for a test that puts something
    // in front of it.
    bool FacadeAsInterface = true;
    // False: the test registers its own sign-in collection.
    bool SignIn = true;
};

// The learning platform as the game meets it in a test: the stand-in on 127.0.0.1 with a
// fresh database of its own, the shipped cloud configuration (its operation documents)
// pointed at it, the real HTTP client noting every request, and a sign-in service that
// hands out an ID token the stand-in signed for one fixture student.
class PlatformTestBed {
public:
    explicit PlatformTestBed(std::optional<std::string> studentId = std::string("student-ada")) {
        _server = std::make_unique<Tools::Standin::StandinServer>(
            Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, _data.Path()));
        _server->Start();

        auto loaded = Base::Serialization::ConfigAssetLoader::Load<CloudConfig>(Platform::Testing::SourceRoot() /
                                                                                "content/config/CloudConfig.json");
        if (!loaded) throw std::runtime_error(loaded.Error());
        Config = std::make_shared<CloudConfig>(std::move(loaded).Value());
        Config->Database->GraphQlEndpoint = _server->BaseUrl() + "/graphql";
        Config->Database->AppSyncAPIKey = _server->Platform().ApiKey();
        // Retries pause on the frame loop's real time; short pauses keep the tests quick.
        Config->Database->RetryInitialDelaySeconds = 0.05;
        Config->Database->RetryMaxDelaySeconds = 0.1;

        auto version = Base::Serialization::ConfigAssetLoader::Load<Game::Startup::AppUpdateConfig>(
            Platform::Testing::SourceRoot() / "content/config/AppUpdateConfig.json");
        if (!version) throw std::runtime_error(version.Error());
        UpdateConfig = std::make_shared<Game::Startup::AppUpdateConfig>(std::move(version).Value());
        Auth->User = nullptr;  // none unless the test gives one
        SignInAs(std::move(studentId));
    }

    // The client's connections close first: the stand-in's threads would otherwise wait
    // out their keep-alive time before it can stop.
    ~PlatformTestBed() {
        Http.reset();
        _server.reset();
    }
    PlatformTestBed(const PlatformTestBed&) = delete;
    PlatformTestBed& operator=(const PlatformTestBed&) = delete;

    // The token of the signed-in student from now on; none signs out.
    void SignInAs(std::optional<std::string> studentId) {
        if (!studentId) {
            Auth->SignOut(false);
            return;
        }
        Auth->SignedIn = true;
        Auth->Authorized = true;
        Auth->Token = Tools::Standin::Testing::StandinIdTokens::For(*_server, *studentId);
    }

    using Registrations = PlatformRegistrations;

    // The platform's services as the root scope registers them, the façade among them.
    void Register(Platform::Di::ContainerBuilder& builder, Registrations registrations = {}) {
        builder.RegisterInstance(Config);
        builder.RegisterInstance(UpdateConfig);
        if (registrations.SignIn) {
            builder.RegisterInstance(std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Auth))
                .As<Auth::IAuthenticationServiceCollection>();
        }
        builder.RegisterInstance(Http).As<Platform::Http::IHttpClient>();
        builder.Register<GraphQlHttpClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlHttpClient>();
        builder.Register<GraphQlClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlClient>();
        auto facade = builder.Register<AwsDatabase>(Platform::Di::Lifetime::Singleton).AsSelf();
        if (registrations.FacadeAsInterface) facade.As<IDatabaseService>();
    }

    Tools::Standin::StandinServer& Server() { return *_server; }

    // The operations the stand-in received under this name (the journal's entries).
    int CallsOf(const std::string& operation) {
        int calls = 0;
        for (const auto& entry : _server->Journal().Entries()) {
            if (entry["service"] == "platform" && entry["operation"] == operation) ++calls;
        }
        return calls;
    }

    // Steps frames until the task completes: the exchange runs on the HTTP client's thread.
    template <typename T>
    static T Await(Platform::Testing::SteppedEngine& engine, Platform::Async::Task<T>& task) {
        if (!engine.PumpUntil([&] { return task.IsCompleted(); }, 1.0 / 60.0)) {
            throw std::runtime_error("the call never completed");
        }
        return task.GetResult();
    }

    std::shared_ptr<CloudConfig> Config;
    std::shared_ptr<Game::Startup::AppUpdateConfig> UpdateConfig;
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Platform::Testing::RecordingHttpClient> Http =
        std::make_shared<Platform::Testing::RecordingHttpClient>();

private:
    Tools::Standin::Testing::ScratchDirectory _data;
    std::unique_ptr<Tools::Standin::StandinServer> _server;
};

}  // namespace Game::PlatformData::Testing
