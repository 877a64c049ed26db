/*
 * Turns a build configuration into a MultiplayerTicket that names the session to join.
 * StartServiceAsync answers straight from the configuration, or runs CreateTicketAsync, which
 * reports trouble by throwing, and then PollTicketAsync, which reports the matchmaker's verdict as
 * a result value. In each poll round the answer of RequestStatusAsync goes to Interpret, where
 * none means ask again. The poll and its helpers are static and take the matchmaker and ticket id
 * by value, so they use no member of the service. The caller's cancellation leaves the poll as an
 * exception, the deadline as an error result.
 */
#include "game/multiplayer/Session/GameClientGameServicesService.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Services::MatchmakerAssignmentStatus;
using Platform::Services::MatchmakerTicketStatus;

namespace {

// Cancels `deadline` after `seconds` of game time, unless `stop` is cancelled first.
Task<void> CancelAfterAsync(double seconds, std::shared_ptr<CancellationTokenSource> deadline, CancellationToken stop) {
    try {
        co_await Platform::Async::Delay(seconds, Platform::Async::DelayType::DeltaTime,
                                        Platform::Async::PlayerLoopTiming::Update, stop);
    } catch (const Platform::Async::OperationCanceledException&) {
        // The poll is over, so the deadline must stay uncancelled; returning here also keeps the
        // cancellation from escaping a task nobody awaits.
        co_return;
    }
    deadline->Cancel();
}

}  // namespace

GameClientGameServicesService::GameClientGameServicesService(Platform::Di::IObjectResolver& resolver)
    : _appUpdateConfig(resolver.Resolve<Game::Startup::AppUpdateConfig>()),
      _configurations(resolver.Resolve<MultiplayerConfigurations>()) {
    auto authentication = resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>();
    // The id is looked up when a ticket is filed, not now, so a sign-in after construction still
    // counts. The lambda shares ownership of the collection.
    _playerId = [authentication]() {
        std::optional<std::string> playerId;
        authentication->TryGetPlayerId(playerId);
        return playerId;
    };
    // The resolver is captured by reference and must still exist when the first ticket is filed.
    _findMatchmaker = [&resolver]() { return resolver.TryResolve<Platform::Services::IMatchmaker>(); };
}

// Leaves _findMatchmaker empty, so a null matchmaker given here is not looked up later: filing a
// ticket then fails with 3001.
GameClientGameServicesService::GameClientGameServicesService(
    std::shared_ptr<const Game::Startup::AppUpdateConfig> appUpdateConfig,
    std::shared_ptr<const MultiplayerConfigurations> configurations,
    std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, PlayerIdSource playerId)
    : _appUpdateConfig(std::move(appUpdateConfig)),
      _configurations(std::move(configurations)),
      _matchmaker(std::move(matchmaker)),
      _playerId(std::move(playerId)) {}

Task<MultiplayerOperationResult<MultiplayerTicket>> GameClientGameServicesService::StartServiceAsync(
    MultiplayerBuildConfiguration configuration, CancellationToken cancellation) {
    // No matchmaker is needed on this path, so a build without one registered can still start as
    // long as matchmaking is off.
    if (!configuration.UseMatchMaking) co_return TicketResult::FromResult(MultiplayerTicket{configuration.SessionName});
    Task<std::string> create = CreateTicketAsync(cancellation);
    std::string ticketId = co_await create;
    // The poll gets its own reference to the matchmaker, so status requests and the final deletion
    // go to the one that issued the ticket.
    Task<TicketResult> poll =
        PollTicketAsync(_matchmaker, ticketId, _configurations->TicketPollTimeoutSeconds, cancellation);
    TicketResult result = co_await poll;
    co_return result;
}

Task<MultiplayerOperationResult<bool>> GameClientGameServicesService::FinalizeServiceAsync(CancellationToken) {
    co_return MultiplayerOperationResult<bool>::FromResult(true);
}

Task<std::string> GameClientGameServicesService::CreateTicketAsync(CancellationToken cancellation) {
    std::string failure;
    try {
        // A matchmaker once found is kept for later tickets. A lookup that finds none stores
        // nothing, so the next ticket tries again.
        if (!_matchmaker && _findMatchmaker) _matchmaker = _findMatchmaker();
        if (!_matchmaker) throw std::runtime_error("No matchmaker is registered");
        const std::string appVersion = _appUpdateConfig->GetAppVersionWithoutDots();
        // The map is used twice, for the ticket and for the log. An application version 1.2.3
        // without its dots is logged as {"appversion":"123"}.
        std::map<std::string, std::string> attributes{{MatchRuleAppVersionKey, appVersion}};
        Platform::Services::MatchmakerTicketOptions options{QueueName, attributes};
        // A signed-out player, or a service given no id source, does not stop the ticket: it is
        // filed with an empty player id.
        const std::string playerId = _playerId ? _playerId().value_or(std::string()) : std::string();
        std::vector<Platform::Services::MatchmakerPlayer> players{Platform::Services::MatchmakerPlayer{playerId}};

        Platform::Log::Debug::Log("create ticket async");
        Task<std::string> request = _matchmaker->CreateTicketAsync(players, options, cancellation);
        // Bounds the wait by the caller's token as well, so it does not depend on the matchmaker
        // alone to react to a cancellation.
        Task<std::string> bounded = Platform::Async::WaitWithCancellation(std::move(request), cancellation);
        std::string ticketId = co_await bounded;
        cancellation.ThrowIfCancellationRequested();

        Platform::Log::Debug::Log("Creating ticket with attributes: " + nlohmann::json(attributes).dump());
        Platform::Log::Debug::Log(Base::Utils::CompositeFormat::Format(
            "Ticket created for player {0} with id: {1} for app-version {2}", playerId, ticketId, appVersion));
        co_return ticketId;
    } catch (const std::exception& exception) {
        // The text is copied because the exception object may be gone once the handler ends; the
        // throw after the block then carries it under one code, whatever the cause.
        failure = exception.what();
    }
    throw MultiplayerOperationException(MultiplayerErrorCodes::MultiplayerCreateTicketFailedErrorCode, failure);
}

// Inputs: the ticket, the caller's token and the poll's time-out. State: a deadline
// cancelled by a game-time timer. Each round waits one second, asks for the ticket's
// status (bounded by the deadline) and acts on the answer. Output: the match, a failure
// code, or the caller's cancellation (from the one-second wait); the ticket is deleted
// unless a match was found.
Task<MultiplayerOperationResult<MultiplayerTicket>> GameClientGameServicesService::PollTicketAsync(
    std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, std::string ticketId, double timeoutSeconds,
    CancellationToken cancellation) {
    // Shared with the timer task, which runs on its own and may still hold the source when the
    // poll returns.
    auto deadline = std::make_shared<CancellationTokenSource>();
    CancellationTokenSource stopTimer;
    CancelAfterAsync(timeoutSeconds, deadline, stopTimer.Token()).Forget();

    // After the try block either failure is set or outcome holds a value; the clean-up below
    // relies on this.
    std::optional<TicketResult> outcome;
    std::exception_ptr failure;
    try {
        while (!outcome) {
            // Only the caller's token interrupts this wait; the deadline is looked at after it.
            // With a time-out of 2.5 s and instant answers of "in progress", requests go out at
            // about 1 s and 2 s, and the poll gives up at about 3 s without a third.
            co_await Platform::Async::Delay(1.0, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, cancellation);
            cancellation.ThrowIfCancellationRequested();
            if (deadline->IsCancellationRequested()) break;
            Task<std::optional<MatchmakerTicketStatus>> request =
                RequestStatusAsync(matchmaker, ticketId, cancellation, deadline->Token());
            std::optional<MatchmakerTicketStatus> status = co_await request;
            // A caller who cancelled while the request ran gets the cancellation, even if the
            // answer was a match.
            cancellation.ThrowIfCancellationRequested();
            outcome = Interpret(status);
            // The outcome is tested first, so a final answer that arrives together with the
            // deadline still wins. Without this break an expired poll would wait one more second
            // before the check above ends it.
            if (!outcome && deadline->IsCancellationRequested()) break;
        }
        if (!outcome) {
            Platform::Log::Debug::LogWarning(
                fmt::format("No status of ticket {} within {} s of polling", ticketId, timeoutSeconds));
            outcome =
                TicketResult::FromError(MultiplayerErrorCodes::HostingPollTicketFailedToDetermineTicketStatusErrorCode,
                                        "Failed to determine ticket status.");
        }
    } catch (...) {
        // Held back instead of passed on at once, so that the timer is stopped and the ticket
        // deleted on this path too.
        failure = std::current_exception();
    }
    // Ends the timer task early; otherwise it would run on for the rest of the time-out after a
    // quick match.
    stopTimer.Cancel();
    // The failure test must come first: with a failure the outcome may be empty and must not be
    // dereferenced. The deletion is not awaited, so the caller gets the result without waiting for
    // the matchmaker.
    if (failure || !outcome->Success()) DeleteTicketAsync(matchmaker, ticketId).Forget();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*outcome);
}

// None when the matchmaker gave no answer: it failed (logged), or stayed silent until
// the deadline. The caller's cancellation passes through.
Task<std::optional<MatchmakerTicketStatus>> GameClientGameServicesService::RequestStatusAsync(
    std::shared_ptr<Platform::Services::IMatchmaker> matchmaker, std::string ticketId, CancellationToken cancellation,
    CancellationToken deadline) {
    // Cancelled by whichever comes first, the caller or the deadline, so a single token bounds the
    // request.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({cancellation, deadline});
    try {
        Task<MatchmakerTicketStatus> request = matchmaker->GetTicketAsync(ticketId, linked.Token());
        Task<MatchmakerTicketStatus> bounded =
            Platform::Async::WaitWithCancellation(std::move(request), linked.Token());
        MatchmakerTicketStatus status = co_await bounded;
        co_return status;
    } catch (const Platform::Async::OperationCanceledException&) {
        // The exception does not tell which token fired, so the caller's is asked. If both are
        // cancelled, the caller's cancellation wins; the deadline alone becomes "no answer".
        if (cancellation.IsCancellationRequested()) throw;
        Platform::Log::Debug::LogWarning(fmt::format("The matchmaker did not answer for ticket {} in time", ticketId));
    } catch (const std::exception& exception) {
        Platform::Log::Debug::LogWarning(
            fmt::format("Failed to get the status of ticket {}: {}", ticketId, exception.what()));
    }
    co_return std::nullopt;
}

// Separates "ask again" (none) from a final verdict (a result). No answer, a ticket without an
// assignment yet and InProgress all mean ask again.
std::optional<MultiplayerOperationResult<MultiplayerTicket>> GameClientGameServicesService::Interpret(
    const std::optional<MatchmakerTicketStatus>& status) {
    if (!status || !status->Assignment) return std::nullopt;
    const Platform::Services::MatchmakerAssignment& assignment = *status->Assignment;
    switch (assignment.Status) {
        case MatchmakerAssignmentStatus::Found:
            // The match id takes the place the configured session name has without matchmaking, so
            // both paths yield the same kind of ticket.
            return TicketResult::FromResult(MultiplayerTicket{assignment.MatchId});
        case MatchmakerAssignmentStatus::Timeout:
            return TicketResult::FromError(MultiplayerErrorCodes::HostingPollTicketTimeoutErrorCode,
                                           "Failed to get ticket status: Ticket timed out");
        case MatchmakerAssignmentStatus::Failed:
            return TicketResult::FromError(MultiplayerErrorCodes::HostingPollTicketFailedErrorCode, assignment.Message);
        case MatchmakerAssignmentStatus::InProgress:
            return std::nullopt;
    }
    // Reached by a value that none of the cases names: a status of 9 would give "Unaccounted for
    // assignment status: 9". It ends the poll at once instead of polling until the deadline.
    return TicketResult::FromError(MultiplayerErrorCodes::HostingPollTicketUnknownAssignmentStatusErrorCode,
                                   Base::Utils::CompositeFormat::Format("Unaccounted for assignment status: {0}",
                                                                        static_cast<int>(assignment.Status)));
}

// Started without being awaited, so a failure has no one to go to and is only logged. Both
// parameters are by value because the task may outlive the poll that started it.
Task<void> GameClientGameServicesService::DeleteTicketAsync(std::shared_ptr<Platform::Services::IMatchmaker> matchmaker,
                                                            std::string ticketId) {
    Platform::Log::Debug::Log("Deleting ticket " + ticketId + ": its poll ended without a match");
    try {
        // Takes no caller's token: the deletion must also go ahead when the poll ended because the
        // caller cancelled.
        Task<void> request = matchmaker->DeleteTicketAsync(ticketId, {});
        co_await request;
    } catch (const std::exception& exception) {
        Platform::Log::Debug::LogWarning(fmt::format("Failed to delete ticket {}: {}", ticketId, exception.what()));
    }
}

}  // namespace Game::Multiplayer
