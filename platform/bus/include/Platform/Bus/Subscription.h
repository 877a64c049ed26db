#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform::Bus {

// A handle that ends one subscription (or anything else) once, when disposed or
// destroyed. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : _dispose(std::exchange(other._dispose, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _dispose = std::exchange(other._dispose, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(_dispose, nullptr)) dispose();
    }
    bool IsActive() const { return static_cast<bool>(_dispose); }

private:
    std::function<void()> _dispose;
};

// Holds a service's subscriptions as one; disposing the bag disposes each of them, in
// the order they were added. The bag can be filled again afterwards.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    explicit SubscriptionBag(std::vector<Subscription> subscriptions) : _items(std::move(subscriptions)) {}
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Dispose();
            _items = std::move(other._items);
        }
        return *this;
    }
    ~SubscriptionBag() { Dispose(); }

    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    void Dispose() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) item.Dispose();
    }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace Platform::Bus
