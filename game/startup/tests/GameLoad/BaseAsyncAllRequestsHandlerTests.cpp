/*
 * Checks how one request is sent to a set of handlers and how their answers are collected.
 * InvokeAllAsync gathers the answers in one vector, asking the handlers in parallel or one by one,
 * while InvokeAllLazyAsync gives a stream that asks one handler per pull. Responder is the
 * scripted handler: its gate holds an answer back until the test opens it, and a journal shared by
 * the responders of a test records when each was asked and when it answered. Comparing the journal
 * with the results shows the order of the work apart from the order of the answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/TaskFailure.h"
#include "base/requests/BaseAsyncAllRequestsHandler.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Game::Startup {
namespace {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Bus::AsyncPublishStrategy;
using Platform::Bus::MessageBusOptions;
using Platform::Testing::FailureOf;
using Platform::Testing::ScopedRecordingLogHandler;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The value comes back in each answer, which shows which call an answer belongs to.
struct Ask {
    int Value = 0;
};

struct Answer {
    std::string From;
    int Value = 0;
};

using FanOut = Base::Requests::BaseAsyncAllRequestsHandler<Ask, Answer>;

// Answers with its name and the request's value once its gate opens (at once without
// one), or fails; logs when it is asked and when it answers.
class Responder final : public Platform::Bus::IAsyncRequestHandler<Ask, Answer> {
public:
    // The journal is kept as a pointer, so it has to outlive the responder; the tests declare it
    // first.
    Responder(std::string name, std::vector<std::string>& journal, bool fails = false)
        : _name(std::move(name)), _journal(&journal), _fails(fails) {}

    // Read when the responder is asked. Replacing or clearing it later affects the next call but
    // not one that is already waiting.
    std::shared_ptr<TaskCompletionSource<>> Gate;
    // One entry is added per call, so the size also tells how often the handler was asked.
    std::vector<CancellationToken> Tokens;

    // The token is recorded before the work starts. Everything the answer needs is then passed by
    // value to a static coroutine, so a pending answer does not depend on the responder's members.
    Task<Answer> InvokeAsync(Ask request, CancellationToken cancellation) override {
        Tokens.push_back(cancellation);
        return Run(_name, _journal, Gate, _fails, request);
    }

private:
    static Task<Answer> Run(std::string name, std::vector<std::string>* journal,
                            std::shared_ptr<TaskCompletionSource<>> gate, bool fails, Ask request) {
        // Logged before the coroutine can wait, so the entry shows that the handler was reached
        // even while its gate is closed.
        journal->push_back(name + " asked");
        if (gate) {
            Task<void> open = gate->GetTask();
            co_await open;
        }
        journal->push_back(name + " answered");
        // The failure comes after the "answered" entry, so a failing handler leaves both entries
        // in the journal. The exception ends up in the returned task and is not thrown at the
        // caller of InvokeAsync.
        if (fails) throw std::runtime_error(name + " failed");
        co_return Answer{name, request.Value};
    }

    std::string _name;
    std::vector<std::string>* _journal;
    bool _fails;
};

// Joins name and value, so that an answer to Ask{5} from "a" reads "a=5" and one comparison covers
// sender, value and order.
std::vector<std::string> Names(const std::vector<Answer>& answers) {
    std::vector<std::string> names;
    for (const Answer& answer : answers) names.push_back(answer.From + "=" + std::to_string(answer.Value));
    return names;
}

// Sets the strategy used by calls that do not name one.
MessageBusOptions WithStrategy(AsyncPublishStrategy strategy) {
    MessageBusOptions options;
    options.DefaultAsyncPublishStrategy = strategy;
    return options;
}

const AsyncPublishStrategy BothStrategies[] = {AsyncPublishStrategy::Parallel, AsyncPublishStrategy::Sequential};

// An empty set is not an error: the task has already succeeded on return and holds an empty
// vector, whichever strategy is chosen.
TEST(BaseAsyncAllRequestsHandler, WithNoHandlerTheCallCompletesAtOnceWithNoAnswers) {
    for (AsyncPublishStrategy strategy : BothStrategies) {
        SCOPED_TRACE(static_cast<int>(strategy));
        FanOut fanOut(MessageBusOptions{});
        Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{1}, strategy, CancellationToken());
        ASSERT_TRUE(call.IsCompletedSuccessfully());
        EXPECT_THAT(call.GetResult(), IsEmpty());
    }
}

// Handlers are told apart by the address of the object, not by who owns it. The third registration
// uses a shared_ptr with no owner, which holds the same address and so adds nothing.
TEST(BaseAsyncAllRequestsHandler, AHandlerRegisteredTwiceIsAskedOnce) {
    std::vector<std::string> journal;
    auto handler = std::make_shared<Responder>("a", journal);
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(handler);
    fanOut.RegisterHandler(handler);
    // A non-owning pointer to the same object, as a service joining from its
    // constructor hands it, is the same handler.
    fanOut.RegisterHandler(std::shared_ptr<Responder>(std::shared_ptr<void>(), handler.get()));

    Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{5}, CancellationToken());

    EXPECT_THAT(Names(call.GetResult()), ElementsAre("a=5"));
    // The count confirms that there is one entry, so the single answer does not come from
    // filtering duplicates during the call.
    EXPECT_EQ(fanOut.HandlerCount(), 1u);
}

// Removing a handler leaves a gap, and the next newcomer fills it. From a, b, c, removing b frees
// index 1, d takes that place, and e goes to the end at index 3. Answers follow these places and
// not the order of registration, giving a, d, c, e.
TEST(BaseAsyncAllRequestsHandler, AnswersFollowTheSetOrderWhereANewcomerTakesTheLastFreedPlace) {
    std::vector<std::string> journal;
    auto a = std::make_shared<Responder>("a", journal);
    auto b = std::make_shared<Responder>("b", journal);
    auto c = std::make_shared<Responder>("c", journal);
    auto d = std::make_shared<Responder>("d", journal);
    auto e = std::make_shared<Responder>("e", journal);
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(a);
    fanOut.RegisterHandler(b);
    fanOut.RegisterHandler(c);
    fanOut.UnregisterHandler(b);
    fanOut.RegisterHandler(d);  // b's place
    fanOut.RegisterHandler(e);  // after c

    Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{0}, CancellationToken());

    EXPECT_THAT(Names(call.GetResult()), ElementsAre("a=0", "d=0", "c=0", "e=0"));
}

// The set of handlers is fixed when the call starts. The gate keeps the first call open while the
// late handler joins, so a set read during the call would wrongly include it.
TEST(BaseAsyncAllRequestsHandler, AHandlerJoiningDuringACallIsAskedOnlyByTheNextCall) {
    for (AsyncPublishStrategy strategy : BothStrategies) {
        SCOPED_TRACE(static_cast<int>(strategy));
        std::vector<std::string> journal;
        auto slow = std::make_shared<Responder>("slow", journal);
        slow->Gate = std::make_shared<TaskCompletionSource<>>();
        auto late = std::make_shared<Responder>("late", journal);
        FanOut fanOut(MessageBusOptions{});
        fanOut.RegisterHandler(slow);

        Task<std::vector<Answer>> first = fanOut.InvokeAllAsync(Ask{1}, strategy, CancellationToken());
        fanOut.RegisterHandler(late);
        slow->Gate->TrySetResult();
        // The first call took its own copy of the gate, so clearing the member affects just the
        // second call, which then answers at once.
        slow->Gate.reset();
        Task<std::vector<Answer>> second = fanOut.InvokeAllAsync(Ask{2}, strategy, CancellationToken());

        EXPECT_THAT(Names(first.GetResult()), ElementsAre("slow=1"));
        EXPECT_THAT(Names(second.GetResult()), ElementsAre("slow=2", "late=2"));
    }
}

// The gates are opened in reverse order to separate the time of an answer from its place. The
// second handler answers first, yet its result stays at index 1.
TEST(BaseAsyncAllRequestsHandler, ParallelAsksAllAtOnceAndKeepsEachAnswerAtItsHandlersIndex) {
    std::vector<std::string> journal;
    auto first = std::make_shared<Responder>("first", journal);
    first->Gate = std::make_shared<TaskCompletionSource<>>();
    auto second = std::make_shared<Responder>("second", journal);
    second->Gate = std::make_shared<TaskCompletionSource<>>();
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(first);
    fanOut.RegisterHandler(second);

    Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{3}, AsyncPublishStrategy::Parallel, CancellationToken());
    // Both handlers have been asked while neither has answered, which a sequential call would not
    // do.
    EXPECT_THAT(journal, ElementsAre("first asked", "second asked"));
    second->Gate->TrySetResult();
    // One answer of two is not enough; the call stays open until the last handler is done.
    EXPECT_FALSE(call.IsCompleted());
    first->Gate->TrySetResult();

    EXPECT_THAT(Names(call.GetResult()), ElementsAre("first=3", "second=3"));
}

// The reported failure is chosen by handler order and not by time. "failing" fails straight away
// and "waiting" fails last, but "waiting" comes first in the set, so its error is the one
// returned.
TEST(BaseAsyncAllRequestsHandler, ParallelFailsWithTheFirstFailureInOrderAfterAllHandlersWereAsked) {
    std::vector<std::string> journal;
    auto waiting = std::make_shared<Responder>("waiting", journal, /*fails=*/true);
    waiting->Gate = std::make_shared<TaskCompletionSource<>>();
    auto failing = std::make_shared<Responder>("failing", journal, /*fails=*/true);
    auto fine = std::make_shared<Responder>("fine", journal);
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(waiting);
    fanOut.RegisterHandler(failing);
    fanOut.RegisterHandler(fine);

    Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{3}, AsyncPublishStrategy::Parallel, CancellationToken());
    // A failure is already known at this point, but the call still waits for the gated handler.
    // Ending early would report the wrong error.
    EXPECT_FALSE(call.IsCompleted());
    waiting->Gate->TrySetResult();

    EXPECT_EQ(FailureOf(call), "waiting failed");
    // "fine" is asked and answers although the handler before it has failed, so one failure does
    // not keep the rest from receiving the request.
    EXPECT_THAT(journal, ElementsAre("waiting asked", "failing asked", "failing answered", "fine asked",
                                     "fine answered", "waiting answered"));
}

// A handler is asked after the one before it has answered, and the first failure ends the call.
// The third handler is therefore missing from the journal.
TEST(BaseAsyncAllRequestsHandler, SequentialAwaitsEachAnswerAndStopsAtAFailingHandler) {
    std::vector<std::string> journal;
    auto first = std::make_shared<Responder>("first", journal);
    first->Gate = std::make_shared<TaskCompletionSource<>>();
    auto failing = std::make_shared<Responder>("failing", journal, /*fails=*/true);
    auto never = std::make_shared<Responder>("never", journal);
    FanOut fanOut(WithStrategy(AsyncPublishStrategy::Sequential));
    fanOut.RegisterHandler(first);
    fanOut.RegisterHandler(failing);
    fanOut.RegisterHandler(never);

    // The default strategy comes from the options.
    Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{1}, CancellationToken());
    // With the first gate closed, the second handler has not been asked yet; this is where the
    // journal differs from the parallel one.
    EXPECT_THAT(journal, ElementsAre("first asked"));
    first->Gate->TrySetResult();

    // The first handler did answer, but the call fails as a whole and its answer is not handed
    // out.
    EXPECT_EQ(FailureOf(call), "failing failed");
    EXPECT_THAT(journal, ElementsAre("first asked", "first answered", "failing asked", "failing answered"));
}

// A failure carried inside an answer is ordinary data to the fan-out. The call succeeds and
// returns both answers, so the caller has to look at Success() on each one to notice that loading
// should stop.
TEST(BaseAsyncAllRequestsHandler, AFailedAnswerIsReturnedLikeAnyOtherAnswer) {
    using Output = GameLoadPrepareRequestOutput;
    class Answerer final : public Platform::Bus::IAsyncRequestHandler<GameLoadPrepareRequestInput, Output> {
    public:
        explicit Answerer(Output answer) : _answer(std::move(answer)) {}
        Task<Output> InvokeAsync(GameLoadPrepareRequestInput, CancellationToken) override {
            return Platform::Async::FromResult(_answer);
        }

    private:
        Output _answer;
    };
    Base::Requests::BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, Output> fanOut(MessageBusOptions{});
    // The same exception_ptr is kept for the comparison below, which checks that the answer still
    // refers to this exception object and not to a new one with equal text.
    auto failure = std::make_exception_ptr(std::runtime_error("profile incomplete"));
    fanOut.RegisterHandler(std::make_shared<Answerer>(Output(true, failure)));
    fanOut.RegisterHandler(std::make_shared<Answerer>(Output()));

    Task<std::vector<Output>> call = fanOut.InvokeAllAsync(GameLoadPrepareRequestInput(), CancellationToken());

    ASSERT_TRUE(call.IsCompletedSuccessfully());
    std::vector<Output> answers = call.GetResult();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].Success());
    EXPECT_TRUE(answers[0].AbortLoadIfFailed());
    EXPECT_EQ(answers[0].Exception(), failure);
    // A default output means success: no abort request and no exception.
    EXPECT_TRUE(answers[1].Success());
    EXPECT_FALSE(answers[1].AbortLoadIfFailed());
    EXPECT_EQ(answers[1].Exception(), nullptr);
}

// The token reaches the handlers unchanged under both strategies, so cancelling the caller's
// source is visible to each of them.
TEST(BaseAsyncAllRequestsHandler, EveryHandlerReceivesTheCallersToken) {
    for (AsyncPublishStrategy strategy : BothStrategies) {
        SCOPED_TRACE(static_cast<int>(strategy));
        std::vector<std::string> journal;
        auto a = std::make_shared<Responder>("a", journal);
        auto b = std::make_shared<Responder>("b", journal);
        FanOut fanOut(MessageBusOptions{});
        fanOut.RegisterHandler(a);
        fanOut.RegisterHandler(b);
        CancellationTokenSource source;

        Task<std::vector<Answer>> call = fanOut.InvokeAllAsync(Ask{1}, strategy, source.Token());

        EXPECT_TRUE(call.IsCompletedSuccessfully());
        // The size is asserted first because the first token is read right after; it also shows
        // that each handler was asked once.
        ASSERT_EQ(a->Tokens.size(), 1u);
        ASSERT_EQ(b->Tokens.size(), 1u);
        EXPECT_TRUE(a->Tokens[0] == source.Token());
        EXPECT_TRUE(b->Tokens[0] == source.Token());
    }
}

// A null handler is logged as an exception and not thrown, so the caller carries on. The expected
// messages name the operation that received the null.
TEST(BaseAsyncAllRequestsHandler, JoiningOrLeavingWithoutAHandlerIsLoggedAndChangesNothing) {
    ScopedRecordingLogHandler log;
    std::vector<std::string> journal;
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(std::make_shared<Responder>("a", journal));

    fanOut.RegisterHandler(nullptr);
    fanOut.UnregisterHandler(nullptr);
    // Removing a handler that was never registered is ignored without a log entry, and so the
    // expected list holds two messages and not three.
    fanOut.UnregisterHandler(std::make_shared<Responder>("stranger", journal));

    EXPECT_EQ(fanOut.HandlerCount(), 1u);
    EXPECT_THAT(log.ExceptionMessages(),
                ElementsAre("RegisterHandler: the handler is null", "UnregisterHandler: the handler is null"));
}

// The stream fixes its set of handlers at the first pull and not when it is created. A handler
// added between the two is therefore asked, while one added after the first pull is not.
TEST(BaseAsyncAllRequestsHandler, TheLazyStreamTakesItsSnapshotAtTheFirstPullAndAsksOneHandlerPerPull) {
    std::vector<std::string> journal;
    auto early = std::make_shared<Responder>("early", journal);
    auto beforePull = std::make_shared<Responder>("beforePull", journal);
    auto afterPull = std::make_shared<Responder>("afterPull", journal);
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(early);

    Base::Requests::AsyncResponseStream<Answer> stream = fanOut.InvokeAllLazyAsync(Ask{4}, CancellationToken());
    fanOut.RegisterHandler(beforePull);
    // Creating the stream asks nobody; the work starts with a pull.
    EXPECT_THAT(journal, IsEmpty());

    Task<bool> one = stream.MoveNextAsync();
    ASSERT_TRUE(one.GetResult());
    fanOut.RegisterHandler(afterPull);
    EXPECT_EQ(stream.Current().From, "early");
    // The first pull asked one handler, although two were registered by then.
    EXPECT_THAT(journal, ElementsAre("early asked", "early answered"));

    Task<bool> two = stream.MoveNextAsync();
    ASSERT_TRUE(two.GetResult());
    EXPECT_EQ(stream.Current().From, "beforePull");
    // The end is reported as false. The handler that joined after the first pull does not extend
    // the stream, and the journal shows that it was never asked.
    Task<bool> end = stream.MoveNextAsync();
    EXPECT_FALSE(end.GetResult());
    EXPECT_THAT(journal, ElementsAre("early asked", "early answered", "beforePull asked", "beforePull answered"));
}

// A pull lasts until its handler has answered, and just one may be pending at a time. A failing
// handler fails its own pull, after the earlier answer has already been delivered.
TEST(BaseAsyncAllRequestsHandler, TheLazyStreamWaitsForEachAnswerAndFailsThePullOfAFailingHandler) {
    std::vector<std::string> journal;
    auto slow = std::make_shared<Responder>("slow", journal);
    slow->Gate = std::make_shared<TaskCompletionSource<>>();
    auto failing = std::make_shared<Responder>("failing", journal, /*fails=*/true);
    FanOut fanOut(MessageBusOptions{});
    fanOut.RegisterHandler(slow);
    fanOut.RegisterHandler(failing);
    Base::Requests::AsyncResponseStream<Answer> stream = fanOut.InvokeAllLazyAsync(Ask{1}, CancellationToken());

    Task<bool> one = stream.MoveNextAsync();
    EXPECT_FALSE(one.IsCompleted());
    // The second pull fails at once with its own message and leaves the pending one intact, which
    // still completes when the gate opens.
    Task<bool> overlapping = stream.MoveNextAsync();
    EXPECT_EQ(FailureOf(overlapping), "AsyncResponseStream.MoveNextAsync: the previous pull is still pending");
    slow->Gate->TrySetResult();
    ASSERT_TRUE(one.GetResult());

    // This pull is allowed because the previous one has finished. It asks the second handler, and
    // that handler's exception comes out through the pull's task.
    Task<bool> two = stream.MoveNextAsync();
    EXPECT_EQ(FailureOf(two), "failing failed");
}

}  // namespace
}  // namespace Game::Startup
