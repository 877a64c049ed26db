/*
 * Signs a player in from the command line whenever the authentication state says signed out. The
 * constructor subscribes to state changes, OnAuthStateChanged decides whether an attempt is due,
 * and SignInAsync reads the account and runs the login through the retry helper. Two flags keep
 * attempts apart: _signingIn covers the one under way, and _attempted blocks another until a
 * sign-in has succeeded. Failures end in GiveUp, which treats headless and windowed runs
 * differently.
 */
#include "app/CommandLineSignInForm.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "app/ClientLaunchOptions.h"
#include "base/utils/ApplicationUtility.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/auth/api/SignInFailure.h"
#include "game/auth/api/SignInRetry.h"
#include "game/platformdata/api/CloudConfig.h"

namespace App {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using Response = Base::Results::APIResponse<>;

CommandLineSignInForm::CommandLineSignInForm(Platform::Di::IObjectResolver& resolver)
    : _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()) {
    // Without a cloud configuration, or without its authentication part, _settings keeps its
    // defaults.
    if (const auto cloud = resolver.Resolve<Game::PlatformData::CloudConfig>(); cloud && cloud->Authentication) {
        _settings = *cloud->Authentication;
    }
    const auto& arguments = Platform::Engine::Application::CommandLineArgs();
    _headless = std::find(arguments.begin(), arguments.end(), ClientLaunchOptions::HeadlessFlag) != arguments.end();
    // Comes last in the constructor, so the handler finds the other members ready. It captures
    // this, so the subscription must not outlive the object; Dispose ends it.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
}

CommandLineSignInForm::~CommandLineSignInForm() { Dispose(); }

// May run twice, by an explicit call and again from the destructor. The token is cancelled as well
// because a sign-in that was started and forgotten may still be waiting and uses this object.
void CommandLineSignInForm::Dispose() {
    _lifetime.Cancel();
    _subscriptions.Dispose();
}

void CommandLineSignInForm::OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State == Game::Auth::GameAuthState::SignedIn) {
        _attempted = false;
        return;
    }
    // A failed attempt leaves _attempted set, so a further SignedOut does not send the same
    // refused password again.
    if (args.State != Game::Auth::GameAuthState::SignedOut || _attempted || _signingIn) return;
    // Set before the coroutine starts, because the states that the sign-in publishes come back to
    // this handler.
    _attempted = true;
    SignInAsync(_lifetime.Token()).Forget();
}

void CommandLineSignInForm::GiveUp(const std::string& line) const {
    if (_headless) {
        Game::Auth::EndProgramAtStartUp(line);
    } else {
        Debug::LogError(line);
    }
}

// Inputs: the command line's account. State: one sign-in per sign-out, its attempts
// repeated only while no answer comes. Output: the main service's sign-in, whose outcome
// reaches the overall state through the collection; or, headless, the program's end.
Task<void> CommandLineSignInForm::SignInAsync(CancellationToken cancellation) {
    _signingIn = true;
    // Not inside the state's publication: the sign-in publishes states of its own.
    auto nextFrame = Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, cancellation);
    co_await nextFrame;
    std::optional<std::string> userName;
    Base::Utils::ApplicationUtility::TryGetCommandLineStringArgument(Game::Auth::ServerCredentials::UserNameCLA,
                                                                     userName);
    if (!userName || userName->empty()) {
        _signingIn = false;
        GiveUp("The client is signed out and has no -userName to sign in with");
        co_return;
    }
    // Says itself which source is missing or refused ("Password not provided").
    const std::optional<std::string> password = Game::Auth::ServerCredentials::Password();
    if (!password) {
        _signingIn = false;
        GiveUp("The client is signed out and has no password for its -userName to sign in with");
        co_return;
    }
    const auto main = _authServices->GetMainAuthService();
    // Neither the account nor the password is logged.
    Debug::Log("The headless client signs in with the account of its command line");
    // The retry helper may call this more than once, so it holds its own copies of the service
    // pointer, account and password and copies them into each call.
    Game::Auth::SignInRetry::Attempt attempt = [main, account = *userName,
                                                secret = *password](CancellationToken token) {
        return main->LoginWithEmailPasswordAsync(account, secret, std::move(token));
    };
    Task<Response> signingIn =
        Game::Auth::SignInRetry::RunAsync(std::move(attempt), _settings, "The client's sign-in", cancellation);
    const Response result = co_await signingIn;
    _signingIn = false;
    // A cancelled sign-in ends quietly: it is no refusal, and must not end a headless run with an
    // error.
    if (result.Success() || result.Cancelled()) co_return;
    GiveUp(Game::Auth::SignInFailure::Of(result).Describe("The client"));
}

}  // namespace App
