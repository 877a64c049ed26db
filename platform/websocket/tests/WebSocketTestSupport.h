/*
 * Lets a test drive a WebSocket and compare what its handlers saw with expected lines. Make
 * creates a socket whose handlers append to the lists here, and Pump keeps calling DispatchEvents
 * until a condition holds. The handlers capture this object's address, so it must stay in place
 * and outlive their use.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Testing/FrameStepping.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"

namespace Platform::WebSocket::Testing {

// Connection objects whose handlers write what they saw, in order, as short lines:
// "open:<protocol>", "message:<text>", "error", "close:<code>:<reason>".
class RecordingClient {
public:
    std::vector<std::string> Events;
    std::vector<std::string> Errors;
    // Runs parallel to Events: entry i is the thread on which line i was recorded.
    std::vector<std::thread::id> HandlerThreads;
    // Runs inside OnMessage after the line is written (a test's misbehaving handler).
    std::function<void(const std::string&)> OnMessage;

    static WebSocketOptions GraphQlOptions() {
        WebSocketOptions options;
        options.SubProtocols = {"graphql-ws"};
        return options;
    }

    std::shared_ptr<IWebSocket> Make(WebSocketOptions options = GraphQlOptions()) {
        WebSocketHandlers handlers;
        handlers.OnOpen = [this](const std::string& protocol) { Record("open:" + protocol); };
        handlers.OnMessage = [this](const std::string& text) {
            Record("message:" + text);
            // Looked up at each message, so a test may set or replace it after Make.
            if (OnMessage) OnMessage(text);
        };
        handlers.OnError = [this](const std::string& error) {
            Record("error");
            Errors.push_back(error);
        };
        handlers.OnClose = [this](const WebSocketCloseStatus& status) {
            Record("close:" + std::to_string(status.Code) + ":" + status.Reason);
        };
        return Factory.Create(std::move(options), std::move(handlers));
    }

    // Dispatches until the condition holds; the sockets work on their own thread.
    static bool Pump(IWebSocket& socket, const std::function<bool()>& condition) {
        return Platform::Testing::PumpFramesUntil([&socket] { socket.DispatchEvents(); }, condition);
    }
    bool PumpUntilEvent(IWebSocket& socket, const std::string& prefix) {
        return Pump(socket, [this, prefix] { return Has(prefix); });
    }
    // Matches the start of a line, so "close:1000" finds "close:1000:bye". Earlier events count
    // too: waiting twice for the same prefix does not wait for a second event.
    bool Has(const std::string& prefix) const {
        for (const std::string& event : Events) {
            if (event.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }

    BeastWebSocketFactory Factory;

private:
    void Record(std::string line) {
        Events.push_back(std::move(line));
        HandlerThreads.push_back(std::this_thread::get_id());
    }
};

}  // namespace Platform::WebSocket::Testing
