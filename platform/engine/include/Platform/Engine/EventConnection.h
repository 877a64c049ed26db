#pragma once

#include <cstdint>
#include <memory>

namespace Platform::Engine {

namespace Detail {
// What a connection needs of the event it came from.
class IEventSource {
public:
    virtual ~IEventSource() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace Detail

// Keeps one handler connected to an engine event until it is disconnected or
// destroyed. Move-only; safe to outlive the engine (it then does nothing).
class [[nodiscard]] EventConnection {
public:
    EventConnection() = default;
    EventConnection(std::weak_ptr<Detail::IEventSource> source, std::uint64_t id)
        : _source(std::move(source)), _id(id) {}
    EventConnection(EventConnection&& other) noexcept : _source(std::move(other._source)), _id(other._id) {
        other._source.reset();
    }
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _source = std::move(other._source);
            _id = other._id;
            other._source.reset();
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    void Disconnect() {
        if (auto source = _source.lock()) source->Disconnect(_id);
        _source.reset();
    }
    bool IsConnected() const { return !_source.expired(); }

private:
    std::weak_ptr<Detail::IEventSource> _source;
    std::uint64_t _id = 0;
};

}  // namespace Platform::Engine
