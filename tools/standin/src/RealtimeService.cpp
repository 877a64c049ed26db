// The real-time endpoint's sockets: the only file of the stand-in that includes Beast.
#include "tools/standin/src/RealtimeService.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tools/standin/src/RealtimeAuthorizer.h"
#include "tools/standin/src/RealtimeHandshake.h"
#include "tools/standin/src/RealtimeProtocol.h"
#include "tools/standin/src/RequestJournal.h"

namespace Tools::Standin {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using ErrorCode = boost::system::error_code;

// Used twice: a client must offer this name to be upgraded, and the upgrade response names it
// back.
constexpr const char* SubProtocol = "graphql-ws";
// A longer message fails its connection. The protocol's messages are a few kilobytes
// (a start carries its operation document); a megabyte is far past any of them.
constexpr std::size_t MaxMessageBytes = 1024 * 1024;

// Splits the comma-separated header and compares each item exactly, case included, after trimming
// spaces. For "a, graphql-ws" (13 characters) the first item is "a" and start becomes 2; no
// further comma is found, so end is 13 and " graphql-ws" is trimmed and matches. The last item
// sets start to size + 1, which ends the loop; an empty header gives one empty item.
bool Offers(const std::string& header, const std::string& protocol) {
    std::size_t start = 0;
    while (start <= header.size()) {
        std::size_t end = header.find(',', start);
        if (end == std::string::npos) end = header.size();
        std::string item = header.substr(start, end - start);
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        while (!item.empty() && item.back() == ' ') item.pop_back();
        if (item == protocol) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

// Declared ahead because the two types need each other: the state's map holds connections, and a
// connection works through a reference to the state.
class RealtimeConnection;

// What the connections share; the service's Impl is this.
struct RealtimeState {
    RealtimeState(const SigningKey& key, const TokenIssuer& issuer, RequestJournal& journalRef)
        : Authorizer(key, issuer), Journal(journalRef) {}

    RealtimeAuthorizer Authorizer;
    // Held by reference, so the journal must outlive the service.
    RequestJournal& Journal;
    // The hint 1 says that a single thread runs the context. Handlers therefore never overlap, and
    // the connections need no locks. Declared before the acceptor and the map so that both are
    // destroyed while it still exists.
    net::io_context Io{1};
    std::optional<tcp::acceptor> Acceptor;
    // Joinable means running: Start, Stop, Freeze and Call all decide by it.
    std::thread Thread;
    std::string ApiHost;
    // -1 until the first Start; a Stop leaves the last port in place.
    int Port = -1;
    // The rest belongs to the service's thread.
    RealtimeSettings Settings;
    // Keeps a connection alive between events; its pending handlers hold a share of their own.
    // Ordered by id, thus by time of arrival.
    std::map<std::uint64_t, std::shared_ptr<RealtimeConnection>> Connections;
    // Not reset by Stop, so ids in the journal stay distinct when the service is started again.
    std::uint64_t NextConnection = 1;
    // Freeze and Thaw, from the callers' threads.
    std::mutex FreezeMutex;
    std::condition_variable Thawed;
    bool Frozen = false;

    void Accept();

    // Runs the work on the service's thread and waits for its result (at once when the
    // thread does not run).
    template <typename Work>
    auto Call(Work work) -> decltype(work()) {
        // Without the thread nobody else touches the state, and a posted task would wait for a run
        // that may not come. On the service's own thread this would deadlock: it would wait for
        // work that only it can run.
        if (!Thread.joinable()) return work();
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        net::post(Io, [&task] { task(); });
        // Blocks until the task has run; an exception thrown by the work is rethrown here, in the
        // caller's thread.
        return result.get();
    }
};

// One client connection, on the service's thread.
//   inputs: the upgrade request, the client's messages, the keep-alive timer, and what
//           tests ask (push, release, close, drop);
//   state:  the protocol state (RealtimeProtocol) and the queue of messages being written;
//   output: the protocol's answers; the connection leaves the service's map when it ends.
class RealtimeConnection : public std::enable_shared_from_this<RealtimeConnection> {
public:
    RealtimeConnection(RealtimeState& service, std::uint64_t id, tcp::socket socket)
        : _service(service), _id(id), _ws(std::move(socket)), _keepAlive(service.Io) {}

    // Apart from the constructor because shared_from_this needs a shared_ptr that already owns the
    // object. The HTTP request is read by hand, so OnRequest can inspect it before any upgrade.
    void Run() {
        http::async_read(_ws.next_layer(), _buffer, _request,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRequest(error); });
    }

    // Adds to `delivered`, which the service carries from connection to connection. Before the
    // handshake is accepted there is no protocol state and nothing is sent.
    void Push(const std::string& studentId, const nlohmann::json& data, int& delivered) {
        if (!_protocol) return;
        for (std::string& message : _protocol->Push(studentId, data, delivered)) Write(std::move(message));
    }
    bool SendRaw(const std::string& text) {
        if (!_protocol || !_protocol->Acknowledged()) return false;
        Write(text);
        return true;
    }
    void Release() {
        if (_protocol) Apply(_protocol->Release(_service.Settings));
    }
    // Closes at once when nothing is queued; otherwise the completion of the last write calls
    // CloseWhenWritten again.
    void CloseNormally() {
        _closeAfterWrites = true;
        CloseWhenWritten();
    }
    // Closes the TCP socket without a close frame. The pending read then completes with an error,
    // and it is OnRead that journals the end and removes the connection.
    void Drop() {
        _keepAlive.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

private:
    // Checks the upgrade, the sub-protocol and the target in turn; the first failure sets the
    // reason and leaves `handshake` empty, which leads to Refuse.
    void OnRequest(ErrorCode error) {
        if (error) return Forget();
        std::string refusal;
        std::optional<RealtimeHandshake> handshake;
        if (!websocket::is_upgrade(_request)) {
            refusal = "not a WebSocket upgrade";
        } else if (!Offers(std::string(_request[http::field::sec_websocket_protocol]), SubProtocol)) {
            refusal = "the sub-protocol graphql-ws is required";
        } else {
            handshake = RealtimeHandshake::Parse(std::string(_request.target()), refusal);
        }
        if (!handshake) return Refuse(refusal);

        // The outcome does not stop the upgrade here: it is journalled and handed to the protocol
        // state, which answers the client's messages.
        RealtimeAuthorization authorization =
            _service.Authorizer.Check(handshake->Header, _service.ApiHost, _service.Settings.ApiKey);
        // Taken before the authorization is moved into the protocol state below.
        nlohmann::json details = authorization.ToJournal();
        details["connection"] = _id;
        _service.Journal.Record("realtime", "connect", details);
        _protocol.emplace(_id, std::move(authorization), _service.Authorizer, _service.ApiHost, _service.Journal);
        // Beast does not choose a sub-protocol itself, and a client that asked for one expects the
        // response to name it.
        _ws.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(http::field::sec_websocket_protocol, SubProtocol);
        }));
        _ws.read_message_max(MaxMessageBytes);
        _ws.async_accept(_request, [self = shared_from_this()](ErrorCode acceptError) {
            if (acceptError) return self->Forget();
            self->Read();
        });
    }

    void Refuse(const std::string& reason) {
        _service.Journal.Record("realtime", "refused", {{"connection", _id}, {"reason", reason}});
        // A member, not a local: the asynchronous write refers to it until its handler runs.
        _refusal.emplace(http::status::bad_request, _request.version());
        _refusal->set(http::field::content_type, "text/plain");
        _refusal->body() = "Bad request: " + reason;
        _refusal->prepare_payload();
        // No read is pending on a refused connection to notice the closed socket, so the handler
        // must call Forget itself.
        http::async_write(_ws.next_layer(), *_refusal, [self = shared_from_this()](ErrorCode, std::size_t) {
            self->Drop();
            self->Forget();
        });
    }

    void Read() {
        _ws.async_read(_message, [self = shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error) {
            // Only a close frame has a code; a connection that just ended is 1006.
            const int code = error == websocket::error::closed ? static_cast<int>(_ws.reason().code) : 1006;
            _service.Journal.Record("realtime", "close", {{"connection", _id}, {"code", code}});
            return Forget();
        }
        const std::string text = beast::buffers_to_string(_message.data());
        // The next read appends to this buffer; without the consume each text would begin with the
        // messages before it.
        _message.consume(_message.size());
        Apply(_protocol->OnText(text, _service.Settings));
        Read();
    }

    // Messages are queued before the close is asked for, so a reply that carries both sends its
    // messages first.
    void Apply(RealtimeReply reply) {
        for (std::string& message : reply.Messages) Write(std::move(message));
        if (reply.StartKeepAlive) ScheduleKeepAlive();
        if (reply.Close) CloseNormally();
    }

    // Arms the timer for one interval, and each expiry arms it again with the settings of that
    // moment, so a changed interval counts from the next arming. RealtimeSettings::Apply keeps the
    // interval above zero, without which this would spin.
    void ScheduleKeepAlive() {
        _keepAlive.expires_after(std::chrono::milliseconds(_service.Settings.KeepAliveIntervalMs));
        _keepAlive.async_wait([self = shared_from_this()](ErrorCode error) {
            // Cancelling ends the chain here. The handler holds a share of the connection, so a
            // timer left running would keep it alive.
            if (error) return;
            // With keep-alives switched off the timer still runs, so switching them on again needs
            // no restart.
            if (self->_service.Settings.SendKeepAlive) self->Write(R"({"type":"ka"})");
            self->ScheduleKeepAlive();
        });
    }

    // Beast allows one write at a time. The first message makes the size 1 and starts writing; a
    // second makes it 2 and only waits, until the first one's completion pops it and calls
    // WriteNext. Once closing has begun, messages are dropped, as no data may follow a close
    // frame.
    void Write(std::string message) {
        if (_closing) return;
        _writes.push_back(std::move(message));
        if (_writes.size() == 1) WriteNext();
    }

    void WriteNext() {
        _ws.text(true);
        // The buffer points into the front string, which must stay in the queue until the handler
        // pops it. Adding to the back of a deque does not move it.
        _ws.async_write(net::buffer(_writes.front()), [self = shared_from_this()](ErrorCode error, std::size_t) {
            self->_writes.pop_front();
            if (error) return;
            if (!self->_writes.empty()) return self->WriteNext();
            self->CloseWhenWritten();
        });
    }

    // Called both by CloseNormally and after the last write. It acts only when a close was asked
    // for, none has begun and the queue is empty, so one close frame at most is started.
    void CloseWhenWritten() {
        if (!_closeAfterWrites || _closing || !_writes.empty()) return;
        _closing = true;
        _keepAlive.cancel();
        // Nothing to do on completion: the read still pending ends with the close, and OnRead then
        // removes the connection.
        _ws.async_close(websocket::close_code::normal, [self = shared_from_this()](ErrorCode) {});
    }

    // Erasing may give up the map's share, but the calling handler's `self` keeps the object alive
    // until it returns. Erasing an id that is already gone does nothing.
    void Forget() {
        _keepAlive.cancel();
        _service.Connections.erase(_id);
    }

    RealtimeState& _service;
    std::uint64_t _id;
    websocket::stream<beast::tcp_stream> _ws;
    net::steady_timer _keepAlive;
    beast::flat_buffer _buffer;
    beast::flat_buffer _message;
    http::request<http::string_body> _request;
    std::optional<http::response<http::string_body>> _refusal;
    std::optional<RealtimeProtocol> _protocol;
    // The front message is the one being written; those behind it wait.
    std::deque<std::string> _writes;
    bool _closeAfterWrites = false;
    bool _closing = false;
};

// Impl is private to RealtimeService, so the connections are written against the base, which they
// can name.
struct RealtimeService::Impl : RealtimeState {
    using RealtimeState::RealtimeState;
};

// Each accepted client asks for the next one, so one accept is pending at a time. An error ends
// the chain, as when Stop closes the acceptor. Defined down here because it needs the complete
// RealtimeConnection.
void RealtimeState::Accept() {
    Acceptor->async_accept([this](ErrorCode error, tcp::socket socket) {
        if (error) return;
        const std::uint64_t id = NextConnection++;
        auto connection = std::make_shared<RealtimeConnection>(*this, id, std::move(socket));
        Connections[id] = connection;
        connection->Run();
        Accept();
    });
}

RealtimeService::RealtimeService(const SigningKey& key, const TokenIssuer& issuer, RequestJournal& journal)
    : _impl(std::make_unique<Impl>(key, issuer, journal)) {}

// The thread uses the state, so it must be joined before the state is destroyed.
RealtimeService::~RealtimeService() { Stop(); }

// Does nothing when already running, even for another port. A failure to listen throws before the
// thread exists, so the service stays stopped.
void RealtimeService::Start(int port, std::string apiHost) {
    if (_impl->Thread.joinable()) return;
    // Started again after a Stop: the context ran out and is made ready to run anew.
    _impl->Io.restart();
    _impl->ApiHost = std::move(apiHost);
    try {
        const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
        _impl->Acceptor.emplace(_impl->Io);
        _impl->Acceptor->open(endpoint.protocol());
        // Lets a restarted service bind the same port while connections of the earlier run still
        // linger in the system.
        _impl->Acceptor->set_option(net::socket_base::reuse_address(true));
        _impl->Acceptor->bind(endpoint);
        _impl->Acceptor->listen();
        // Read back from the socket, since port 0 lets the system choose.
        _impl->Port = _impl->Acceptor->local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("The stand-in's real-time endpoint cannot listen on 127.0.0.1:" +
                                 std::to_string(port) + ": " + error.what());
    }
    // Queued before the thread starts: run() returns at once when the context has no work.
    _impl->Accept();
    _impl->Thread = std::thread([this] { _impl->Io.run(); });
}

void RealtimeService::Freeze() {
    {
        std::lock_guard lock(_impl->FreezeMutex);
        if (_impl->Frozen || !_impl->Thread.joinable()) return;
        _impl->Frozen = true;
    }
    // The only thread that runs handlers blocks inside this one, so reads, writes and timers stand
    // still. The wait gives up the mutex, which lets Thaw take it, and the predicate covers a Thaw
    // that came before this handler ran.
    net::post(_impl->Io, [this] {
        std::unique_lock lock(_impl->FreezeMutex);
        _impl->Thawed.wait(lock, [this] { return !_impl->Frozen; });
    });
}

void RealtimeService::Thaw() {
    {
        std::lock_guard lock(_impl->FreezeMutex);
        _impl->Frozen = false;
    }
    _impl->Thawed.notify_all();
}

void RealtimeService::Stop() {
    if (!_impl->Thread.joinable()) return;
    // A frozen thread would never reach the work posted next, and Stop would wait for ever.
    Thaw();
    _impl->Call([this] {
        ErrorCode ignored;
        _impl->Acceptor->close(ignored);
        for (auto& [id, connection] : _impl->Connections) connection->Drop();
    });
    // run() returns without finishing the handlers still pending, so connections may remain in the
    // map; they are cleared after the join, when no other thread uses it.
    _impl->Io.stop();
    _impl->Thread.join();
    _impl->Connections.clear();
}

int RealtimeService::Port() const { return _impl->Port; }
std::string RealtimeService::Url() const { return "ws://127.0.0.1:" + std::to_string(_impl->Port) + "/graphql"; }
std::string RealtimeService::ApiHost() const { return _impl->ApiHost; }

RealtimeSettings RealtimeService::Settings() const {
    return _impl->Call([this] { return _impl->Settings; });
}

bool RealtimeService::ApplySettings(const nlohmann::json& changes) {
    return _impl->Call([this, &changes] {
        if (!_impl->Settings.Apply(changes)) return false;
        // Settings that now allow an answer let each connection send what its protocol state held
        // back.
        for (auto& [id, connection] : _impl->Connections) connection->Release();
        return true;
    });
}

int RealtimeService::Push(const std::string& studentId, const nlohmann::json& data) {
    return _impl->Call([this, &studentId, &data] {
        int delivered = 0;
        for (auto& [id, connection] : _impl->Connections) connection->Push(studentId, data, delivered);
        return delivered;
    });
}

int RealtimeService::SendRaw(const std::string& text) {
    return _impl->Call([this, &text] {
        int sent = 0;
        for (auto& [id, connection] : _impl->Connections) sent += connection->SendRaw(text) ? 1 : 0;
        return sent;
    });
}

int RealtimeService::CloseAll() {
    return _impl->Call([this] {
        // Copied: a connection may leave the map while closing.
        const auto connections = _impl->Connections;
        for (auto& [id, connection] : connections) connection->CloseNormally();
        return static_cast<int>(connections.size());
    });
}

std::size_t RealtimeService::ConnectionCount() const {
    return _impl->Call([this] { return _impl->Connections.size(); });
}

}  // namespace Tools::Standin
