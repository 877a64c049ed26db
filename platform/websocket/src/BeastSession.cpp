// The only file of the layer that includes Beast: one connection attempt on the socket
// thread, for ws:// (over TCP) and wss:// (over TLS over TCP).
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>

#include "IWebSocketSession.h"
#include "IoThread.h"
#include "Platform/WebSocket/IWebSocket.h"

namespace Platform::WebSocket::Detail {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using ErrorCode = boost::system::error_code;

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

std::string Join(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += ", ";
        joined += item;
    }
    return joined;
}

// A close frame's payload is at most 125 bytes: two of the code, the rest the reason.
constexpr std::size_t MaxCloseReasonBytes = 123;

bool IsIpAddress(const std::string& host) {
    ErrorCode error;
    net::ip::make_address(host, error);
    return !error;
}

// One attempt, from resolving the host to the end of the connection; every member
// function runs on the session's strand, so no two of them overlap even if the context
// is ever run by more than one thread.
//   inputs: the parsed address, the options, and Send/Close/Abort posted from any thread;
//   state:  the phase flags below and the queue of messages being written: one write of
//           ours is in flight at a time, and the close frame follows the last queued
//           message (Beast allows one write at a time, and a close only once no write
//           runs);
//   output: Opened, Message and Error events, and exactly one Closed event at the end
//           (none once aborted: the owner is gone).
template <bool Tls>
class BeastSession final : public IWebSocketSession, public std::enable_shared_from_this<BeastSession<Tls>> {
    using Next = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using Stream = websocket::stream<Next>;

public:
    BeastSession(net::io_context& context, WebSocketUrl url, const WebSocketOptions& options,
                 std::shared_ptr<WebSocketEventQueue> events, std::uint64_t attempt)
        : _url(std::move(url)),
          _options(options),
          _events(std::move(events)),
          _attempt(attempt),
          _strand(net::make_strand(context)),
          _resolver(_strand),
          _connectTimer(_strand) {
        if constexpr (Tls) {
            _tls.emplace(ssl::context::tls_client);
            _tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                              ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
            ErrorCode error;
            _tls->set_default_verify_paths(error);
            if (!_options.TrustedCertificatesPem.empty() && !error) {
                _tls->add_certificate_authority(net::buffer(_options.TrustedCertificatesPem), error);
            }
            if (error) _setupError = "The trusted certificates could not be loaded: " + error.message();
            _tls->set_verify_mode(ssl::verify_peer);
            _ws.emplace(_strand, *_tls);
        } else {
            _ws.emplace(_strand);
        }
    }

    void Begin() {
        net::post(_strand, [self = this->shared_from_this()] { self->Resolve(); });
    }

    void Send(std::string text) override {
        net::post(_strand, [self = this->shared_from_this(), text = std::move(text)]() mutable {
            self->Enqueue(std::move(text));
        });
    }

    void Close(int code, std::string reason) override {
        net::post(_strand, [self = this->shared_from_this(), code, reason = std::move(reason)]() mutable {
            self->RequestClose(code, std::move(reason));
        });
    }

    void Abort() override {
        net::post(_strand, [self = this->shared_from_this()] {
            self->_ended = true;
            self->CancelAll();
        });
    }

private:
    void Resolve() {
        if (_ended) return;
        if (!_setupError.empty()) return Fail(_setupError);
        if (_options.ConnectTimeoutSeconds > 0) {
            _connectTimer.expires_after(Seconds(_options.ConnectTimeoutSeconds));
            _connectTimer.async_wait([self = this->shared_from_this()](ErrorCode error) {
                if (!error && !self->_upgrading && !self->_ended) {
                    self->Fail("Timed out connecting to " + self->_url.HostHeader);
                }
            });
        }
        _resolver.async_resolve(
            _url.Host, _url.Port,
            [self = this->shared_from_this()](ErrorCode error, tcp::resolver::results_type results) {
                self->OnResolved(error, results);
            });
    }

    void OnResolved(ErrorCode error, const tcp::resolver::results_type& results) {
        if (_ended) return;
        if (error) return Fail("Could not resolve " + _url.Host, error);
        beast::get_lowest_layer(*_ws).async_connect(
            results, [self = this->shared_from_this()](ErrorCode connectError, const tcp::endpoint&) {
                self->OnConnected(connectError);
            });
    }

    void OnConnected(ErrorCode error) {
        if (_ended) return;
        if (error) return Fail("Could not connect to " + _url.HostHeader, error);
        if constexpr (Tls) {
            auto& tls = _ws->next_layer();
            // The name is sent for virtual hosting (SNI) and checked against the certificate.
            if (!IsIpAddress(_url.Host) && !SSL_set_tlsext_host_name(tls.native_handle(), _url.Host.c_str())) {
                return Fail("The TLS server name could not be set");
            }
            tls.set_verify_callback(ssl::host_name_verification(_url.Host));
            tls.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](ErrorCode tlsError) {
                if (self->_ended) return;
                if (tlsError)
                    return self->Fail("The TLS handshake with " + self->_url.HostHeader + " failed", tlsError);
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        _upgrading = true;
        _connectTimer.cancel();
        // From here the WebSocket's own timeouts apply; they drive the TCP stream's timer.
        beast::get_lowest_layer(*_ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = Seconds(_options.HandshakeTimeoutSeconds);
        if (_options.PingIntervalSeconds > 0) {
            timeouts.idle_timeout = Seconds(2 * _options.PingIntervalSeconds);
            timeouts.keep_alive_pings = true;
        } else {
            timeouts.idle_timeout = websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
        }
        _ws->set_option(timeouts);
        const std::string protocols = Join(_options.SubProtocols);
        const std::string agent = _options.UserAgent;
        _ws->set_option(websocket::stream_base::decorator([protocols, agent](websocket::request_type& request) {
            if (!agent.empty()) request.set(http::field::user_agent, agent);
            if (!protocols.empty()) request.set(http::field::sec_websocket_protocol, protocols);
        }));
        _ws->read_message_max(_options.MaxMessageBytes);
        _ws->async_handshake(_response, _url.HostHeader, _url.Target,
                             [self = this->shared_from_this()](ErrorCode error) { self->OnUpgraded(error); });
    }

    void OnUpgraded(ErrorCode error) {
        if (_ended) return;
        if (error == websocket::error::upgrade_declined) {
            return Fail("The server declined the WebSocket upgrade (HTTP " + std::to_string(_response.result_int()) +
                        ")");
        }
        if (error) return Fail("The WebSocket upgrade with " + _url.HostHeader + " failed", error);
        const std::string chosen(_response[http::field::sec_websocket_protocol]);
        if (!_options.SubProtocols.empty()) {
            bool offered = false;
            for (const std::string& protocol : _options.SubProtocols) offered = offered || protocol == chosen;
            if (!offered) {
                return Fail("The server chose none of the offered sub-protocols (" + Join(_options.SubProtocols) + ")");
            }
        }
        _open = true;
        _ws->text(true);
        Push(WebSocketEvent::Kind::Opened, chosen);
        Read();
    }

    void Read() {
        _ws->async_read(_buffer,
                        [self = this->shared_from_this()](ErrorCode error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (_ended) return;
        if (error == websocket::error::closed) return EndAsAgreed();
        // Our close frame is out: the close's own completion ends the connection.
        if (error && _closeSent) return;
        if (error) return Fail("The WebSocket connection to " + _url.HostHeader + " failed", error);
        if (_ws->got_text()) {
            Push(WebSocketEvent::Kind::Message, beast::buffers_to_string(_buffer.data()));
        } else {
            Push(WebSocketEvent::Kind::Error, "A binary message was dropped: only text messages are read");
        }
        _buffer.consume(_buffer.size());
        Read();
    }

    void Enqueue(std::string text) {
        // The owner saw the connection open; when it has ended since, its Closed event
        // is on the way and the message goes nowhere.
        if (!_open || _ended || _closeRequested) return;
        _writes.push_back(std::move(text));
        if (!_writing) WriteNext();
    }

    void WriteNext() {
        _writing = true;
        _ws->async_write(net::buffer(_writes.front()),
                         [self = this->shared_from_this()](ErrorCode error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(ErrorCode error) {
        _writing = false;
        if (_ended) return;
        if (error) return Fail("Sending to " + _url.HostHeader + " failed", error);
        _writes.pop_front();
        // What was sent before the close still goes out, then the close frame.
        if (!_writes.empty()) return WriteNext();
        if (_closeRequested && !_closeSent) SendClose();
    }

    void RequestClose(int code, std::string reason) {
        if (_ended || _closeRequested) return;
        _closeRequested = true;
        _closeCode = code;
        _closeReason = std::move(reason);
        if (!_open) return End(WebSocketCloseStatus::AbnormalClosure, "");
        if (!_writing) SendClose();
    }

    void SendClose() {
        _closeSent = true;
        websocket::close_reason reason(static_cast<std::uint16_t>(_closeCode));
        reason.reason = _closeReason.substr(0, MaxCloseReasonBytes);
        _ws->async_close(reason, [self = this->shared_from_this()](ErrorCode error) {
            if (self->_ended) return;
            // A peer that never answers fails here once the handshake timeout has passed.
            if (error) return self->End(WebSocketCloseStatus::AbnormalClosure, "");
            self->EndAsAgreed();
        });
    }

    // The closing handshake is done: the code and reason of the peer's close frame, or
    // ours when its frame had none.
    void EndAsAgreed() {
        const websocket::close_reason& reason = _ws->reason();
        if (reason.code == websocket::close_code::none) return End(_closeCode, _closeReason);
        End(static_cast<int>(reason.code), std::string(reason.reason.data(), reason.reason.size()));
    }

    void Fail(const std::string& what, ErrorCode error) { Fail(what + ": " + error.message()); }

    void Fail(const std::string& text) {
        if (_ended) return;
        // A connection the owner asked to close needs no error: it only ended sooner.
        if (!_closeRequested) Push(WebSocketEvent::Kind::Error, text);
        End(WebSocketCloseStatus::AbnormalClosure, "");
    }

    void End(int code, std::string reason) {
        if (_ended) return;
        _ended = true;
        _open = false;
        CancelAll();
        WebSocketEvent closed{WebSocketEvent::Kind::Closed, _attempt, std::move(reason), code};
        _events->Push(std::move(closed));
    }

    void CancelAll() {
        _connectTimer.cancel();
        _resolver.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(*_ws).socket().close(ignored);
    }

    void Push(WebSocketEvent::Kind kind, std::string text) {
        _events->Push(WebSocketEvent{kind, _attempt, std::move(text), 0});
    }

    WebSocketUrl _url;
    WebSocketOptions _options;
    std::shared_ptr<WebSocketEventQueue> _events;
    std::uint64_t _attempt;
    net::strand<net::io_context::executor_type> _strand;
    std::string _setupError;
    std::optional<ssl::context> _tls;  // declared before the stream that uses it
    tcp::resolver _resolver;
    net::steady_timer _connectTimer;
    std::optional<Stream> _ws;
    beast::flat_buffer _buffer;
    websocket::response_type _response;
    std::deque<std::string> _writes;
    int _closeCode = WebSocketCloseStatus::NormalClosure;
    std::string _closeReason;
    bool _upgrading = false;
    bool _open = false;
    bool _writing = false;
    bool _closeRequested = false;
    bool _closeSent = false;
    bool _ended = false;
};

}  // namespace

std::shared_ptr<IWebSocketSession> StartSession(IoThread& ioThread, WebSocketUrl url, const WebSocketOptions& options,
                                                std::shared_ptr<WebSocketEventQueue> events, std::uint64_t attempt) {
    if (url.Secure) {
        auto session = std::make_shared<BeastSession<true>>(ioThread.Context(), std::move(url), options,
                                                            std::move(events), attempt);
        session->Begin();
        return session;
    }
    auto session =
        std::make_shared<BeastSession<false>>(ioThread.Context(), std::move(url), options, std::move(events), attempt);
    session->Begin();
    return session;
}

}  // namespace Platform::WebSocket::Detail
