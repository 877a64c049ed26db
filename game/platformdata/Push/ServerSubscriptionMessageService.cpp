#include "game/platformdata/Push/ServerSubscriptionMessageService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/OnPostLearningAppMessage.h"
#include "game/platformdata/api/Realtime/SubscriptionDetails.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::PlatformData {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;
using MessageData = Game::PlatformData::OnPostLearningAppMessageSubscriptionData;

std::string WhatOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

void LogHandlerFailure(const std::string& messageId, const std::exception_ptr& error) {
    Debug::LogError(fmt::format("Subscription message handler failed on message {}: {}", messageId, WhatOf(error)));
}

}  // namespace

ServerSubscriptionMessageService::ServerSubscriptionMessageService(Platform::Di::IObjectResolver& resolver)
    : _databaseService(resolver.Resolve<IDatabaseService>()),
      _stateContainer(resolver.Resolve<Startup::IStateContainer>()) {
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
        [this](const Auth::GameAuthStateChangeEventArgs& args) { OnGameAuthStateChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Startup::GameLoadStateChangeEventArgs> args,
                   CancellationToken cancellationToken) {
                return OnGameLoadStateChangedAsync(std::move(args), std::move(cancellationToken));
            }));
}

ServerSubscriptionMessageService::~ServerSubscriptionMessageService() { Dispose(); }

void ServerSubscriptionMessageService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _subscriptions.Dispose();
    _inbox->Open = false;
    _inbox->Messages.clear();
    Platform::Async::Forget(StopSubscriptionAsync());
}

void ServerSubscriptionMessageService::RegisterHandler(PlatformData::ISubscriptionMessageHandler* handler) {
    if (!handler) {
        Debug::LogWarning("A null subscription message handler was not registered");
        return;
    }
    if (std::find(_registeredHandlers.begin(), _registeredHandlers.end(), handler) != _registeredHandlers.end()) return;
    _registeredHandlers.push_back(handler);
}

void ServerSubscriptionMessageService::UnregisterHandler(PlatformData::ISubscriptionMessageHandler* handler) {
    std::erase(_registeredHandlers, handler);
}

// Game ready: the current student's subscription, and only one.
//   inputs: the announcement, IStateContainer.CurrentStudent;
//   state:  the open subscription and the student it is for;
//   output: unchanged for the same student; for another one the old subscription is
//           stopped first, so no message of one student reaches the other.
// Opening completes at once (the real-time client connects on its own); a cancellation
// or a configuration error goes to whoever awaits the announcement.
Task<void> ServerSubscriptionMessageService::OnGameLoadStateChangedAsync(
    std::shared_ptr<const Startup::GameLoadStateChangeEventArgs> args, CancellationToken cancellationToken) {
    if (!args || args->GameState() != Startup::GameState::GameReady) co_return;
    const auto student = _stateContainer->CurrentStudent();
    if (!student || !student->StudentId || student->StudentId->empty()) {
        Debug::LogWarning("The game is ready without a current student: no platform messages are received");
        co_return;
    }
    const std::string studentId = *student->StudentId;
    if (_subscriptionDetails && _subscribedStudentId == studentId) co_return;
    if (_subscriptionDetails) {
        Task<void> stopping = StopSubscriptionAsync();
        co_await stopping;
    }
    // The call-back runs on the main thread (the real-time client dispatches in its
    // tick); it only queues. The id is filled in once the subscription is made, before
    // any message can arrive.
    auto subscriptionId = std::make_shared<std::string>();
    std::function<void(std::shared_ptr<MessageData>)> receive = [inbox = std::weak_ptr<Inbox>(_inbox),
                                                                 subscriptionId](std::shared_ptr<MessageData> data) {
        const auto box = inbox.lock();
        if (!box || !box->Open || !data || !data->LearningAppMessage) return;
        box->Messages.push_back({*subscriptionId, std::make_shared<const Game::PlatformData::LearningAppMessage>(
                                                      std::move(*data->LearningAppMessage))});
    };
    Task<std::shared_ptr<SubscriptionDetails>> subscribing =
        _databaseService->OnPostLearningAppMessage(studentId, std::move(receive), cancellationToken);
    std::shared_ptr<SubscriptionDetails> subscription = co_await subscribing;
    *subscriptionId = subscription->Id;
    _subscriptionDetails = std::move(subscription);
    _subscribedStudentId = studentId;
    _inbox->CurrentSubscriptionId = *subscriptionId;
}

// Signed out: nothing queued for the last student is handed on, and the subscription stops.
void ServerSubscriptionMessageService::OnGameAuthStateChanged(const Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State != Auth::GameAuthState::SignedOut) return;
    _inbox->Messages.clear();
    Platform::Async::Forget(StopSubscriptionAsync());
}

Task<void> ServerSubscriptionMessageService::StopSubscriptionAsync() {
    std::shared_ptr<SubscriptionDetails> previous = std::exchange(_subscriptionDetails, nullptr);
    _subscribedStudentId.clear();
    _inbox->CurrentSubscriptionId.clear();
    if (!previous) co_return;
    Task<void> stopping = _databaseService->UnsubscribeAsync(std::move(previous), CancellationToken::None());
    co_await stopping;
}

// Every message queued so far, those queued meanwhile too, in arrival order; one that
// came by a subscription since stopped is dropped, and so is one of an unknown kind.
void ServerSubscriptionMessageService::Tick() {
    while (!_inbox->Messages.empty()) {
        QueuedMessage queued = std::move(_inbox->Messages.front());
        _inbox->Messages.pop_front();
        if (queued.SubscriptionId.empty() || queued.SubscriptionId != _inbox->CurrentSubscriptionId) continue;
        if (_unknownKinds.Skip(*queued.Message)) continue;
        Dispatch(queued);
    }
}

// Each handler on its own: one that throws is logged and the next still gets the
// message. A handler that unregisters another during the dispatch takes effect at once.
void ServerSubscriptionMessageService::Dispatch(const QueuedMessage& queued) {
    const std::string messageId = queued.Message->Id.value_or("(no id)");
    const std::vector<PlatformData::ISubscriptionMessageHandler*> handlers = _registeredHandlers;
    for (PlatformData::ISubscriptionMessageHandler* handler : handlers) {
        if (std::find(_registeredHandlers.begin(), _registeredHandlers.end(), handler) == _registeredHandlers.end()) {
            continue;
        }
        try {
            if (!handler->ShouldHandle(*queued.Message)) continue;
            Platform::Async::Forget(ObserveHandlerAsync(handler->HandleAsync(queued.Message), messageId));
        } catch (...) {
            LogHandlerFailure(messageId, std::current_exception());
        }
    }
}

Task<void> ServerSubscriptionMessageService::ObserveHandlerAsync(Task<void> handling, std::string messageId) {
    if (!handling.IsValid()) co_return;
    std::exception_ptr failure;
    try {
        co_await handling;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogHandlerFailure(messageId, failure);
}

}  // namespace Game::PlatformData
