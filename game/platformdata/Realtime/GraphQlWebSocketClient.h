#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/WebSocket/IWebSocket.h"
#include "game/auth/api/Fwd.h"
#include "game/platformdata/Realtime/GraphQlWebSocketMessage.h"
#include "game/platformdata/Realtime/TimerCancellation.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/Realtime/IGraphQlWebSocketClient.h"

namespace Game::PlatformData {

// GraphQL subscriptions over the hosted service's real-time protocol ("graphql-ws"):
// one connection for the whole program, made at the first subscription and connected
// again whenever subscriptions need it; every subscription is started after the server
// acknowledges the connection, and again after every reconnect.
//
// The socket's events are queued on its own thread and handled in Tick, on the main
// thread, so every handler, call-back and timer here runs there and nothing is shared
// across threads. Timers (the acknowledgement window, the keep-alive window, the
// reconnect and restart back-off) count game time on the frame loop.
//
// At quit (the quit is held meanwhile) and at sign-out every subscription gets its
// "stop" and the connection a normal close (1000); the server's answering close is
// waited for CloseGraceSeconds of real time at most. Subscriptions are gone after it.
//
// Resolves CloudConfig, IAuthenticationServiceCollection (its GraphQL sign-in service,
// chosen once here; its ID token is read at every connect and every start),
// Platform::WebSocket::IWebSocketFactory and, when registered, GraphQlWebSocketConfig
// and the synchronous subscriber of GameAuthStateChangeEventArgs.
class GraphQlWebSocketClient final : public IGraphQlWebSocketClient,
                                     public Platform::Di::ITickable,
                                     public Platform::Di::IDisposable {
public:
    static constexpr const char* Protocol = "graphql-ws";
    static constexpr const char* MaxRetriesReached = "Max retries reached, will not attempt further reconnections.";

    explicit GraphQlWebSocketClient(Platform::Di::IObjectResolver& resolver);
    ~GraphQlWebSocketClient() override;

    Platform::Async::Task<std::shared_ptr<SubscriptionDetails>> SubscribeRequestAsync(
        GraphQlSubscriptionRequest request, Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<void> UnsubscribeAsync(std::shared_ptr<SubscriptionDetails> subscriptionDetails,
                                                 Platform::Async::CancellationToken cancellationToken) override;

    // Handles what the socket reported since the last frame.
    void Tick() override;
    // Stops every subscription and closes the connection normally; completes once the
    // close is done or CloseGraceSeconds of real time have passed. Nothing to close:
    // completes at once. Never fails.
    Platform::Async::Task<void> StopAllAsync();
    // Stops every timer and closes the connection; nothing is sent or handled afterwards.
    void Dispose() override;

    // The server acknowledged the connection and it has not closed since.
    bool IsConnectionReady() const { return _isConnectionReady; }

private:
    struct Entry {
        std::shared_ptr<SubscriptionDetails> Details;
        // Starts the server refused in a row; the next try waits the back-off delay.
        int StartErrors = 0;
        TimerCancellation StartRetry;
    };

    GraphQlWebSocketMessage StartMessage(const SubscriptionDetails& details) const;
    bool TrySendMessage(const GraphQlWebSocketMessage& message);
    bool SendMessage(const GraphQlWebSocketMessage& message);
    void EnsureSocket();
    void Connect();
    void CloseConnection();
    Entry* Find(const std::string& id);
    double BackoffMilliseconds(int attempt) const;

    void OnOpen();
    void OnMessage(const std::string& text);
    void OnConnectionAck(const GraphQlWebSocketMessage& message);
    void OnErrorMessage(const GraphQlWebSocketMessage& message);
    void OnClose();
    bool OnWantsToQuit();
    Platform::Async::Task<void> QuitAfterAsync(Platform::Async::Task<void> closing, int exitCode,
                                               Platform::Async::CancellationToken lifetime);
    // Sends each subscription's stop when the server knows it, and forgets them all.
    void StopSubscriptions();

    void ResetKeepAliveTimer();
    void StartAcknowledgementTimer();
    void ScheduleStartRetry(Entry& entry);
    Platform::Async::Task<void> RunKeepAliveTimerAsync(std::int64_t milliseconds,
                                                       Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> RunAcknowledgementTimerAsync(double seconds,
                                                             Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> AttemptReconnectAsync(Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> RetryStartAsync(std::string id, double milliseconds,
                                                Platform::Async::CancellationToken cancellationToken);

    std::shared_ptr<CloudConfig> _cloudConfig;
    std::shared_ptr<GraphQlWebSocketConfig> _settings;
    std::shared_ptr<Auth::IAuthenticationService> _authService;
    std::shared_ptr<Platform::WebSocket::IWebSocketFactory> _webSocketFactory;

    std::vector<Entry> _subscriptions;  // in the order subscribed
    std::shared_ptr<Platform::WebSocket::IWebSocket> _webSocket;
    bool _isConnectionReady = false;
    std::optional<std::int64_t> _connectionTimeoutMs;
    TimerCancellation _keepAliveTimer;
    TimerCancellation _acknowledgementTimer;
    // Reconnects since the last acknowledgement (not since the last open: a server that
    // opens and then refuses must not be tried every second for ever).
    int _retries = 0;
    bool _isReconnecting = false;
    // The give-up of this outage has been logged.
    bool _gaveUp = false;
    // The connection is being closed by StopAllAsync: a subscription made meanwhile is
    // connected again at once when it has closed, without a back-off.
    bool _closingOnPurpose = false;
    // A quit is held until StopAllAsync has ended; then it goes through.
    bool _quitHeld = false;
    bool _quitReady = false;
    Platform::Engine::EventConnection _wantsToQuit;
    Platform::Bus::Subscription _authStateSubscription;
    bool _disposed = false;
    // Cancelled on Dispose: every timer's token is linked to it, and a timer that wakes
    // cancelled touches nothing of this object.
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::PlatformData
