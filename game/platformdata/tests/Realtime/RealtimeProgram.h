#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/platformdata/Push/ServerSubscriptionMessageService.h"
#include "game/platformdata/Realtime/GraphQlWebSocketClient.h"
#include "game/platformdata/Realtime/GraphQlWebSocketConfig.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/Database/AwsDatabase.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"
#include "game/platformdata/tests/Realtime/RecordingWebSocketFactory.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "tools/standin/src/RealtimeService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SignInDirectory.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Game::PlatformData::Testing {

constexpr const char* Ada = "ada.student@example.org";
constexpr const char* Ben = "ben.student@example.org";
constexpr const char* MessageSubscription =
    "subscription OnPostLearningAppMessage($studentId: ID!) { onPostLearningAppMessage(studentId: $studentId) { id "
    "messageType payload createdOn } }";

struct RealtimeProgramOptions {
    // Adds the push dispatch, the database façade it subscribes through, its brokers and
    // the state container.
    bool WithPush = false;
    // Registers the push dispatch before the real-time client, so it ticks first in a
    // frame and what the client receives waits a frame in the dispatch queue.
    bool PushTicksFirst = false;
};

// The real-time client (and the push dispatch) as the root scope wires them, against a
// fresh stand-in on 127.0.0.1: an engine on a stepped clock, real sockets, and a sign-in
// service whose ID token is one the stand-in signed, which a test may change at any time.
class RealtimeProgram {
public:
    explicit RealtimeProgram(RealtimeProgramOptions options = {}) {
        Standin.Start();
        Auth->SignedIn = true;
        Auth->Authorized = true;
        Auth->Token = TokenOf(Ada);
        Auth->User = nullptr;

        Config->Database = std::make_shared<DatabaseConfig>();
        Config->Database->GraphQlEndpoint = Standin.BaseUrl() + "/graphql";
        Config->Database->AppSyncAPIKey = "korvo-standin-api-key";
        Config->Subscriptions = std::make_shared<SubscriptionSet>();
        Config->Subscriptions->OnPostLearningAppMessage.Query = MessageSubscription;
        Settings->RealtimeEndpoint = Standin.Realtime().Url();
        Settings->Host = ApiHost();

        Platform::Di::ContainerBuilder builder;
        builder.RegisterInstance(Config);
        builder.RegisterInstance(Settings);
        builder.RegisterInstance(std::make_shared<Game::Auth::Testing::FakeAuthCollection>(Auth))
            .As<Auth::IAuthenticationServiceCollection>();
        builder.RegisterInstance(Sockets).As<Platform::WebSocket::IWebSocketFactory>();
        if (options.WithPush) {
            const auto bus = Platform::Bus::RegisterMessageBus(builder);
            Platform::Bus::RegisterMessageBroker<Startup::GameLoadStateChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Auth::GameAuthStateChangeEventArgs>(builder, bus);
            builder.RegisterInstance(std::make_shared<Game::Startup::GameScenesConfig>());
            builder.Register<Startup::GameStateContainer>(Platform::Di::Lifetime::Singleton)
                .As<Startup::IStateContainer>();
            builder.Register<Platform::Http::CurlHttpClient>(Platform::Di::Lifetime::Singleton)
                .As<Platform::Http::IHttpClient>();
            builder.Register<GraphQlHttpClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlHttpClient>();
        }
        if (options.WithPush && options.PushTicksFirst) RegisterPush(builder);
        builder.RegisterEntryPoint<GraphQlWebSocketClient>().As<IGraphQlWebSocketClient>();
        if (options.WithPush) {
            builder.Register<GraphQlClient>(Platform::Di::Lifetime::Singleton).As<IGraphQlClient>();
            builder.RegisterInstance(std::make_shared<Game::Startup::AppUpdateConfig>());
            builder.Register<AwsDatabase>(Platform::Di::Lifetime::Singleton).As<IDatabaseService>();
            if (!options.PushTicksFirst) RegisterPush(builder);
        }
        Container = builder.Build();
        Client = Container->Resolve<IGraphQlWebSocketClient>();
        if (options.WithPush) {
            Push = Container->Resolve<Game::PlatformData::IServerSubscriptionMessageService>();
            State = Container->Resolve<Startup::IStateContainer>();
        }
        Engine.Step(0);  // the entry points start
    }

    ~RealtimeProgram() {
        Client.reset();
        Push.reset();
        State.reset();
        Container.reset();
        Standin.Stop();
    }

    std::string ApiHost() const { return "127.0.0.1:" + std::to_string(Standin.Port()); }
    std::string TokenOf(const std::string& username) {
        return Standin.Tokens().Issue(*Standin.Directory().FindUser(username), "korvo-local-client", false).IdToken;
    }
    // The "jti" of a token: how the stand-in's journal names the token a connection used.
    std::string TokenIdOf(const std::string& token) { return Standin.Key().Verify(token)->at("jti"); }

    // Waits for the sockets without letting game time pass: frames of zero length.
    bool Settle(const std::function<bool()>& condition) { return Engine.PumpUntil(condition, 0.0); }
    // Lets game time pass in frames of `frame` seconds.
    void Advance(double seconds, double frame = 0.1) {
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) Engine.Step(frame);
    }
    // Steps frames of `frame` seconds until the condition holds (at most `limit` seconds).
    // Frames follow each other at once, so the condition must be something the main
    // thread does itself (a connect, a close it asks for), not an answer from a socket.
    bool AdvanceUntil(const std::function<bool()>& condition, double limit = 120, double frame = 0.1) {
        return Engine.StepUntil(condition, static_cast<int>(limit / frame), frame);
    }

    // The client asked its connection to close (or it has closed).
    bool IsClosingOrClosed() const {
        const auto state = Sockets->Last ? Sockets->Last->State() : Platform::WebSocket::WebSocketState::Closed;
        return state == Platform::WebSocket::WebSocketState::Closing ||
               state == Platform::WebSocket::WebSocketState::Closed;
    }

    // The stand-in's real-time journal entries of one operation ("connect", "start", ...).
    nlohmann::json Journal(const std::string& operation) const {
        nlohmann::json found = nlohmann::json::array();
        for (const nlohmann::json& entry : Standin.Journal().Entries()) {
            if (entry.value("service", "") != "realtime") continue;
            if (operation.empty() || entry.value("operation", "") == operation) {
                nlohmann::json item = entry.at("details");
                item["operation"] = entry.at("operation");
                found.push_back(item);
            }
        }
        return found;
    }
    bool SettleJournal(const std::string& operation, std::size_t count) {
        return Settle([&] { return Journal(operation).size() >= count; });
    }

    Platform::Testing::ScopedRecordingLogHandler Log;
    mutable Tools::Standin::StandinServer Standin{Tools::Standin::StandinOptions{KORVO_STANDIN_FIXTURES, 0}};
    Platform::Testing::SteppedEngine Engine;
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<CloudConfig> Config = std::make_shared<CloudConfig>();
    std::shared_ptr<GraphQlWebSocketConfig> Settings = std::make_shared<GraphQlWebSocketConfig>();
    std::shared_ptr<RecordingWebSocketFactory> Sockets = std::make_shared<RecordingWebSocketFactory>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<IGraphQlWebSocketClient> Client;
    std::shared_ptr<Game::PlatformData::IServerSubscriptionMessageService> Push;
    std::shared_ptr<Startup::IStateContainer> State;

private:
    static void RegisterPush(Platform::Di::ContainerBuilder& builder) {
        builder.RegisterEntryPoint<ServerSubscriptionMessageService>()
            .As<Game::PlatformData::IServerSubscriptionMessageService>();
    }
};

}  // namespace Game::PlatformData::Testing
