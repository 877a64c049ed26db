#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

#include "tools/standin/src/StandinServer.h"

namespace Tools::Standin {
namespace {

// One connection to the stand-in that writes exactly the bytes it is given, so a test can
// send what no well-behaved client would; the server's answer is read as it comes.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A guard against a server that never answers; no test waits for it.
        timeval guard{10, 0};
        ::setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
        ::setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof(guard));
        _connected = ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawConnection() { ::close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _connected; }

    // False once the server has closed its side (or the guard ran out).
    bool Send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The status line and headers of the answer ("" when none came).
    std::string ReadHead() {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(_socket, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        return head;
    }

private:
    int _socket;
    bool _connected = false;
};

class StandinServerLimitsTest : public ::testing::Test {
protected:
    static constexpr std::size_t Limit = 256 * 1024;

    StandinServerLimitsTest() {
        StandinOptions options{KORVO_STANDIN_FIXTURES, 0};
        options.MaxRequestBodyBytes = Limit;
        _server = std::make_unique<StandinServer>(options);
        _server->Start();
    }

    static std::string Head(const std::string& target, const std::string& framing) {
        return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + framing +
               "\r\n\r\n";
    }

    std::unique_ptr<StandinServer> _server;
};

// A body sent in chunks has no declared length to be refused by: it is read up to the
// limit, refused there, and the connection is closed, so the rest is never taken in.
TEST_F(StandinServerLimitsTest, AChunkedBodyPastTheLimitIsRefusedAtTheLimitAndNotReadFurther) {
    constexpr std::size_t Chunk = 64 * 1024;
    constexpr std::size_t Endless = 256 * 1024 * 1024;
    RawConnection connection(_server->Port());
    ASSERT_TRUE(connection.Connected());
    ASSERT_TRUE(connection.Send(Head("/graphql", "Transfer-Encoding: chunked")));
    std::atomic<std::size_t> sent{0};
    std::thread sender([&] {
        char size[32];
        std::snprintf(size, sizeof(size), "%zx\r\n", Chunk);
        const std::string chunk = size + std::string(Chunk, ' ') + "\r\n";
        while (sent < Endless && connection.Send(chunk)) sent += Chunk;
    });
    const std::string head = connection.ReadHead();
    sender.join();
    EXPECT_EQ(head.rfind("HTTP/1.1 413", 0), 0u) << head;
    EXPECT_LT(sent.load(), Endless / 16) << "the server went on reading what it had refused";
}

TEST_F(StandinServerLimitsTest, ABodyIsRefusedFromItsHeadersWhenItsLengthIsPastTheLimitOrUnknown) {
    const struct {
        const char* Name;
        std::string Target;
        std::string Framing;
        const char* Status;
    } cases[] = {
        {"a declared length past the limit", "/graphql", "Content-Length: " + std::to_string(1ull << 40), "413"},
        {"a length too large for any number", "/graphql", "Content-Length: 99999999999999999999999999", "413"},
        {"a length that is no number", "/graphql", "Content-Length: lots", "400"},
        {"chunks where they are not read with the limit", "/_standin/faults", "Transfer-Encoding: chunked", "411"},
        {"neither a length nor chunks", "/_standin/faults", "X-Nothing: 1", "411"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RawConnection connection(_server->Port());
        ASSERT_TRUE(connection.Connected());
        // Only the headers: the answer must not wait for a body.
        ASSERT_TRUE(connection.Send(Head(c.Target, c.Framing)));
        const std::string head = connection.ReadHead();
        EXPECT_EQ(head.rfind(std::string("HTTP/1.1 ") + c.Status, 0), 0u) << head;
        EXPECT_NE(head.find("Connection: close"), std::string::npos) << head;
    }
}

TEST_F(StandinServerLimitsTest, AChunkedBodyWithinTheLimitIsServed) {
    httplib::Client client("127.0.0.1", _server->Port());
    const std::string body = R"({"query":"{ getStoreItems { id } }"})";
    const auto result = client.Post(
        "/graphql", {{"x-api-key", "korvo-local-api-key"}},
        [&body](std::size_t offset, httplib::DataSink& sink) {
            if (offset < body.size())
                return sink.write(body.data() + offset, std::min<std::size_t>(8, body.size() - offset));
            sink.done();
            return true;
        },
        "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_NE(result->body.find("getStoreItems"), std::string::npos) << result->body;
}

}  // namespace
}  // namespace Tools::Standin
