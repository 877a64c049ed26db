#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/platformdata/api/Fwd.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/Push/IServerSubscriptionMessageService.h"
#include "game/platformdata/api/UnknownMessageKinds.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Startup {
class IStateContainer;
}

namespace Game::PlatformData {

// Opens the platform-message subscription of the signed-in student when the game is
// ready, queues what it pushes, and hands every queued message, once per frame on the
// main thread, to each registered handler that wants it.
//
// One subscription per student: another game-ready for the same student keeps it, one
// for another student stops the old subscription before the new one starts, and a
// sign-out stops it and empties the queue, so no message reaches a student it was not
// meant for. A message of a kind this game does not know reaches no handler
// (UnknownMessageKinds: one warning per kind). A handler that throws is logged and the
// others are still served; a handler's asynchronous failure is logged when it happens.
//
// Resolves IDatabaseService (OnPostLearningAppMessage, UnsubscribeAsync), IStateContainer
// (CurrentStudent) and the brokers of GameAuthStateChangeEventArgs
// (synchronous) and GameLoadStateChangeEventArgs (asynchronous).
class ServerSubscriptionMessageService final : public PlatformData::IServerSubscriptionMessageService,
                                               public Platform::Di::IInitializable,
                                               public Platform::Di::ITickable,
                                               public Platform::Di::IDisposable {
public:
    explicit ServerSubscriptionMessageService(Platform::Di::IObjectResolver& resolver);
    ~ServerSubscriptionMessageService() override;

    void RegisterHandler(PlatformData::ISubscriptionMessageHandler* handler) override;
    void UnregisterHandler(PlatformData::ISubscriptionMessageHandler* handler) override;

    void Initialize() override {}
    // ProcessQueuedMessages.
    void Tick() override;
    void Dispose() override;

private:
    // A message and the subscription it came by: one of a stopped subscription is stale.
    struct QueuedMessage {
        std::string SubscriptionId;
        std::shared_ptr<const Game::PlatformData::LearningAppMessage> Message;
    };
    // What the subscription's call-back reaches; it outlives the service if the
    // real-time client keeps the call-back longer.
    struct Inbox {
        std::deque<QueuedMessage> Messages;
        std::string CurrentSubscriptionId;
        bool Open = true;
    };

    Platform::Async::Task<void> OnGameLoadStateChangedAsync(
        std::shared_ptr<const Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken cancellationToken);
    void OnGameAuthStateChanged(const Auth::GameAuthStateChangeEventArgs& args);
    // Forgets the current subscription (its queued messages become stale) and stops it.
    Platform::Async::Task<void> StopSubscriptionAsync();
    void Dispatch(const QueuedMessage& queued);
    static Platform::Async::Task<void> ObserveHandlerAsync(Platform::Async::Task<void> handling, std::string messageId);

    std::shared_ptr<IDatabaseService> _databaseService;
    std::shared_ptr<Startup::IStateContainer> _stateContainer;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::shared_ptr<SubscriptionDetails> _subscriptionDetails;
    std::string _subscribedStudentId;
    std::vector<PlatformData::ISubscriptionMessageHandler*> _registeredHandlers;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    UnknownMessageKinds _unknownKinds{"pushed"};
    bool _disposed = false;
};

}  // namespace Game::PlatformData
