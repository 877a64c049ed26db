#include "BeastWebSocket.h"

#include <exception>
#include <stdexcept>

#include "IoThread.h"
#include "Platform/Log/Debug.h"

namespace Platform::WebSocket::Detail {

BeastWebSocket::BeastWebSocket(std::shared_ptr<IoThread> ioThread, WebSocketOptions options, WebSocketHandlers handlers)
    : _ioThread(std::move(ioThread)), _options(std::move(options)), _handlers(std::move(handlers)) {}

BeastWebSocket::~BeastWebSocket() {
    _events->Detach();
    if (_session) _session->Abort();
}

bool BeastWebSocket::Connect(const std::string& url) {
    if (_state != WebSocketState::Closed) return false;
    ++_attempt;
    _state = WebSocketState::Connecting;
    _subProtocol.clear();
    std::string error;
    std::optional<WebSocketUrl> parsed = WebSocketUrl::Parse(url, error);
    if (parsed && !parsed->Secure && !parsed->IsLoopback() && !_options.AllowPlainTextToRemoteHosts) {
        error = "Plain ws:// is only allowed to the loopback host; use wss:// for " + parsed->Host;
        parsed.reset();
    }
    if (!parsed) {
        // Refused before any socket: reported like a failed connect, as events.
        _events->Push(WebSocketEvent{WebSocketEvent::Kind::Error, _attempt, std::move(error), 0});
        _events->Push(
            WebSocketEvent{WebSocketEvent::Kind::Closed, _attempt, "", WebSocketCloseStatus::AbnormalClosure});
        return true;
    }
    _session = StartSession(*_ioThread, std::move(*parsed), _options, _events, _attempt);
    return true;
}

bool BeastWebSocket::Send(std::string text) {
    if (_state != WebSocketState::Open || !_session) return false;
    _session->Send(std::move(text));
    return true;
}

void BeastWebSocket::Close(int code, std::string reason) {
    if (_state != WebSocketState::Connecting && _state != WebSocketState::Open) return;
    _state = WebSocketState::Closing;
    if (_session) _session->Close(code, std::move(reason));
}

void BeastWebSocket::DispatchEvents() {
    // A handler may drop the last owner of this object: it stays alive until the loop ends.
    const std::shared_ptr<BeastWebSocket> self = shared_from_this();
    for (const WebSocketEvent& event : _events->TakeAll()) {
        // Events of an attempt that a later Connect replaced are stale. (An attempt
        // always ends with its Closed event before the next can start, so only the
        // events left behind by a handler's own calls can be.)
        if (event.Attempt != _attempt) continue;
        Deliver(event);
    }
}

void BeastWebSocket::Deliver(const WebSocketEvent& event) {
    switch (event.Type) {
        case WebSocketEvent::Kind::Opened:
            // Close was called while it connected: the caller wants no open any more.
            if (_state != WebSocketState::Connecting) return;
            _state = WebSocketState::Open;
            _subProtocol = event.Text;
            if (_handlers.OnOpen) Guarded([&] { _handlers.OnOpen(event.Text); });
            return;
        case WebSocketEvent::Kind::Message:
            if (_state != WebSocketState::Open) return;
            if (_handlers.OnMessage) Guarded([&] { _handlers.OnMessage(event.Text); });
            return;
        case WebSocketEvent::Kind::Error:
            if (_handlers.OnError) Guarded([&] { _handlers.OnError(event.Text); });
            return;
        case WebSocketEvent::Kind::Closed: {
            _state = WebSocketState::Closed;
            _session.reset();
            const WebSocketCloseStatus status{event.Code, event.Text};
            if (_handlers.OnClose) Guarded([&] { _handlers.OnClose(status); });
            return;
        }
    }
}

template <typename Call>
void BeastWebSocket::Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        std::string what = "unknown exception";
        try {
            throw;
        } catch (const std::exception& error) {
            what = error.what();
        } catch (...) {}
        if (!_handlers.OnError) {
            Log::Debug::LogException(std::current_exception());
            return;
        }
        try {
            _handlers.OnError("A WebSocket handler failed: " + what);
        } catch (...) {
            Log::Debug::LogException(std::current_exception());
        }
    }
}

}  // namespace Platform::WebSocket::Detail
