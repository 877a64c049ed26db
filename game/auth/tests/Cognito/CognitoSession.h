/*
 * Puts the Cognito auth services into a real container and drives them from a test against a local
 * user pool. A test adjusts the shared settings, calls Build, then acts through the resolved
 * services and reads the outcome from the event journal, the pool's request journal and the store.
 * Build has to come before anything that uses the resolved pointers, since they are null until
 * then. Time moves only when the test steps the engine or shifts the clock, so deadlines can be
 * approached to the second.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/auth/Cognito/CognitoHttpApiService.h"
#include "game/auth/Cognito/NativeSDKCognitoAuthService.h"
#include "game/auth/Federated/FederatedProviderAuthService.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/auth/api/testing/ScriptedAuthService.h"
#include "game/auth/tests/Cognito/StandinSignIn.h"
#include "game/startup/api/testing/RecordingUrlService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Auth::Testing {

// The Cognito session as the root scope wires it, against the stand-in: the real brokers,
// store (protected storage in memory), collection, user-pool client and federated
// service, a recording page opener, and optionally the game-services dependant as a
// scripted service. Every service event and overall state change goes to one journal,
// the event before the change it causes.
class CognitoSession : public StandinSignIn {
public:
    // Server and Fixtures are used up at construction by the base class, while WithDependant and
    // Api are read by Build. That is why ReplaceApi can still swap the client after construction,
    // but only until Build runs.
    struct Options {
        bool Server = false;
        bool WithDependant = false;
        // Replaces the user-pool client (a test that must hold an exchange).
        std::shared_ptr<ICognitoApiService> Api;
        // The stand-in's fixture folder.
        std::filesystem::path Fixtures = KORVO_STANDIN_FIXTURES;
    };

    // The base is initialised before _options, so it reads Server and Fixtures while options still
    // holds them; the move comes afterwards.
    explicit CognitoSession(Options options)
        : StandinSignIn(options.Server, options.Fixtures), _options(std::move(options)) {
        // Texts already exists here through its member initialiser, and Build registers this same
        // object, so the services see these messages unless a test changes them first.
        Texts->NoSavedSessionTokensErrorMsg.defaultValue = "No saved session was found.";
        Texts->NoSavedEmailErrorMsg.defaultValue = "No saved e-mail address was found.";
    }
    // Options{} stands in an initialiser list, where the enclosing class counts as complete, so
    // the default member values of the nested type can be used.
    CognitoSession() : CognitoSession(Options{}) {}

    // Takes the session down from the outside in: first the journal's subscriptions, then the
    // container with its services, then the pointers. The inherited pool, engine and clock outlive
    // this body, so services being disposed can still reach them.
    ~CognitoSession() {
        // Both handlers capture this and write to Events, so they are detached first; whatever is
        // published during the container's disposal no longer reaches the journal.
        _events.Dispose();
        _states.Dispose();
        // The container is null when Build was never called or threw before assigning it, as a
        // test with a bad setting can make it do.
        if (_container) _container->Dispose();
        Cognito.reset();
        Collection.reset();
        _container.reset();
    }

    // The user-pool client the next Build registers.
    void ReplaceApi(std::shared_ptr<ICognitoApiService> api) { _options.Api = std::move(api); }

    // Builds the services; settings changed before this call are the ones they see.
    void Build() {
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<AuthServiceEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::DeepLinkEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::ApplicationPausedEventArgs>(builder, bus);
        // The container receives the same objects the test holds. A test can therefore move Clock
        // after Build and the services follow, whereas a setting read in a constructor has to be
        // in place beforehand.
        builder.RegisterInstance(Config);
        builder.RegisterInstance(Texts);
        builder.RegisterInstance(Http).As<Platform::Http::IHttpClient>();
        builder.RegisterInstance(Clock).As<ISessionClock>();
        builder.RegisterInstance(Urls).As<Game::Startup::IApplicationUrlService>();
        builder.RegisterInstance(std::make_shared<Platform::SecureStore::MemorySecureStore>())
            .As<Platform::SecureStore::ISecureStore>();
        // One singleton answers to both interfaces, so the service list and the overall state come
        // from the same object.
        builder.Register<AuthenticationServiceCollection>(Platform::Di::Lifetime::Singleton)
            .As<IAuthenticationServiceCollection>()
            .As<IGameAuthStateContainer>();
        // Must stay the first IAuthenticationService registered: the lookup at the end of Build
        // takes index 0 as Cognito.
        builder.Register<NativeSDKCognitoAuthService>(Platform::Di::Lifetime::Singleton).As<IAuthenticationService>();
        builder.Register<LocalPrefsAuthenticationStore>(Platform::Di::Lifetime::Singleton).As<IAuthenticationStore>();
        builder.Register<FederatedProviderAuthService>(Platform::Di::Lifetime::Singleton)
            .As<IFederatedProviderAuthService>();
        // A replacement client takes the place of the HTTP one entirely. Its sign-ins and
        // refreshes then need not appear in the pool's journal, so Flows may not count them.
        if (_options.Api) {
            builder.RegisterInstance(_options.Api).As<ICognitoApiService>();
        } else {
            builder.Register<CognitoHttpApiService>(Platform::Di::Lifetime::Singleton).As<ICognitoApiService>();
        }
        if (_options.WithDependant) {
            // Registered after Cognito and therefore found at index 1. The list passed in names
            // "Cognito", the id under which that service appears in the journal.
            builder
                .RegisterFactory<ScriptedAuthService>([](Platform::Di::IObjectResolver& resolver) {
                    return std::make_shared<ScriptedAuthService>(resolver, "GameServices",
                                                                 std::vector<std::string>{"Cognito"});
                })
                .As<IAuthenticationService>();
        }
        _container = builder.Build();

        // Subscribed before this method resolves the collection, in keeping with the journal's
        // order: "Cognito signed in" stands ahead of "=> SignedIn".
        _events = _container->Resolve<Platform::Bus::ISubscriber<AuthServiceEventArgs>>()->Subscribe(
            [this](const AuthServiceEventArgs& args) { Events.push_back(Describe(args)); });
        _states = _container->Resolve<Platform::Bus::ISubscriber<GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const GameAuthStateChangeEventArgs& args) {
                // The arrow sets overall state changes apart from service events in the one list,
                // so a test can compare both kinds and their order at once.
                Events.push_back(std::string("=> ") + Name(args.State));
            });
        Store = _container->Resolve<IAuthenticationStore>();
        Collection = std::dynamic_pointer_cast<AuthenticationServiceCollection>(
            _container->Resolve<IAuthenticationServiceCollection>());
        // The casts below rely on registration order. A missing service makes at() throw, while
        // one of another type would leave the pointer null.
        const auto services = _container->ResolveAll<IAuthenticationService>();
        Cognito = std::dynamic_pointer_cast<NativeSDKCognitoAuthService>(services.at(0));
        if (_options.WithDependant) Dependant = std::dynamic_pointer_cast<ScriptedAuthService>(services.at(1));
    }

    GameAuthState Overall() const { return Collection->GameAuthState(); }

    template <typename T>
    T Finish(Platform::Async::Task<T> task) {
        return Await(task);
    }

    // The link back, as the operating system hands it to the running program.
    void PublishDeepLink(const std::string& link) {
        // The arguments travel in a shared pointer to const, so a handler that keeps the pointer
        // can still read the link after this call returns.
        _container->Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::DeepLinkEventArgs>>()->Publish(
            std::make_shared<const Game::Startup::DeepLinkEventArgs>(link), {});
    }
    // Only tells the services about the pause; no time passes by itself. A suspension is played as
    // true, then a shift of Clock->Start, then false.
    void PublishPause(bool paused) {
        _container->Resolve<Platform::Bus::IPublisher<Game::Startup::ApplicationPausedEventArgs>>()->Publish(
            Game::Startup::ApplicationPausedEventArgs(paused));
    }

    // Calls of InitiateAuth with the flow ("USER_PASSWORD_AUTH", "REFRESH_TOKEN").
    int Flows(const std::string& flow) const {
        // Counts from the journal's last clearing, and PoolSession clears it. An entry without an
        // AuthFlow compares as empty text instead of throwing.
        int calls = 0;
        for (const auto& entry : Journal()) {
            if (entry.at("operation") == "InitiateAuth" && entry.at("details").value("AuthFlow", "") == flow) ++calls;
        }
        return calls;
    }

    // A session the pool really issued to the user (so its tokens are good), dated as a
    // remembered one would be: issued `age` seconds ago, ending `left` seconds from now.
    FederatedSessionTokens PoolSession(const std::string& user, const std::string& password, double age, double left,
                                       FederatedProvider provider = FederatedProvider::None) {
        // Posts straight to the pool on the loopback address, past the client under test, so it
        // works the same whichever client Build registers and leaves the services' state alone.
        httplib::Client client("127.0.0.1", Standin.Port());
        const nlohmann::json body = {{"AuthFlow", "USER_PASSWORD_AUTH"},
                                     {"ClientId", StandinClientId},
                                     {"AuthParameters", {{"USERNAME", user}, {"PASSWORD", password}}}};
        const auto response = client.Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService.InitiateAuth"}},
                                          body.dump(), "application/x-amz-json-1.1");
        // A refused sign-in has no AuthenticationResult, so at() throws here and a wrong user or
        // password ends the test at its cause.
        const auto result = nlohmann::json::parse(response->body).at("AuthenticationResult");
        // Drops this request from the journal so that Flows and Calls count only what the services
        // send later. Entries from before this call are lost too.
        Standin.Journal().Clear();
        FederatedSessionTokens tokens;
        tokens.Provider = provider;
        tokens.IdToken = result.at("IdToken");
        tokens.AccessToken = result.at("AccessToken");
        tokens.RefreshToken = result.at("RefreshToken");
        // One clock reading serves both dates, so the lifetime is exactly age plus left: 1000 and
        // 2600 give an hour. A negative left, such as -100, gives a session that ended 100 s ago.
        // Only the record is dated this way; the tokens themselves stay as issued.
        const auto now = Clock->UtcNow();
        tokens.IssuedTime =
            now - std::chrono::duration_cast<Base::Results::UtcTicks>(std::chrono::duration<double>(age));
        tokens.ExpirationTime =
            now + std::chrono::duration_cast<Base::Results::UtcTicks>(std::chrono::duration<double>(left));
        return tokens;
    }

    // The store as a returning player (or a server) left it.
    void Remember(const std::string& email, const FederatedSessionTokens& session) {
        // Needs Build first, as Store is null before it. No password is saved, so a restore has
        // only the tokens to go on unless the test also calls SetPassword.
        Store->SetSignInHistory(SignInHistoryMode::LoggedIn);
        Store->SetRememberMe(true);
        Store->SetEmail(email);
        Store->SetSessionTokens(session);
    }

    // Steps game time (and with it the session clock) in one frame.
    void Advance(double seconds) { Engine.Step(seconds); }

    // The switch has no default, which lets a compiler warn when a new state is not named here. A
    // value outside the enumeration gives "?".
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
        return "?";
    }

    // The first member declared is built before the others and destroyed after them, so it can
    // still record what they log while going away.
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::shared_ptr<Game::UI::LocalizationDatabase> Texts = std::make_shared<Game::UI::LocalizationDatabase>();
    std::shared_ptr<Game::Startup::Testing::RecordingUrlService> Urls =
        std::make_shared<Game::Startup::Testing::RecordingUrlService>();
    // Grows for the whole life of the session. Tests clear it after their setup to compare only
    // the steps that follow.
    std::vector<std::string> Events;
    std::shared_ptr<NativeSDKCognitoAuthService> Cognito;
    // Null unless WithDependant was set before Build.
    std::shared_ptr<ScriptedAuthService> Dependant;
    std::shared_ptr<IAuthenticationStore> Store;
    std::shared_ptr<AuthenticationServiceCollection> Collection;

private:
    // Picks the wording by the event's runtime type. An automatic sign-in reads "Cognito signing
    // in (auto)", and a type not listed becomes "other", so it still shows up in an exact
    // comparison of the journal.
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

    Options _options;
    std::shared_ptr<Platform::Di::Container> _container;
    Platform::Bus::Subscription _events;
    Platform::Bus::Subscription _states;
};

}  // namespace Game::Auth::Testing
