/*
 * Builds a small container around the sign-in collection and hands tests its parts, already
 * resolved. A test first prepares the store, the scripted outcomes or the settings, then starts
 * the collection or signs in through a service, and steps the engine for whatever waits on a
 * frame. What happened is read back from the journal, which two bus subscriptions fill, and from
 * the recorded log. Each instance has its own store, services and container, so sign-in state does
 * not carry over between instances.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/auth/api/testing/ScriptedAuthService.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::Auth::Testing {

// The sign-in as the root scope wires it: an engine on a stepped clock, the real brokers,
// store and collection, and two scripted services, "Cognito" and "GameServices" (which
// signs in with Cognito's token). Every service event and every overall state change is
// written to one journal in the order they happen, the service event before the state
// change it causes.
class AuthProgram {
public:
    // Null settings give a default AuthenticationConfig. The subscriptions capture this, so the
    // object must stay where it was built; the declared destructor and the unique_ptr member leave
    // it neither movable nor copyable.
    explicit AuthProgram(bool server = false, std::shared_ptr<AuthenticationConfig> settings = nullptr) {
        Platform::Engine::EngineOptions options;
        options.BatchMode = server;
        _engine = std::make_unique<Platform::Testing::SteppedEngine>(options);

        auto cloud = std::make_shared<Game::PlatformData::CloudConfig>();
        cloud->Authentication = settings ? settings : std::make_shared<AuthenticationConfig>();
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<AuthServiceEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<GameAuthStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(cloud);
        builder.RegisterInstance(std::make_shared<Platform::SecureStore::MemorySecureStore>())
            .As<Platform::SecureStore::ISecureStore>();
        builder.Register<AuthenticationServiceCollection>(Platform::Di::Lifetime::Singleton)
            .As<IAuthenticationServiceCollection>()
            .As<IGameAuthStateContainer>();
        // Registered before GameServices because Main is read from index 0 below. Its empty
        // dependency list also makes it the service used by the forms and GraphQL.
        builder
            .RegisterFactory<ScriptedAuthService>([](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<ScriptedAuthService>(resolver, "Cognito", std::vector<std::string>{});
            })
            .As<IAuthenticationService>();
        builder.Register<LocalPrefsAuthenticationStore>(Platform::Di::Lifetime::Singleton).As<IAuthenticationStore>();
        builder
            .RegisterFactory<ScriptedAuthService>([](Platform::Di::IObjectResolver& resolver) {
                return std::make_shared<ScriptedAuthService>(resolver, "GameServices",
                                                             std::vector<std::string>{"Cognito"});
            })
            .As<IAuthenticationService>();
        _container = builder.Build();

        // Subscribed before the collection exists, so the journal shows each service event
        // before the state change the collection makes of it.
        _events = _container->Resolve<Platform::Bus::ISubscriber<AuthServiceEventArgs>>()->Subscribe(
            [this](const AuthServiceEventArgs& args) { Journal.push_back(Describe(args)); });
        _states = _container->Resolve<Platform::Bus::ISubscriber<GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const GameAuthStateChangeEventArgs& args) {
                Journal.push_back(std::string("=> ") + Name(args.State));
            });
        // The indexes rely on registration order: 0 is Cognito, 1 is GameServices. With a service
        // missing, at() throws here instead of leaving a null for a test to trip on.
        const auto services = _container->ResolveAll<IAuthenticationService>();
        Main = std::dynamic_pointer_cast<ScriptedAuthService>(services.at(0));
        Dependant = std::dynamic_pointer_cast<ScriptedAuthService>(services.at(1));
        Store = _container->Resolve<IAuthenticationStore>();
        Collection = std::dynamic_pointer_cast<AuthenticationServiceCollection>(
            _container->Resolve<IAuthenticationServiceCollection>());
    }

    // The subscriptions end first, so events raised while the container is disposed no longer
    // reach the journal.
    ~AuthProgram() {
        _events.Dispose();
        _states.Dispose();
        _container->Dispose();
    }

    Platform::Testing::SteppedEngine& Engine() { return *_engine; }

    // The store as a returning player left it: last signed in, remembered.
    void Remembered(bool rememberMe = true) {
        // Call this before StartAsync, which decides from the store whether to try an automatic
        // sign-in. It needs both the LoggedIn history and remember-me: with rememberMe false the
        // start goes straight to SignedOut.
        Store->SetSignInHistory(SignInHistoryMode::LoggedIn);
        Store->SetRememberMe(rememberMe);
    }

    static const char* Name(GameAuthState state) {
        switch (state) {
            case GameAuthState::None:
                return "None";
            case GameAuthState::LoadingSession:
                return "LoadingSession";
            case GameAuthState::SigningIn:
                return "SigningIn";
            case GameAuthState::SignedOut:
                return "SignedOut";
            case GameAuthState::SignedIn:
                return "SignedIn";
        }
        // Reached only by a value outside the cases above. With no default label, a compiler can
        // warn when a new state is left out.
        return "?";
    }

    // Declared first, so it exists before the constructor body runs and is destroyed after the
    // other members.
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::vector<std::string> Journal;
    std::shared_ptr<ScriptedAuthService> Main;
    std::shared_ptr<ScriptedAuthService> Dependant;
    std::shared_ptr<IAuthenticationStore> Store;
    std::shared_ptr<AuthenticationServiceCollection> Collection;

private:
    // Picks the journal text by the event's dynamic type: an automatic attempt by Cognito becomes
    // "Cognito signing in (auto)". A kind not listed ends in "other", and an event without a
    // service starts with "?".
    static std::string Describe(const AuthServiceEventArgs& args) {
        const std::string id = args.Service() ? args.Service()->ServiceId() : "?";
        if (const auto* signingIn = dynamic_cast<const AuthServiceSigningInEventArgs*>(&args)) {
            return id + " signing in" + (signingIn->IsAuto() ? " (auto)" : "");
        }
        if (dynamic_cast<const AuthServiceSignedInEventArgs*>(&args)) return id + " signed in";
        if (dynamic_cast<const AuthServiceSignedOutEventArgs*>(&args)) return id + " signed out";
        if (dynamic_cast<const AuthServiceExpiredEventArgs*>(&args)) return id + " expired";
        if (dynamic_cast<const AuthServiceSignInFailedEventArgs*>(&args)) return id + " sign-in failed";
        return id + " other";
    }

    // Declared before the container, so it is destroyed after it.
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
    std::shared_ptr<Platform::Di::Container> _container;
    Platform::Bus::Subscription _events;
    Platform::Bus::Subscription _states;
};

}  // namespace Game::Auth::Testing
