/*
 * Wraps the sockets of a real factory so a test can check when a client connected and what its
 * sockets reported. Create puts a recording step in front of the four handlers, and the socket it
 * returns records connects and forwards all other calls unchanged. Both write through Note into
 * one list, which runs on across sockets in the order things happened. Sockets and handlers refer
 * back to the factory without owning it, so it must outlive them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/PlayerLoop.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"

namespace Game::PlatformData::Testing {

// Real sockets (Beast) whose connects and events are written down with the game time
// at which the client made or saw them: "connect", "open", "message", "error", "close".
class RecordingWebSocketFactory final : public Platform::WebSocket::IWebSocketFactory {
public:
    struct Record {
        std::string Event;
        double GameTime = 0;
    };

    std::vector<Record> Records;
    // Replaced by each Create. Sharing ownership keeps the newest socket readable after the client
    // has dropped it.
    std::shared_ptr<Platform::WebSocket::IWebSocket> Last;
    // The address of the last connect (it holds the token: tests only).
    std::string LastUrl;

    std::size_t Count(const std::string& event) const {
        std::size_t count = 0;
        for (const Record& record : Records) count += record.Event == event ? 1u : 0u;
        return count;
    }
    // The game time of the n-th (0-based) event of the kind.
    double TimeOf(const std::string& event, std::size_t n) const {
        for (const Record& record : Records) {
            // The short circuit lowers n on matching events only. With n = 1 and "open", the first
            // open takes n to 0 and the second returns its time; too few matches give -1, which
            // can't be mistaken for an event at time 0.
            if (record.Event == event && n-- == 0) return record.GameTime;
        }
        return -1;
    }

    std::shared_ptr<Platform::WebSocket::IWebSocket> Create(Platform::WebSocket::WebSocketOptions options,
                                                            Platform::WebSocket::WebSocketHandlers handlers) override {
        auto wrap = [this](auto handler, const char* event) {
            return [this, handler, event](const auto& argument) {
                // Noted before forwarding, so the event precedes whatever the client's handler
                // records in turn, such as a new connect. A handler the client left empty is still
                // recorded.
                Note(event);
                if (handler) handler(argument);
            };
        };
        handlers.OnOpen = wrap(handlers.OnOpen, "open");
        handlers.OnMessage = wrap(handlers.OnMessage, "message");
        handlers.OnError = wrap(handlers.OnError, "error");
        handlers.OnClose = wrap(handlers.OnClose, "close");
        Last = std::make_shared<RecordingSocket>(*this, _factory.Create(std::move(options), std::move(handlers)));
        return Last;
    }

private:
    class RecordingSocket final : public Platform::WebSocket::IWebSocket {
    public:
        RecordingSocket(RecordingWebSocketFactory& owner, std::shared_ptr<Platform::WebSocket::IWebSocket> inner)
            : _owner(owner), _inner(std::move(inner)) {}
        bool Connect(const std::string& url) override {
            const bool started = _inner->Connect(url);
            // A refused connect leaves both the list and LastUrl as they were.
            if (started) {
                _owner.Note("connect");
                _owner.LastUrl = url;
            }
            return started;
        }
        bool Send(std::string text) override { return _inner->Send(std::move(text)); }
        void Close(int code, std::string reason) override { _inner->Close(code, std::move(reason)); }
        Platform::WebSocket::WebSocketState State() const override { return _inner->State(); }
        const std::string& SubProtocol() const override { return _inner->SubProtocol(); }
        void DispatchEvents() override { _inner->DispatchEvents(); }
        std::size_t PendingEventCount() const override { return _inner->PendingEventCount(); }

    private:
        RecordingWebSocketFactory& _owner;
        std::shared_ptr<Platform::WebSocket::IWebSocket> _inner;
    };

    void Note(const std::string& event) {
        // Without a current player loop the event is kept with time 0.
        const auto* loop = Platform::Async::PlayerLoop::Current();
        Records.push_back({event, loop ? loop->Clock().Time() : 0.0});
    }

    Platform::WebSocket::BeastWebSocketFactory _factory;
};

}  // namespace Game::PlatformData::Testing
