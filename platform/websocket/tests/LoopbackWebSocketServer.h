/*
 * Serves WebSocket connections from one thread that runs one io_context. Each accepted connection
 * gets a record, which tests read as a copy under a mutex, and a session at the same index, which
 * the server thread works on. Calls from a test to a connection are posted to that thread, so they
 * can return before they take effect and a test has to wait for the result. A session goes from
 * the optional TLS handshake through the upgrade request to a loop of reads, while a queue puts
 * its outgoing frames in order.
 */
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TestCertificate.h"

namespace Platform::WebSocket::Testing {

// What one connection of the test server saw, copied out under the lock.
struct ServedConnection {
    std::string Target;
    std::string OfferedProtocols;
    std::string UserAgent;
    std::vector<std::string> Received;
    int PingsReceived = 0;
    int PongsReceived = 0;
    bool Closed = false;
    // Stays 0, with an empty reason, when the connection ended without a close frame from the
    // client.
    int CloseCode = 0;
    std::string CloseReason;
};

// A WebSocket server on 127.0.0.1 for the client's tests, on its own thread: it
// accepts the first offered sub-protocol it knows, echoes text messages when asked to,
// records what each connection did, and does to a connection what a test asks (send,
// ping, close, drop, stop reading).
class LoopbackWebSocketServer {
public:
    struct Options {
        std::vector<std::string> AcceptedProtocols{"graphql-ws"};
        bool Echo = true;
        std::optional<TestCertificate> Certificate;  // set: wss://
    };

    explicit LoopbackWebSocketServer(Options options) : _options(std::move(options)), _acceptor(_context) {
        namespace net = boost::asio;
        if (_options.Certificate) {
            _tls.emplace(net::ssl::context::tls_server);
            _tls->use_certificate_chain(net::buffer(_options.Certificate->CertificatePem));
            _tls->use_private_key(net::buffer(_options.Certificate->PrivateKeyPem), net::ssl::context::pem);
        }
        // Port 0 lets the system pick a free port, so servers can run side by side; the real
        // number is read back after bind.
        const net::ip::tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
        _acceptor.open(endpoint.protocol());
        _acceptor.set_option(net::socket_base::reuse_address(true));
        _acceptor.bind(endpoint);
        _acceptor.listen();
        _port = _acceptor.local_endpoint().port();
        // The first accept must be pending before the thread starts: run() returns as soon as the
        // context has no work.
        Accept();
        _thread = std::thread([this] { _context.run(); });
    }
    LoopbackWebSocketServer() : LoopbackWebSocketServer(Options{}) {}
    ~LoopbackWebSocketServer() { Stop(); }
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

    // Closes the listener and every connection abruptly, and ends the thread.
    void Stop() {
        // Lets Stop be called twice: after the first join the thread is no longer joinable, so the
        // destructor's call returns here.
        if (!_thread.joinable()) return;
        // A frozen thread waits inside a handler, where stopping the context cannot reach it;
        // without the thaw, join would never return.
        Thaw();
        boost::asio::post(_context, [this] {
            boost::system::error_code ignored;
            _acceptor.close(ignored);
            for (auto& session : _sessions) session->Drop();
        });
        _context.stop();
        _thread.join();
        _sessions.clear();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& target = "/") const {
        return std::string(_tls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(_port) + target;
    }

    std::size_t ConnectionCount() const {
        std::lock_guard lock(_mutex);
        return _records.size();
    }
    // An index not accepted yet gives a blank record, not a failure, so a test may poll
    // Connection(0).Closed from the start.
    ServedConnection Connection(std::size_t index) const {
        std::lock_guard lock(_mutex);
        return index < _records.size() ? _records[index] : ServedConnection{};
    }

    void SendText(std::size_t index, std::string text) {
        OnSession(index, [text](Session& s) { s.Write(text, true); });
    }
    void SendBinary(std::size_t index, std::string data) {
        OnSession(index, [data](Session& s) { s.Write(data, false); });
    }
    void Ping(std::size_t index) {
        OnSession(index, [](Session& s) { s.Ping(); });
    }
    void Close(std::size_t index, int code, std::string reason) {
        OnSession(index, [code, reason](Session& s) { s.Close(code, reason); });
    }
    void Drop(std::size_t index) {
        OnSession(index, [](Session& s) { s.Drop(); });
    }
    // A server that hangs: its thread stops serving every connection (pings stay
    // unanswered) until Thaw or Stop.
    void Freeze() {
        {
            std::lock_guard lock(_freezeMutex);
            _frozen = true;
        }
        boost::asio::post(_context, [this] {
            std::unique_lock lock(_freezeMutex);
            // The predicate covers a Thaw that comes before this handler runs: the flag is already
            // false and the wait ends at once.
            _thawed.wait(lock, [this] { return !_frozen; });
        });
    }
    void Thaw() {
        {
            std::lock_guard lock(_freezeMutex);
            _frozen = false;
        }
        _thawed.notify_all();
    }

private:
    // Common face of plain and TLS sessions, so that both fit in one list and are driven by the
    // same calls.
    class Session {
    public:
        virtual ~Session() = default;
        virtual void Write(const std::string& data, bool text) = 0;
        virtual void Ping() = 0;
        virtual void Close(int code, const std::string& reason) = 0;
        virtual void Drop() = 0;
    };

    // Tls picks the stream below the WebSocket at compile time. Each pending operation's handler
    // holds a shared_ptr to the session, which keeps its buffers alive until the handler has run.
    template <bool Tls>
    class ServerSession final : public Session, public std::enable_shared_from_this<ServerSession<Tls>> {
        using Next =
            std::conditional_t<Tls, boost::beast::ssl_stream<boost::beast::tcp_stream>, boost::beast::tcp_stream>;

    public:
        ServerSession(LoopbackWebSocketServer& server, std::size_t index, boost::asio::ip::tcp::socket socket)
            : _server(server), _index(index), _ws(MakeNext(server, std::move(socket))) {}

        void Run() {
            if constexpr (Tls) {
                _ws.next_layer().async_handshake(boost::asio::ssl::stream_base::server,
                                                 [self = this->shared_from_this()](boost::system::error_code error) {
                                                     if (!error) self->ReadRequest();
                                                 });
            } else {
                ReadRequest();
            }
        }

        // Every frame the server sends goes through one queue, one at a time and only once
        // the upgrade is answered: Beast allows a single write in flight on a stream, and
        // a test may ask for one before the accept has completed.
        void Write(const std::string& data, bool text) override {
            Queue({text ? Outgoing::Kind::Text : Outgoing::Kind::Binary, data, 0});
        }
        void Ping() override { Queue({Outgoing::Kind::Ping, {}, 0}); }
        void Close(int code, const std::string& reason) override { Queue({Outgoing::Kind::Close, reason, code}); }
        // Goes around the queue and straight to the TCP socket, so the client sees the connection
        // end without a close frame, even with frames still waiting.
        void Drop() override {
            boost::system::error_code ignored;
            boost::beast::get_lowest_layer(_ws).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
            boost::beast::get_lowest_layer(_ws).socket().close(ignored);
        }

    private:
        static Next MakeNext(LoopbackWebSocketServer& server, boost::asio::ip::tcp::socket socket) {
            if constexpr (Tls) {
                return Next(boost::beast::tcp_stream(std::move(socket)), *server._tls);
            } else {
                return Next(std::move(socket));
            }
        }

        void ReadRequest() {
            boost::beast::http::async_read(
                _ws.next_layer(), _buffer, _request,
                [self = this->shared_from_this()](boost::system::error_code error, std::size_t) {
                    if (!error) self->Accept();
                });
        }

        void Accept() {
            namespace http = boost::beast::http;
            const std::string offered(_request[http::field::sec_websocket_protocol]);
            std::string chosen;
            // Takes the first offered item that is on the accepted list, so the client's order
            // decides. With "foo, graphql-ws" the first pass takes "foo" and moves start to 4; the
            // second takes " graphql-ws", strips the space and matches.
            for (std::size_t start = 0; start <= offered.size() && chosen.empty();) {
                std::size_t end = offered.find(',', start);
                if (end == std::string::npos) end = offered.size();
                std::string item = offered.substr(start, end - start);
                while (!item.empty() && item.front() == ' ') item.erase(item.begin());
                for (const std::string& accepted : _server._options.AcceptedProtocols) {
                    if (accepted == item) chosen = item;
                }
                start = end + 1;
            }
            {
                // Filled in before the answer goes out, so a client that has seen its connection
                // open can already read these from the record.
                std::lock_guard lock(_server._mutex);
                ServedConnection& record = _server._records[_index];
                record.Target = std::string(_request.target());
                record.OfferedProtocols = offered;
                record.UserAgent = std::string(_request[http::field::user_agent]);
            }
            // Must be set before async_accept, which builds the response. Without a match the
            // header is left out and the upgrade still succeeds.
            _ws.set_option(boost::beast::websocket::stream_base::decorator(
                [chosen](boost::beast::websocket::response_type& response) {
                    if (!chosen.empty()) response.set(http::field::sec_websocket_protocol, chosen);
                }));
            // Capturing this is enough, and a shared_ptr would make a cycle: the stream that
            // stores the callback is a member of the session. Beast calls it during reads and
            // answers pings by itself.
            _ws.control_callback([this](boost::beast::websocket::frame_type kind, boost::beast::string_view) {
                std::lock_guard lock(_server._mutex);
                ServedConnection& record = _server._records[_index];
                if (kind == boost::beast::websocket::frame_type::ping) ++record.PingsReceived;
                if (kind == boost::beast::websocket::frame_type::pong) ++record.PongsReceived;
            });
            _ws.async_accept(_request, [self = this->shared_from_this()](boost::system::error_code error) {
                if (error) return;
                self->_accepted = true;
                if (!self->_writes.empty()) self->WriteNext();
                self->Read();
            });
        }

        void Read() {
            _ws.async_read(_message, [self = this->shared_from_this()](boost::system::error_code error, std::size_t) {
                self->OnRead(error);
            });
        }

        void OnRead(boost::system::error_code error) {
            // Any failed read ends the loop and counts as closed, be it a close frame, a dropped
            // socket or a protocol error.
            if (error) {
                std::lock_guard lock(_server._mutex);
                ServedConnection& record = _server._records[_index];
                record.Closed = true;
                record.CloseCode = static_cast<int>(_ws.reason().code);
                record.CloseReason = std::string(_ws.reason().reason.data(), _ws.reason().reason.size());
                return;
            }
            std::string text = boost::beast::buffers_to_string(_message.data());
            // async_read appends to the buffer, so without this the next message would start with
            // the old one.
            _message.consume(_message.size());
            {
                std::lock_guard lock(_server._mutex);
                _server._records[_index].Received.push_back(text);
            }
            if (_server._options.Echo) Write(text, true);
            Read();
        }

        struct Outgoing {
            enum class Kind { Text, Binary, Ping, Close };
            Kind Type;
            std::string Data;
            int Code;
        };

        // Runs on the server thread only, hence no lock. A size of 1 after the push means no write
        // is in flight: a first frame starts at once, a second finds size 2 and waits for the
        // first to finish. Nothing is taken after a close frame has been queued.
        void Queue(Outgoing outgoing) {
            if (_closeQueued) return;
            _closeQueued = outgoing.Type == Outgoing::Kind::Close;
            _writes.push_back(std::move(outgoing));
            if (_accepted && _writes.size() == 1) WriteNext();
        }

        void WriteNext() {
            // The default argument lets one handler serve writes, which report a byte count, and
            // pings and closes, which report only an error.
            auto done = [self = this->shared_from_this()](boost::system::error_code error, std::size_t = 0) {
                // The frame leaves the queue only now, because async_write was reading its Data in
                // place; pushing to the back of a deque leaves references to its elements valid.
                self->_writes.pop_front();
                if (!error && !self->_writes.empty()) self->WriteNext();
            };
            const Outgoing& next = _writes.front();
            switch (next.Type) {
                case Outgoing::Kind::Text:
                case Outgoing::Kind::Binary:
                    _ws.text(next.Type == Outgoing::Kind::Text);
                    _ws.async_write(boost::asio::buffer(next.Data), std::move(done));
                    return;
                case Outgoing::Kind::Ping:
                    _ws.async_ping({}, std::move(done));
                    return;
                case Outgoing::Kind::Close: {
                    boost::beast::websocket::close_reason why(static_cast<std::uint16_t>(next.Code));
                    why.reason = next.Data;
                    _ws.async_close(why, std::move(done));
                    return;
                }
            }
        }

        LoopbackWebSocketServer& _server;
        std::size_t _index;
        boost::beast::websocket::stream<Next> _ws;
        boost::beast::flat_buffer _buffer;
        boost::beast::flat_buffer _message;
        boost::beast::http::request<boost::beast::http::string_body> _request;
        std::deque<Outgoing> _writes;
        bool _accepted = false;
        bool _closeQueued = false;
    };

    void Accept() {
        _acceptor.async_accept([this](boost::system::error_code error, boost::asio::ip::tcp::socket socket) {
            if (error) return;
            std::size_t index;
            {
                // The record is added here and the session below in the same handler, so both
                // lists give a connection the same index.
                std::lock_guard lock(_mutex);
                index = _records.size();
                _records.emplace_back();
            }
            std::shared_ptr<Session> session;
            if (_tls) {
                auto typed = std::make_shared<ServerSession<true>>(*this, index, std::move(socket));
                typed->Run();
                session = typed;
            } else {
                auto typed = std::make_shared<ServerSession<false>>(*this, index, std::move(socket));
                typed->Run();
                session = typed;
            }
            _sessions.push_back(session);
            Accept();
        });
    }

    // Runs the action on the server thread, where sessions may be touched. An index with no
    // session yet is skipped silently, so a test waits for the connection to open first.
    template <typename Action>
    void OnSession(std::size_t index, Action action) {
        boost::asio::post(_context, [this, index, action] {
            if (index < _sessions.size()) action(*_sessions[index]);
        });
    }

    Options _options;
    // The hint 1 tells Asio that a single thread runs the context. It stands before the acceptor
    // and the sessions, whose sockets must go before it does.
    boost::asio::io_context _context{1};
    std::optional<boost::asio::ssl::context> _tls;
    boost::asio::ip::tcp::acceptor _acceptor;
    std::vector<std::shared_ptr<Session>> _sessions;  // socket thread only
    mutable std::mutex _mutex;
    std::vector<ServedConnection> _records;
    int _port = 0;
    std::mutex _freezeMutex;
    std::condition_variable _thawed;
    bool _frozen = false;
    std::thread _thread;
};

}  // namespace Platform::WebSocket::Testing
