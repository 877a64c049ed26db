/*
 * Supplies replacements for the logging code's surroundings that a test controls by hand: time,
 * transport, context object, dependency resolver and event channel. The transport and the clock
 * keep their state behind a shared_ptr, so the test can still reach it after handing them over.
 * Nothing happens by itself: time moves on Set, and events arrive on Publish. Only the transport's
 * record is locked; use the others from one thread.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Log/Debug.h"
#include "game/logs/ErrorReports/IErrorReportTransport.h"
#include "game/logs/api/UtcTime.h"

namespace Game::Logs::Testing {

inline Base::Results::UtcDateTime MakeUtc(int year, unsigned month, unsigned day, int hour, int minute, int second,
                                          int millisecond) {
    using namespace std::chrono;
    // The date becomes midnight UTC and the rest is added as durations without a range check, so
    // hour 25 would land at 01:00 on the next day.
    return sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))) +
           hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

// A transport that keeps what it was given; shared so the test sees it after the client
// took ownership.
class RecordingTransport final : public IErrorReportTransport {
public:
    struct Record {
        // Guards both lists; whoever reads them has to take it too, as a report may arrive from
        // another thread.
        std::mutex Mutex;
        std::vector<SentryEvent> Events;
        std::vector<UserFeedback> Feedback;
    };

    explicit RecordingTransport(std::shared_ptr<Record> record) : _record(std::move(record)) {}
    void SendEvent(const SentryEvent& event) override {
        std::lock_guard lock(_record->Mutex);
        _record->Events.push_back(event);
    }
    void SendUserFeedback(const UserFeedback& feedback) override {
        std::lock_guard lock(_record->Mutex);
        _record->Feedback.push_back(feedback);
    }

private:
    std::shared_ptr<Record> _record;
};

class FixedClock {
public:
    explicit FixedClock(Base::Results::UtcDateTime now) : _now(std::make_shared<Base::Results::UtcDateTime>(now)) {}
    UtcTimeSource Source() const {
        // The lambda captures the pointer, not the time, so a source already handed out follows a
        // later Set and remains usable after the clock object is gone.
        return [now = _now] { return *now; };
    }
    void Set(Base::Results::UtcDateTime now) { *_now = now; }

private:
    std::shared_ptr<Base::Results::UtcDateTime> _now;
};

class NamedContext final : public Platform::Log::ILogContext {
public:
    explicit NamedContext(std::string name) : _name(std::move(name)) {}
    std::string ContextName() const override { return _name; }

private:
    std::string _name;
};

// Resolves what the test registered by type; nothing else.
class FakeResolver final : public Platform::Di::IObjectResolver {
public:
    template <typename T>
    void Register(std::shared_ptr<T> instance) {
        // The key is the static type T, so an object meant to be found by its interface must be
        // registered with that interface as T. Registering a type again replaces the earlier
        // instance.
        _instances[typeid(T)] = std::move(instance);
    }

    void InjectGameObject(Platform::Engine::GameObject&) override {}
    // Throws for an unregistered type, where TryResolveErased returns null.
    std::shared_ptr<void> ResolveErased(std::type_index type) override {
        auto found = TryResolveErased(type);
        if (!found) throw Platform::Di::ResolveException(std::string("Not registered: ") + type.name());
        return found;
    }
    std::shared_ptr<void> TryResolveErased(std::type_index type) override {
        const auto found = _instances.find(type);
        return found == _instances.end() ? nullptr : found->second;
    }
    // Holds at most one element, since a type has one instance here.
    std::vector<std::shared_ptr<void>> ResolveAllErased(std::type_index type) override {
        auto found = TryResolveErased(type);
        return found ? std::vector<std::shared_ptr<void>>{found} : std::vector<std::shared_ptr<void>>{};
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _instances;
};

// An asynchronous channel of one event type that the test publishes on by hand.
template <typename T>
class FakeAsyncSubscriber final : public Platform::Bus::IAsyncSubscriber<T> {
public:
    using typename Platform::Bus::IAsyncSubscriber<T>::Handler;
    using typename Platform::Bus::IAsyncSubscriber<T>::MessagePtr;

    Platform::Bus::Subscription Subscribe(Handler handler) override {
        // Ids are not reused, so ending an old subscription cannot remove a newer handler.
        const int id = _nextId++;
        _handlers.emplace(id, std::move(handler));
        // Captures this, so the subscription has to end before the subscriber is destroyed.
        return Platform::Bus::Subscription([this, id] { _handlers.erase(id); });
    }

    // Runs every handler; true when all completed at once.
    bool Publish(T message) {
        const MessagePtr shared = std::make_shared<const T>(std::move(message));
        bool allCompleted = true;
        // Handlers must not subscribe or unsubscribe while they run, as that would change the map
        // being walked.
        for (auto& [id, handler] : _handlers) {
            Platform::Async::Task<void> handled = handler(shared, {});
            // The handler was already called above, so one unfinished task does not keep the later
            // handlers from running.
            allCompleted = allCompleted && handled.IsCompletedSuccessfully();
        }
        return allCompleted;
    }
    std::size_t Count() const { return _handlers.size(); }

private:
    int _nextId = 0;
    std::unordered_map<int, Handler> _handlers;
};

}  // namespace Game::Logs::Testing
