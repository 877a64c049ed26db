#include "app/CommandLineSignInForm.h"

#include <optional>
#include <string>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "backend/Auth/Cognito/ServerCredentials.h"
#include "core/Utils/ApplicationUtility.h"

namespace Runtime::App {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;

CommandLineSignInForm::CommandLineSignInForm(Platform::Di::IObjectResolver& resolver)
    : _authServices(resolver.Resolve<Runtime::Auth::IAuthenticationServiceCollection>()) {
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Runtime::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Runtime::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
}

CommandLineSignInForm::~CommandLineSignInForm() { Dispose(); }

void CommandLineSignInForm::Dispose() {
    _lifetime.Cancel();
    _subscriptions.Dispose();
}

void CommandLineSignInForm::OnAuthStateChanged(const Runtime::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State == Runtime::Auth::GameAuthState::SignedIn) {
        _attempted = false;
        return;
    }
    if (args.State != Runtime::Auth::GameAuthState::SignedOut || _attempted || _signingIn) return;
    _attempted = true;
    SignInAsync(_lifetime.Token()).Forget();
}

// Inputs: the command line's account. State: one attempt per sign-out. Output: the main
// service's sign-in, whose outcome reaches the overall state through the collection.
Task<void> CommandLineSignInForm::SignInAsync(CancellationToken cancellation) {
    _signingIn = true;
    // Not inside the state's publication: the sign-in publishes states of its own.
    auto nextFrame = Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, cancellation);
    co_await nextFrame;
    std::optional<std::string> userName;
    Runtime::Utils::ApplicationUtility::TryGetCommandLineStringArgument(Runtime::Auth::ServerCredentials::UserNameCLA,
                                                                        userName);
    if (!userName || userName->empty()) {
        _signingIn = false;
        Debug::Log("The client is signed out and has no -userName to sign in with");
        co_return;
    }
    const std::optional<std::string> password = Runtime::Auth::ServerCredentials::Password();
    if (!password) {
        _signingIn = false;
        co_return;
    }
    const auto main = _authServices->GetMainAuthService();
    // Neither the account nor the password is logged.
    Debug::Log("The headless client signs in with the account of its command line");
    Task<Runtime::Backend::APIResponse<>> signingIn =
        main->LoginWithEmailPasswordAsync(*userName, *password, cancellation);
    const Runtime::Backend::APIResponse<> result = co_await signingIn;
    _signingIn = false;
    if (!result.Success() && !result.Cancelled()) {
        Debug::LogError("The headless client's sign-in failed: " + result.Error().value_or(""));
    }
}

}  // namespace Runtime::App
