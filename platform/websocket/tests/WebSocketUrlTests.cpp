/*
 * Checks WebSocketUrl::Parse with two tables, one of addresses it must split into parts and one of
 * addresses it must refuse with an error text. SCOPED_TRACE names the address in a failure, since
 * the cases of a table share the same checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "../src/WebSocketUrl.h"

namespace Platform::WebSocket::Detail {
namespace {

// One address and the parts expected from it. Host has no IPv6 brackets, while HostHeader keeps
// them.
struct GoodUrl {
    std::string Url;
    bool Secure;
    std::string Host;
    std::string Port;
    std::string Target;
    std::string HostHeader;
    bool Loopback;
};

TEST(WebSocketUrlTest, TakesApartWhatAConnectionNeeds) {
    const GoodUrl cases[] = {
        {"ws://127.0.0.1:8080/graphql?header=a%2b&payload=e30%3d", false, "127.0.0.1", "8080",
         "/graphql?header=a%2b&payload=e30%3d", "127.0.0.1:8080", true},
        {"wss://api.realtime.example.com/graphql", true, "api.realtime.example.com", "443", "/graphql",
         "api.realtime.example.com", false},
        {"WSS://Example.com:443", true, "Example.com", "443", "/", "Example.com", false},
        {"ws://localhost?x=1", false, "localhost", "80", "/?x=1", "localhost", true},
        {"ws://[::1]:9000/a", false, "::1", "9000", "/a", "[::1]:9000", true},
        {"ws://127.255.0.9/", false, "127.255.0.9", "80", "/", "127.255.0.9", true},
        {"ws://128.0.0.1/", false, "128.0.0.1", "80", "/", "128.0.0.1", false},
        {"ws://127.0.0.1.example.com/", false, "127.0.0.1.example.com", "80", "/", "127.0.0.1.example.com", false},
    };
    for (const GoodUrl& c : cases) {
        SCOPED_TRACE(c.Url);
        std::string error;
        const auto url = WebSocketUrl::Parse(c.Url, error);
        ASSERT_TRUE(url) << error;
        EXPECT_EQ(url->Secure, c.Secure);
        EXPECT_EQ(url->Host, c.Host);
        EXPECT_EQ(url->Port, c.Port);
        EXPECT_EQ(url->Target, c.Target);
        EXPECT_EQ(url->HostHeader, c.HostHeader);
        EXPECT_EQ(url->IsLoopback(), c.Loopback);
    }
}

TEST(WebSocketUrlTest, RefusesWhatCouldNotOrMustNotBeSent) {
    const char* cases[] = {
        "https://example.com/graphql",    // not a WebSocket scheme
        "ws://",                          // no host
        "ws://:80/",                      // no host
        "ws://user:secret@example.com/",  // user information would be sent in the clear
        "ws://example.com/#fragment",
        "ws://example.com:0/",
        "ws://example.com:65536/",
        "ws://example.com:80a/",
        "ws://example.com:/",
        "ws://[::1/",
        "ws://example.com/a b",              // a space would split the request line
        "ws://example.com/a\r\nHost: evil",  // so would a line break
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // Fresh for each case, so a message left by the previous one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(WebSocketUrl::Parse(c, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace Platform::WebSocket::Detail
