/*
 * Forwards three engine call-backs to the bus: Awake connects them, each handler wraps its value
 * in an event, and PublishSafely sends it. Construct fills the publishers independently of Awake,
 * so a handler may run while they are still null.
 */
#include "game/startup/Lifecycle/ApplicationLifecycleService.h"

#include <exception>

#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"

namespace Game::Startup {

namespace {

template <typename T>
void PublishSafely(Platform::Bus::IPublisher<T>* publisher, const T& message) {
    if (!publisher) return;  // not injected yet
    try {
        // A throw ends this publication only; catch (...) also takes exceptions that do not derive
        // from std::exception.
        publisher->Publish(message);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

}  // namespace

void ApplicationLifecycleService::Construct(Platform::Di::IObjectResolver& resolver) {
    _focusPublisher = resolver.Resolve<Platform::Bus::IPublisher<ApplicationFocusChangedEventArgs>>();
    _pausePublisher = resolver.Resolve<Platform::Bus::IPublisher<ApplicationPausedEventArgs>>();
    _quitPublisher = resolver.Resolve<Platform::Bus::IPublisher<ApplicationQuitEventArgs>>();
}

void ApplicationLifecycleService::Awake() {
    using Platform::Engine::Application;
    // The three lambdas capture this, so OnDestroy has to cut the connections before the component
    // goes.
    _focusConnection = Application::OnFocusChanged([this](bool isFocused) { OnApplicationFocus(isFocused); });
    _pauseConnection = Application::OnPauseChanged([this](bool isPaused) { OnApplicationPause(isPaused); });
    _quitConnection = Application::OnQuitting([this] { OnApplicationQuit(); });
}

void ApplicationLifecycleService::OnDestroy() {
    _focusConnection.Disconnect();
    _pauseConnection.Disconnect();
    _quitConnection.Disconnect();
}

void ApplicationLifecycleService::OnApplicationFocus(bool isFocused) {
    PublishSafely(_focusPublisher.get(), ApplicationFocusChangedEventArgs(isFocused));
}

void ApplicationLifecycleService::OnApplicationPause(bool isPaused) {
    PublishSafely(_pausePublisher.get(), ApplicationPausedEventArgs(isPaused));
}

void ApplicationLifecycleService::OnApplicationQuit() {
    // Logged before publishing, so the line is written even when a subscriber throws.
    Platform::Log::Debug::Log(QuitLogLine);
    PublishSafely(_quitPublisher.get(), ApplicationQuitEventArgs());
}

}  // namespace Game::Startup
