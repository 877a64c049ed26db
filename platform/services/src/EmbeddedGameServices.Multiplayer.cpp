/*
 * Provides matchmaking tickets, a directory of running sessions and join tickets, all kept in the
 * shared database through worker jobs. Times are taken with Now() in milliseconds when a call is
 * made and travel in the job with the expiry limits. The first PublishSessionAsync also registers
 * a final clean-up job and starts the loop that keeps this object's entries fresh. Redeeming a
 * join ticket records the student in AdmittedPlayers, which is what later lets a server spend or
 * buy for that student.
 */
#include <chrono>
#include <cmath>

#include "EmbeddedServicesImplementation.h"
#include "JoinTicketStore.h"
#include "MatchmakerStore.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Services/ServicesException.h"
#include "SessionDirectoryStore.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::DatabaseWorker;
using Detail::JoinTicketStore;
using Detail::MatchmakerStore;
using Detail::SessionDirectoryStore;

namespace {

// The ticket attribute that names the application version a match is for.
constexpr const char* AppVersionAttribute = "appversion";
// Characters of a session or lobby name at most: a prefix and a match id fit many times.
constexpr std::size_t MaxSessionNameLength = 128;

// Rounds instead of cutting off, as a product may land just under the whole number: 1.005 * 1000
// is 1004.9999999999999 in a double and still gives 1005.
std::int64_t Milliseconds(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1000)); }

// The bounds are inclusive: lengths 1 and 128 pass, 0 and 129 are refused. The length is
// std::string's size, so it counts bytes.
void RequireName(const std::string& what, const std::string& name) {
    if (name.empty() || name.size() > MaxSessionNameLength) {
        throw ServicesException(ServicesErrorReason::InvalidArgument,
                                "A " + what + " has 1 to " + std::to_string(MaxSessionNameLength) + " characters");
    }
}

}  // namespace

// Milliseconds since the Unix epoch, or whatever Options.Clock returns if one is set. It has to be
// wall time: the values are stored and compared by other processes, for which a steady clock's
// reading means nothing.
std::int64_t EmbeddedGameServices::Implementation::Now() const {
    if (Options.Clock) return Options.Clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Inputs: the token of this object's life. State: none of its own; the database holds the
// entries. Output: this publisher's entries refreshed every SessionRefreshSeconds.
Task<void> EmbeddedGameServices::Implementation::RefreshSessionsAsync(CancellationToken cancellation) {
    // Waits first and refreshes afterwards, since the publication that starts the loop has just
    // brought its own time.
    for (;;) {
        try {
            auto wait = Async::Delay(Options.SessionRefreshSeconds, Async::DelayType::Realtime,
                                     Async::PlayerLoopTiming::Update, cancellation);
            co_await wait;
        } catch (const Async::OperationCanceledException&) {
            co_return;
        }
        // The wait can also end normally although the token was cancelled in the meantime.
        // Options, SourceId and the clock may be gone then, so this comes before their use below.
        if (cancellation.IsCancellationRequested()) co_return;
        // The time is read here and not when the worker gets to the job, so the worker never calls
        // the clock.
        std::function<void(DatabaseWorker::DatabaseSlot&)> refresh = [source = SourceId,
                                                                      now = Now()](DatabaseWorker::DatabaseSlot& slot) {
            SessionDirectoryStore::Refresh(Database(slot), source, now);
        };
        std::exception_ptr failure;
        try {
            Task<void> refreshing = Worker.RunAsync(std::move(refresh), cancellation);
            co_await refreshing;
        } catch (...) {
            failure = std::current_exception();
        }
        // Checked before the failure is looked at: a job that ended because this object is going
        // is no error to log.
        if (cancellation.IsCancellationRequested()) co_return;
        // One failed refresh does not end the loop; the next interval tries again.
        if (failure) Log::Debug::LogException(failure);
    }
}

// ---- IMatchmaker ----

Task<std::string> EmbeddedGameServices::CreateTicketAsync(std::vector<MatchmakerPlayer> players,
                                                          MatchmakerTicketOptions options,
                                                          CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // Called only for its check: the ticket request carries nothing of the session.
    impl.RequireSession();
    if (players.empty()) {
        throw ServicesException(ServicesErrorReason::InvalidArgument, "A matchmaker ticket names at least one player");
    }
    Detail::MatchmakerTicketRequest request;
    request.QueueName = options.QueueName;
    // The attribute is optional. Without it AppVersion keeps the request's default value.
    if (const auto version = options.Attributes.find(AppVersionAttribute); version != options.Attributes.end()) {
        request.AppVersion = version->second;
    }
    // Only the number of players goes into the request; who they are is not passed on.
    request.Players = static_cast<int>(players.size());
    // Set when this backend serves a server build: its ticket then also carries the size of the
    // match it opens, so MaxPlayers of 8 gives OpensMatchOf 8. Otherwise the field keeps its
    // default.
    if (impl.Options.ServerBuild) {
        if (impl.Options.ServerBuild->MaxPlayers < 1) {
            throw ServicesException(ServicesErrorReason::InvalidArgument,
                                    "A server build's match takes at least one player");
        }
        request.OpensMatchOf = impl.Options.ServerBuild->MaxPlayers;
    }
    // The current time and both limits in the same unit, taken once, so the whole job works with a
    // single moment.
    const Detail::MatchmakerClock clock{impl.Now(), Milliseconds(impl.Options.SessionExpirySeconds),
                                        Milliseconds(impl.Options.TicketRetentionSeconds)};
    std::function<std::string(DatabaseWorker::DatabaseSlot&)> create = [request,
                                                                        clock](DatabaseWorker::DatabaseSlot& slot) {
        return MatchmakerStore::Create(Implementation::Database(slot), request, clock);
    };
    Task<std::string> creating = impl.Worker.RunAsync(std::move(create), cancellation);
    std::string ticketId = co_await creating;
    co_return ticketId;
}

Task<MatchmakerTicketStatus> EmbeddedGameServices::GetTicketAsync(std::string ticketId,
                                                                  CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireSession();
    // Polling hands over the same limits as creating a ticket, with a new current time, so both
    // calls judge ages by the same rule.
    const Detail::MatchmakerClock clock{impl.Now(), Milliseconds(impl.Options.SessionExpirySeconds),
                                        Milliseconds(impl.Options.TicketRetentionSeconds)};
    std::function<MatchmakerTicketStatus(DatabaseWorker::DatabaseSlot&)> poll =
        [ticketId, clock](DatabaseWorker::DatabaseSlot& slot) {
            return MatchmakerStore::Poll(Implementation::Database(slot), ticketId, clock);
        };
    Task<MatchmakerTicketStatus> polling = impl.Worker.RunAsync(std::move(poll), cancellation);
    MatchmakerTicketStatus status = co_await polling;
    co_return status;
}

Task<void> EmbeddedGameServices::DeleteTicketAsync(std::string ticketId, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireSession();
    std::function<void(DatabaseWorker::DatabaseSlot&)> remove = [ticketId](DatabaseWorker::DatabaseSlot& slot) {
        MatchmakerStore::Delete(Implementation::Database(slot), ticketId);
    };
    Task<void> deleting = impl.Worker.RunAsync(std::move(remove), cancellation);
    co_await deleting;
}

// ---- ISessionDirectory ----

Task<void> EmbeddedGameServices::PublishSessionAsync(SessionEntry entry, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // Taken while the object certainly exists; after the await, impl may refer to a destroyed one,
    // but this token can still be asked.
    const CancellationToken gone = impl.Lifetime.Token();
    // Publishing needs no signed-in player; entries belong to the SourceId of this object, not to
    // an account.
    impl.RequireInitialized();
    // All checks on the entry come before the block that starts publishing, so a refused entry
    // leaves no loop or final job behind.
    RequireName("session name", entry.Name);
    RequireName("lobby name", entry.Lobby);
    // 0 is accepted for both counts; only negative values are refused.
    if (entry.Players < 0 || entry.MaxPlayers < 0) {
        throw ServicesException(ServicesErrorReason::InvalidArgument, "A session's player counts are not negative");
    }
    if (!impl.Publishing) {
        // Set before the first publication can land, so that an entry is never left
        // behind by an object that goes while publishing.
        impl.Publishing = true;
        // Looks at the slot itself, because Database() would throw if the database was never
        // opened, and then there is nothing to remove. The nullopt stands in place of a session
        // name, so the removal is by source alone. The id is captured by copy, as the job runs
        // when this object is ending.
        impl.Worker.SetFinalJob([source = impl.SourceId](DatabaseWorker::DatabaseSlot& slot) {
            if (slot) SessionDirectoryStore::Remove(*slot, source, std::nullopt);
        });
        // Started once per object, on the lifetime token: a cancelled publish call does not stop
        // the refreshing of other entries.
        impl.RefreshSessionsAsync(impl.Lifetime.Token()).Forget();
    }
    std::function<void(DatabaseWorker::DatabaseSlot&)> publish =
        [entry, source = impl.SourceId, now = impl.Now(),
         expiry = Milliseconds(impl.Options.SessionExpirySeconds)](DatabaseWorker::DatabaseSlot& slot) {
            SessionDirectoryStore::Publish(Implementation::Database(slot), entry, source, now, expiry);
        };
    Task<void> publishing = impl.Worker.RunAsync(std::move(publish), cancellation);
    co_await publishing;
    // An object destroyed during the write turns the call into a cancellation, so the caller does
    // not take as published an entry that nobody refreshes any more.
    gone.ThrowIfCancellationRequested();
}

Task<void> EmbeddedGameServices::RemoveSessionAsync(std::string name, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireInitialized();
    // The source goes with the name, so that the store can tell this publisher's entry from one of
    // the same name elsewhere. Publishing stays set and the refresh loop keeps running, ready for
    // the next entry.
    std::function<void(DatabaseWorker::DatabaseSlot&)> remove =
        [name, source = impl.SourceId](DatabaseWorker::DatabaseSlot& slot) {
            SessionDirectoryStore::Remove(Implementation::Database(slot), source, name);
        };
    Task<void> removing = impl.Worker.RunAsync(std::move(remove), cancellation);
    co_await removing;
}

Task<std::optional<SessionEntry>> EmbeddedGameServices::ResolveSessionAsync(std::string lobby, std::string name,
                                                                            CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireInitialized();
    // The current time and the expiry go along so that the store can leave out entries whose
    // publisher stopped refreshing them. An empty optional is passed to the caller as it is, not
    // turned into an exception.
    std::function<std::optional<SessionEntry>(DatabaseWorker::DatabaseSlot&)> resolve =
        [lobby, name, now = impl.Now(),
         expiry = Milliseconds(impl.Options.SessionExpirySeconds)](DatabaseWorker::DatabaseSlot& slot) {
            return SessionDirectoryStore::Resolve(Implementation::Database(slot), lobby, name, now, expiry);
        };
    Task<std::optional<SessionEntry>> resolving = impl.Worker.RunAsync(std::move(resolve), cancellation);
    std::optional<SessionEntry> entry = co_await resolving;
    co_return entry;
}

// ---- IJoinTickets ----

Task<std::string> EmbeddedGameServices::IssueJoinTicketAsync(std::string sessionName, CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // A reference into the current session, used only up to the copy below. It must not be read
    // after the co_await, when the session may have been replaced.
    const Implementation::Session& session = impl.RequireSession();
    RequireName("session name", sessionName);
    // The identity comes from the verified sign-in, not from the caller, who chooses only the
    // session name.
    const JoinIdentity identity{session.Identity.Subject, session.Identity.StudentId, session.Identity.UserId,
                                session.PlayerId};
    // Read once for both the issue time and the expiry, so the ticket lasts exactly
    // JoinTicketSeconds: issued at 1000000 with 60 seconds, it expires at 1060000.
    const std::int64_t now = impl.Now();
    const std::int64_t expiresAt = now + Milliseconds(impl.Options.JoinTicketSeconds);
    std::function<std::string(DatabaseWorker::DatabaseSlot&)> issue = [identity, sessionName, now,
                                                                       expiresAt](DatabaseWorker::DatabaseSlot& slot) {
        return JoinTicketStore::Issue(Implementation::Database(slot), identity, sessionName, now, expiresAt);
    };
    Task<std::string> issuing = impl.Worker.RunAsync(std::move(issue), cancellation);
    std::string ticket = co_await issuing;
    co_return ticket;
}

Task<JoinTicketRedemption> EmbeddedGameServices::RedeemJoinTicketAsync(std::string ticket, std::string sessionName,
                                                                       CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // No player has to be signed in to redeem; the identity that counts is the one in the ticket.
    impl.RequireInitialized();
    // Longer than any ticket issued here: refused unread, as an unknown one.
    if (ticket.empty() || ticket.size() > impl.Options.MaxJoinTicketBytes) co_return JoinTicketRedemption{};
    std::function<JoinTicketRedemption(DatabaseWorker::DatabaseSlot&)> redeem =
        [ticket, sessionName, now = impl.Now()](DatabaseWorker::DatabaseSlot& slot) {
            return JoinTicketStore::Redeem(Implementation::Database(slot), ticket, sessionName, now);
        };
    const CancellationToken gone = impl.Lifetime.Token();
    Task<JoinTicketRedemption> redeeming = impl.Worker.RunAsync(std::move(redeem), cancellation);
    JoinTicketRedemption redemption = co_await redeeming;
    // Has to come before the map below is written, since impl may refer to a destroyed object by
    // now.
    gone.ThrowIfCancellationRequested();
    // The student a server may now spend and grant for, as long as this object lives.
    if (redemption.Identity && !redemption.Identity->StudentId.empty() && !redemption.Identity->PlayerId.empty()) {
        // The entry AdmittedPlayer looks up for the server economy calls. A student who joins
        // again replaces the earlier entry, so there is one player id per student. A redemption
        // without an identity, or with either id empty, records nothing but is still returned.
        impl.AdmittedPlayers[redemption.Identity->StudentId] = redemption.Identity->PlayerId;
    }
    co_return redemption;
}

}  // namespace Platform::Services
