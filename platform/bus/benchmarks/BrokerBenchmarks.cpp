/*
 * Measures what it costs to deliver one message to ten subscribers by direct calls, through the
 * synchronous broker and through the asynchronous one, and what a subscription costs to make and
 * dispose. The publishing handlers add to a shared sum that goes through DoNotOptimize, so the
 * compiler can't drop their work. Brokers and messages are set up before the timed loops.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/AsyncMessageBroker.h"
#include "Platform/Bus/MessageBroker.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Bus::AsyncMessageBroker;
using Platform::Bus::AsyncPublishStrategy;
using Platform::Bus::MessageBroker;
using Platform::Bus::Subscription;

struct Tick {
    int Value = 0;
};

// One iteration of a delivery benchmark covers this many handler calls, so divide its time by ten
// for the cost per subscriber.
constexpr int SubscriberCount = 10;

// Baseline: the typed handlers called directly, as a broker without its list would.
void BM_DirectCalls(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void(const Tick&)>> handlers(SubscriberCount,
                                                           [&sum](const Tick& tick) { sum += tick.Value; });
    Tick tick{1};
    for (auto _ : state) {
        for (const auto& handler : handlers) handler(tick);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DirectCalls);

void BM_SyncPublish(benchmark::State& state) {
    int sum = 0;
    MessageBroker<Tick> broker;
    // Holds the subscriptions for the whole run; declared after the broker, they are destroyed
    // before it.
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < SubscriberCount; ++i) {
        subscriptions.push_back(broker.Subscribe([&sum](const Tick& tick) { sum += tick.Value; }));
    }
    Tick tick{1};
    for (auto _ : state) {
        broker.Publish(tick);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SyncPublish);

void BM_AsyncPublish(benchmark::State& state) {
    // The strategy arrives as the integer given to Arg at the registration below.
    const auto strategy = static_cast<AsyncPublishStrategy>(state.range(0));
    int sum = 0;
    AsyncMessageBroker<Tick> broker(strategy);
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < SubscriberCount; ++i) {
        subscriptions.push_back(broker.Subscribe([&sum](std::shared_ptr<const Tick> tick, CancellationToken) {
            sum += tick->Value;
            // The task is already complete, so no subscriber suspends and the figure holds only
            // the broker's own overhead.
            return Platform::Async::CompletedTask();
        }));
    }
    // Allocated once, so the timing leaves out make_shared.
    auto tick = std::make_shared<const Tick>(Tick{1});
    for (auto _ : state) {
        Task<void> publish = broker.PublishAsync(tick, CancellationToken());
        benchmark::DoNotOptimize(publish.IsCompletedSuccessfully());
        publish.GetResult();
    }
}
BENCHMARK(BM_AsyncPublish)
    ->Arg(static_cast<int>(AsyncPublishStrategy::Parallel))
    ->Arg(static_cast<int>(AsyncPublishStrategy::Sequential));

void BM_SubscribeAndDispose(benchmark::State& state) {
    MessageBroker<Tick> broker;
    for (auto _ : state) {
        Subscription subscription = broker.Subscribe([](const Tick&) {});
        // Disposing within the iteration keeps subscribers from piling up, so each Subscribe meets
        // a broker without active ones.
        subscription.Dispose();
    }
}
BENCHMARK(BM_SubscribeAndDispose);

}  // namespace
