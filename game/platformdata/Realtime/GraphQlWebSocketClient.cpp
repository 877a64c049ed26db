#include "game/platformdata/Realtime/GraphQlWebSocketClient.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "base/ids/Guid.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/platformdata/Realtime/ConnectionAckPayload.h"
#include "game/platformdata/Realtime/GraphQlWebSocketAddress.h"
#include "game/platformdata/Realtime/GraphQlWebSocketConfig.h"
#include "game/platformdata/Realtime/StartPayload.h"
#include "game/platformdata/api/CloudConfig.h"

namespace Game::PlatformData {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using Platform::WebSocket::WebSocketState;
using Type = GraphQlWebSocketMessageType;

std::shared_ptr<GraphQlWebSocketConfig> SettingsFrom(Platform::Di::IObjectResolver& resolver) {
    if (auto registered = resolver.TryResolve<GraphQlWebSocketConfig>()) return registered;
    auto settings = std::make_shared<GraphQlWebSocketConfig>();
    settings->ApplyEnvironment();
    return settings;
}

std::string Describe(std::int64_t milliseconds) { return fmt::format("{} ms", milliseconds); }

}  // namespace

GraphQlWebSocketClient::GraphQlWebSocketClient(Platform::Di::IObjectResolver& resolver)
    : _cloudConfig(resolver.Resolve<CloudConfig>()),
      _settings(SettingsFrom(resolver)),
      _authService(resolver.Resolve<Auth::IAuthenticationServiceCollection>()->GetGraphQLAuthService()),
      _webSocketFactory(resolver.Resolve<Platform::WebSocket::IWebSocketFactory>()) {
    using AuthStates = Platform::Bus::ISubscriber<Auth::GameAuthStateChangeEventArgs>;
    if (const auto authStates = resolver.TryResolve<AuthStates>()) {
        _authStateSubscription = authStates->Subscribe([this](const Auth::GameAuthStateChangeEventArgs& args) {
            if (args.State == Auth::GameAuthState::SignedOut) Platform::Async::Forget(StopAllAsync());
        });
    }
    if (Platform::Engine::Application::IsPlaying()) {
        _wantsToQuit = Platform::Engine::Application::OnWantsToQuit([this] { return OnWantsToQuit(); });
    }
}

GraphQlWebSocketClient::~GraphQlWebSocketClient() { Dispose(); }

// A quit that StopAllAsync could not precede (a forced stop): the stops and the close
// are still asked for, but the connection is dropped right after, so they may not get out.
void GraphQlWebSocketClient::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _wantsToQuit.Disconnect();
    _authStateSubscription.Dispose();
    _lifetime.Cancel();
    _keepAliveTimer.Cancel();
    _acknowledgementTimer.Cancel();
    if (_webSocket) StopSubscriptions();
    _subscriptions.clear();
    _isConnectionReady = false;
    if (_webSocket) {
        _webSocket->Close(Platform::WebSocket::WebSocketCloseStatus::NormalClosure, {});
        _webSocket.reset();
    }
}

void GraphQlWebSocketClient::StopSubscriptions() {
    for (Entry& entry : _subscriptions) {
        entry.Details->Active = false;
        // Only an acknowledged connection has had the starts: the server knows no other.
        if (_isConnectionReady) SendMessage(GraphQlWebSocketMessage(Type::Stop, entry.Details->Id));
    }
    _subscriptions.clear();
}

// The stops go out before the close frame (the socket writes in order), so one close
// ends both; only the server's answering close is waited for.
//   inputs: the connection's state, CloseGraceSeconds;
//   state:  _closingOnPurpose until the close is delivered;
//   output: no subscription left, the connection closed or closing, a warning when the
//           grace ran out first.
Task<void> GraphQlWebSocketClient::StopAllAsync() {
    if (_disposed || !_webSocket) co_return;
    StopSubscriptions();
    _isConnectionReady = false;
    _keepAliveTimer.Cancel();
    _acknowledgementTimer.Cancel();
    if (_webSocket->State() == WebSocketState::Closed) co_return;
    _closingOnPurpose = true;
    _webSocket->Close(Platform::WebSocket::WebSocketCloseStatus::NormalClosure, {});
    Platform::Async::PlayerLoop* loop = Platform::Async::PlayerLoop::Current();
    if (!loop) co_return;
    const double grace = _settings->CloseGraceSeconds;
    const double deadline = loop->Clock().RealtimeSinceStartup() + grace;
    std::function<bool()> closedOrLate = [this, loop, deadline] {
        return _webSocket->State() == WebSocketState::Closed || loop->Clock().RealtimeSinceStartup() >= deadline;
    };
    const CancellationToken lifetime = _lifetime.Token();
    try {
        co_await Platform::Async::WaitUntil(std::move(closedOrLate), Platform::Async::PlayerLoopTiming::Update,
                                            lifetime);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;  // disposed meanwhile: `this` may be gone
    }
    if (_webSocket->State() != WebSocketState::Closed) {
        Debug::LogWarning(fmt::format(
            "GraphQl WebSocket was not closed by the server within {:.6f} s; going on without its answer", grace));
    }
}

// The quit waits for StopAllAsync, then is asked for again; nothing to close lets it go
// at once (a quit asked again from inside this call would not be heard).
bool GraphQlWebSocketClient::OnWantsToQuit() {
    if (_quitReady || _disposed) return true;
    if (_quitHeld) return false;
    if (!_webSocket || _webSocket->State() == WebSocketState::Closed) return true;
    _quitHeld = true;
    Task<void> closing = StopAllAsync();
    if (closing.IsCompleted()) {
        _quitReady = true;
        return true;
    }
    Platform::Async::Forget(
        QuitAfterAsync(std::move(closing), Platform::Engine::Application::ExitCode(), _lifetime.Token()));
    return false;
}

Task<void> GraphQlWebSocketClient::QuitAfterAsync(Task<void> closing, int exitCode, CancellationToken lifetime) {
    co_await closing;
    if (lifetime.IsCancellationRequested()) co_return;
    _quitReady = true;
    Platform::Engine::Application::Quit(exitCode);
}

void GraphQlWebSocketClient::Tick() {
    if (_webSocket) _webSocket->DispatchEvents();
}

// Subscribe: the start is built first, so a bad auth type fails before anything is
// registered; a cancellation before registering leaves nothing behind, one after it
// leaves the subscription registered (its start may be out already).
Task<std::shared_ptr<SubscriptionDetails>> GraphQlWebSocketClient::SubscribeRequestAsync(
    GraphQlSubscriptionRequest request, CancellationToken cancellationToken) {
    if (_disposed) throw std::logic_error("The GraphQl WebSocket client is disposed");
    auto details = std::make_shared<SubscriptionDetails>();
    details->Id = Base::Ids::Guid::NewGuid().ToString();
    details->Data = std::move(request.Data);
    details->Subscription = std::move(request.Subscription);
    details->Callback = std::move(request.Callback);
    const GraphQlWebSocketMessage start = StartMessage(*details);
    cancellationToken.ThrowIfCancellationRequested();
    _subscriptions.push_back(Entry{details, 0, {}});
    TrySendMessage(start);
    cancellationToken.ThrowIfCancellationRequested();
    co_return details;
}

Task<void> GraphQlWebSocketClient::UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                    CancellationToken) {
    if (!subscriptionDetails) co_return;
    const auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                                    [&](const Entry& entry) { return entry.Details->Id == subscriptionDetails->Id; });
    if (found == _subscriptions.end()) co_return;
    TrySendMessage(GraphQlWebSocketMessage(Type::Stop, subscriptionDetails->Id));
    found->Details->Active = false;
    _subscriptions.erase(found);
}

// The start of a subscription with an authorisation made now: a fresh token every time.
GraphQlWebSocketMessage GraphQlWebSocketClient::StartMessage(const SubscriptionDetails& details) const {
    if (!_cloudConfig->Database) throw std::logic_error("CloudConfig has no Database settings");
    const GraphQlWebSocketAddress address(*_cloudConfig->Database, *_settings);
    std::optional<std::string> token;
    if (_authService) token = _authService->IdToken();
    StartPayload payload;
    payload.Data = details.Data;
    payload.Extensions.Authorization = address.Authorization(details.Subscription.AuthType, token);
    return GraphQlWebSocketMessage(Type::Start, details.Id,
                                   std::optional<Platform::Json::Document>(std::in_place, payload));
}

// Inputs: the connection's state. A send while reconnecting or before the
// acknowledgement is not made (every registered subscription is started on the
// acknowledgement; a stop is then moot, the server forgot it with the connection).
bool GraphQlWebSocketClient::TrySendMessage(const GraphQlWebSocketMessage& message) {
    EnsureSocket();
    if (_isReconnecting) return false;
    if (_webSocket->State() == Platform::WebSocket::WebSocketState::Closed) Connect();
    if (!_isConnectionReady) return false;
    return SendMessage(message);
}

bool GraphQlWebSocketClient::SendMessage(const GraphQlWebSocketMessage& message) {
    try {
        return _webSocket->Send(message.ToJson());
    } catch (...) {
        Debug::LogException(std::current_exception());
        return false;
    }
}

void GraphQlWebSocketClient::EnsureSocket() {
    if (_webSocket) return;
    Platform::WebSocket::WebSocketOptions options;
    options.SubProtocols = {Protocol};
    options.ConnectTimeoutSeconds = _settings->ConnectTimeoutSeconds;
    options.HandshakeTimeoutSeconds = _settings->HandshakeTimeoutSeconds;
    Platform::WebSocket::WebSocketHandlers handlers;
    handlers.OnOpen = [this](const std::string&) { OnOpen(); };
    handlers.OnMessage = [this](const std::string& text) { OnMessage(text); };
    handlers.OnError = [](const std::string& error) {
        Debug::LogError(fmt::format("GraphQl WebSocket error: {}", error));
    };
    handlers.OnClose = [this](const Platform::WebSocket::WebSocketCloseStatus&) { OnClose(); };
    _webSocket = _webSocketFactory->Create(std::move(options), std::move(handlers));
}

// Only from the closed state: a connection still being made is not made twice. The
// address carries the token of this moment, so a reconnect an hour later signs in with
// the token the sign-in has refreshed meanwhile. (Never logged: it holds the token.)
void GraphQlWebSocketClient::Connect() {
    if (_webSocket->State() != Platform::WebSocket::WebSocketState::Closed) return;
    std::string url;
    try {
        if (!_cloudConfig->Database) throw std::logic_error("CloudConfig has no Database settings");
        std::optional<std::string> token;
        if (_authService) token = _authService->IdToken();
        url = GraphQlWebSocketAddress(*_cloudConfig->Database, *_settings).Url(token);
    } catch (...) {
        Debug::LogException(std::current_exception());
        return;
    }
    _webSocket->Connect(url);
}

void GraphQlWebSocketClient::CloseConnection() {
    if (_webSocket) _webSocket->Close();
}

GraphQlWebSocketClient::Entry* GraphQlWebSocketClient::Find(const std::string& id) {
    for (Entry& entry : _subscriptions) {
        if (entry.Details->Id == id) return &entry;
    }
    return nullptr;
}

double GraphQlWebSocketClient::BackoffMilliseconds(int attempt) const {
    const double delay = std::pow(_settings->BackoffMultiplier, attempt) * _settings->BaseDelayMilliseconds;
    return std::min(delay, _settings->MaxDelayMilliseconds);
}

void GraphQlWebSocketClient::OnOpen() {
    _isReconnecting = false;
    SendMessage(GraphQlWebSocketMessage(Type::ConnectionInit));
    StartAcknowledgementTimer();
}

void GraphQlWebSocketClient::OnMessage(const std::string& text) {
    GraphQlWebSocketMessage message;
    try {
        message = GraphQlWebSocketMessage::Parse(text);
    } catch (...) {
        Debug::LogException(std::current_exception());
        return;
    }
    switch (message.Type) {
        case Type::ConnectionAck:
            OnConnectionAck(message);
            return;
        case Type::StartAck:
            if (Entry* entry = message.Id ? Find(*message.Id) : nullptr) {
                entry->Details->Active = true;
                entry->StartErrors = 0;
                entry->StartRetry.Cancel();
            }
            return;
        case Type::KeepAlive:
            ResetKeepAliveTimer();
            return;
        case Type::Error:
            OnErrorMessage(message);
            return;
        case Type::Data: {
            // Data for a start not yet acknowledged, or for an id this client does not
            // know, is dropped. What the call-back throws reaches the socket's error report.
            Entry* entry = message.Id ? Find(*message.Id) : nullptr;
            if (!entry || !entry->Details->Active || !entry->Details->Callback) return;
            const auto callback = entry->Details->Callback;
            callback(message.RawPayload.value_or("null"));
            return;
        }
        case Type::Complete: {
            const auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](const Entry& entry) {
                return message.Id && entry.Details->Id == *message.Id;
            });
            if (found != _subscriptions.end()) {
                found->Details->Active = false;
                _subscriptions.erase(found);
            }
            if (_subscriptions.empty()) CloseConnection();
            return;
        }
        case Type::ConnectionError:
            Debug::LogError(
                fmt::format("GraphQl WebSocket connection error: {}", message.RawPayload.value_or("(no payload)")));
            CloseConnection();
            return;
        case Type::ConnectionInit:
        case Type::Start:
        case Type::Stop:
            return;
    }
}

// The starts go out first, whatever the payload holds; a payload without a usable
// window (absent, unreadable, 0 or less) gets the default one instead of none or of
// closing at once.
void GraphQlWebSocketClient::OnConnectionAck(const GraphQlWebSocketMessage& message) {
    _isConnectionReady = true;
    _retries = 0;
    _gaveUp = false;
    _acknowledgementTimer.Cancel();
    for (Entry& entry : _subscriptions) {
        entry.StartRetry.Cancel();
        SendMessage(StartMessage(*entry.Details));
    }
    std::optional<std::int64_t> window;
    try {
        if (message.RawPayload) {
            window =
                Platform::Json::Document::parse(*message.RawPayload).get<ConnectionAckPayload>().ConnectionTimeoutMs;
        }
    } catch (const std::exception&) {
        window.reset();
    }
    if (!window || *window <= 0) {
        Debug::LogWarning(fmt::format("GraphQl WebSocket acknowledgement has no usable connectionTimeoutMs; using {}",
                                      Describe(_settings->DefaultConnectionTimeoutMs)));
        window = _settings->DefaultConnectionTimeoutMs;
    }
    _connectionTimeoutMs = window;
    ResetKeepAliveTimer();
}

// An error for a start that was never acknowledged means the start was refused (an
// expired token, mostly): it is tried again later with a fresh one.
void GraphQlWebSocketClient::OnErrorMessage(const GraphQlWebSocketMessage& message) {
    Debug::LogError(message.RawPayload.value_or("GraphQl WebSocket error without a payload"));
    Entry* entry = message.Id ? Find(*message.Id) : nullptr;
    if (entry && !entry->Details->Active) ScheduleStartRetry(*entry);
}

void GraphQlWebSocketClient::OnClose() {
    const bool onPurpose = std::exchange(_closingOnPurpose, false);
    _isConnectionReady = false;
    _keepAliveTimer.Cancel();
    _acknowledgementTimer.Cancel();
    for (Entry& entry : _subscriptions) {
        entry.Details->Active = false;
        entry.StartRetry.Cancel();
    }
    if (_subscriptions.empty()) {
        _isReconnecting = false;
        return;
    }
    // Subscribed while the close was under way (signed in again): nothing failed, so
    // there is nothing to back off from.
    if (onPurpose) {
        _isReconnecting = false;
        _retries = 0;
        Connect();
        return;
    }
    Platform::Async::Forget(AttemptReconnectAsync(_lifetime.Token()));
}

void GraphQlWebSocketClient::ResetKeepAliveTimer() {
    _keepAliveTimer.Cancel();
    // Before the first acknowledgement (or while not acknowledged) no window is known.
    if (!_connectionTimeoutMs || !_isConnectionReady) return;
    Platform::Async::Forget(RunKeepAliveTimerAsync(*_connectionTimeoutMs, _keepAliveTimer.Start(_lifetime.Token())));
}

void GraphQlWebSocketClient::StartAcknowledgementTimer() {
    if (!(_settings->ConnectionAckTimeoutSeconds > 0)) return;
    Platform::Async::Forget(RunAcknowledgementTimerAsync(_settings->ConnectionAckTimeoutSeconds,
                                                         _acknowledgementTimer.Start(_lifetime.Token())));
}

// A timer that wakes cancelled returns without touching `this`: it may be gone.
Task<void> GraphQlWebSocketClient::RunKeepAliveTimerAsync(std::int64_t milliseconds,
                                                          CancellationToken cancellationToken) {
    try {
        co_await Platform::Async::Delay(static_cast<double>(milliseconds) / 1000.0,
                                        Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    Debug::LogWarning(
        fmt::format("GraphQl WebSocket heard nothing within its keep-alive window of {}; closing the connection",
                    Describe(milliseconds)));
    CloseConnection();
}

Task<void> GraphQlWebSocketClient::RunAcknowledgementTimerAsync(double seconds, CancellationToken cancellationToken) {
    try {
        co_await Platform::Async::Delay(seconds, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    Debug::LogWarning(
        fmt::format("GraphQl WebSocket connection was not acknowledged within {:.6f} s; closing it", seconds));
    CloseConnection();
}

// The reconnect sequence, one step per close while subscriptions exist.
//   inputs: the retry count since the last acknowledgement and the back-off settings;
//   state:  _retries, _isReconnecting (no other send connects meanwhile), _gaveUp;
//   output: after the delay, one connect; its failure comes back here as a close.
// Attempts one to MaxRetries wait 1, 2, 4 s; then the give-up is logged once for this
// outage and the client keeps going at the longest delay, so pushes resume when the
// server does. The delay is game time on the frame loop.
Task<void> GraphQlWebSocketClient::AttemptReconnectAsync(CancellationToken cancellationToken) {
    double delayMilliseconds = _settings->MaxDelayMilliseconds;
    if (_retries >= _settings->MaxRetries) {
        if (!_gaveUp) {
            _gaveUp = true;
            Debug::LogError(MaxRetriesReached);
            Debug::Log(fmt::format("GraphQl WebSocket keeps trying to connect every {}",
                                   Describe(static_cast<std::int64_t>(delayMilliseconds))));
        }
    } else {
        delayMilliseconds = BackoffMilliseconds(_retries);
        ++_retries;
    }
    _isReconnecting = true;
    try {
        co_await Platform::Async::Delay(delayMilliseconds / 1000.0, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    _isReconnecting = false;
    if (_subscriptions.empty()) co_return;
    Connect();
    // The attempt counts as a reconnect until it opens: sends wait for its acknowledgement.
    _isReconnecting = _webSocket->State() != Platform::WebSocket::WebSocketState::Closed;
}

void GraphQlWebSocketClient::ScheduleStartRetry(Entry& entry) {
    const double delayMilliseconds = BackoffMilliseconds(entry.StartErrors);
    ++entry.StartErrors;
    Debug::LogWarning(fmt::format("GraphQl subscription {} was refused; starting it again in {}", entry.Details->Id,
                                  Describe(static_cast<std::int64_t>(delayMilliseconds))));
    Platform::Async::Forget(
        RetryStartAsync(entry.Details->Id, delayMilliseconds, entry.StartRetry.Start(_lifetime.Token())));
}

Task<void> GraphQlWebSocketClient::RetryStartAsync(std::string id, double milliseconds,
                                                   CancellationToken cancellationToken) {
    try {
        co_await Platform::Async::Delay(milliseconds / 1000.0, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, cancellationToken);
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    }
    Entry* entry = Find(id);
    if (!entry || entry->Details->Active || !_isConnectionReady) co_return;
    SendMessage(StartMessage(*entry->Details));
}

}  // namespace Game::PlatformData
