/*
 * Plays a scripted matchmaker to the code under test and notes what it was asked. A test fills
 * Script and the creation fields first; each status request then turns the front step into a
 * finished task or an open one. Finished tasks come from Succeed and Fail, while open ones are
 * kept in _silent until the destructor fails them. Ticket ids are recorded but not checked, and
 * deleting a ticket has no effect on the script.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/IMatchmaker.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Testing {

// A matchmaker that answers as its script says. Each status request takes the next step
// (past the end, the last step again): an answer, a failure (ServicesException), or
// silence, a request that never completes on its own (failed when the fake goes, so no
// waiter is left behind). Ticket creation answers TicketId, or fails with CreateFailure.
// Every call is recorded.
class FakeMatchmaker final : public IMatchmaker {
public:
    // What chooses which of the other fields counts: Status for an answer, Failure for a throw,
    // neither for silence.
    struct Step {
        enum class Kind { Answer, Throw, Silent };
        Kind What = Kind::Answer;
        MatchmakerTicketStatus Status;
        std::string Failure = "matchmaker unavailable";

        // The default step is an answer with an untouched Status, meaning no assignment has been
        // given yet.
        static Step NoAnswer() { return {}; }
        static Step Assignment(MatchmakerAssignmentStatus status, std::string message = {}, std::string matchId = {}) {
            Step step;
            step.Status.Assignment = MatchmakerAssignment{status, std::move(message), std::move(matchId)};
            return step;
        }
        static Step Throws(std::string failure = "matchmaker unavailable") {
            Step step;
            step.What = Kind::Throw;
            step.Failure = std::move(failure);
            return step;
        }
        static Step Silence() {
            Step step;
            step.What = Kind::Silent;
            return step;
        }
    };

    std::string TicketId = "ticket-1";
    std::optional<std::string> CreateFailure;
    std::deque<Step> Script;

    // What was asked.
    int CreateCalls = 0;
    // Players and options are those of the latest creation only, as each call overwrites them;
    // CreateCalls tells how many there were.
    std::vector<MatchmakerPlayer> CreatedPlayers;
    MatchmakerTicketOptions CreatedOptions;
    std::vector<std::string> StatusRequests;
    std::vector<std::string> Deleted;

    FakeMatchmaker() = default;
    // A copy would share the sources in _silent, and its destruction would fail requests still
    // waiting on the other fake.
    FakeMatchmaker(const FakeMatchmaker&) = delete;
    FakeMatchmaker& operator=(const FakeMatchmaker&) = delete;
    ~FakeMatchmaker() override {
        for (auto& pending : _silent) {
            pending->TrySetException(
                std::make_exception_ptr(ServicesException(ServicesErrorReason::Unknown, "The matchmaker went")));
        }
    }

    Async::Task<std::string> CreateTicketAsync(std::vector<MatchmakerPlayer> players, MatchmakerTicketOptions options,
                                               Async::CancellationToken) override {
        // Recorded before CreateFailure is looked at, so a refused creation is counted and its
        // players and options are kept as well.
        ++CreateCalls;
        CreatedPlayers = std::move(players);
        CreatedOptions = std::move(options);
        if (CreateFailure) return Fail<std::string>(*CreateFailure);
        return Succeed(TicketId);
    }

    Async::Task<MatchmakerTicketStatus> GetTicketAsync(std::string ticketId, Async::CancellationToken) override {
        StatusRequests.push_back(ticketId);
        // Copied out before the pop, which destroys the front element.
        Step step = Script.empty() ? Step::NoAnswer() : Script.front();
        // The last step stays in place and repeats. With the script no answer, assignment, the
        // first request gets no answer and the second, third and later ones get the assignment. An
        // empty script gives no answer each time.
        if (Script.size() > 1) Script.pop_front();
        switch (step.What) {
            case Step::Kind::Throw:
                return Fail<MatchmakerTicketStatus>(step.Failure);
            case Step::Kind::Silent: {
                // Each silent request gets a source of its own; when silence is the last step,
                // every further request adds one more.
                auto pending = std::make_shared<Async::TaskCompletionSource<MatchmakerTicketStatus>>();
                _silent.push_back(pending);
                return pending->GetTask();
            }
            case Step::Kind::Answer:
                break;
        }
        return Succeed(step.Status);
    }

    Async::Task<void> DeleteTicketAsync(std::string ticketId, Async::CancellationToken) override {
        Deleted.push_back(std::move(ticketId));
        Async::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.GetTask();
    }

private:
    template <typename T>
    static Async::Task<T> Succeed(T value) {
        // The source is settled before its task is handed out, so the caller gets a task that is
        // already complete and the local source can go.
        Async::TaskCompletionSource<T> done;
        done.TrySetResult(std::move(value));
        return done.GetTask();
    }
    template <typename T>
    static Async::Task<T> Fail(const std::string& message) {
        Async::TaskCompletionSource<T> done;
        // The reason is Unknown for every scripted failure; only the message varies.
        done.TrySetException(std::make_exception_ptr(ServicesException(ServicesErrorReason::Unknown, message)));
        return done.GetTask();
    }

    std::vector<std::shared_ptr<Async::TaskCompletionSource<MatchmakerTicketStatus>>> _silent;
};

}  // namespace Platform::Services::Testing
