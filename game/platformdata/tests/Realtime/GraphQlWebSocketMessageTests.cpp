/*
 * Checks, without any connection, the text side of the protocol: how messages are written and
 * parsed, and how the socket's address is built. The message tests compare whole strings, so
 * member order and spacing count as part of the result. The address tests build a
 * GraphQlWebSocketAddress from a database configuration and settings, first with the settings left
 * alone and then with the endpoint and host overridden through environment variables.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Json/JsonError.h"
#include "game/platformdata/Realtime/GraphQlWebSocketAddress.h"
#include "game/platformdata/Realtime/GraphQlWebSocketConfig.h"
#include "game/platformdata/Realtime/GraphQlWebSocketMessage.h"
#include "game/platformdata/api/DatabaseConfig.h"

namespace Game::PlatformData {
namespace {

using Type = GraphQlWebSocketMessageType;
using Platform::Json::Document;

// Members without a value are left out, not written as null. A JSON object that sorted its keys
// would put id before type, so this also pins the insertion order. In the third case data is
// itself a string holding "{}", and stays quoted.
TEST(GraphQlWebSocketMessageTest, WritesTypeThenIdThenPayloadWhenPresent) {
    const struct {
        GraphQlWebSocketMessage Message;
        const char* Json;
    } cases[] = {
        {GraphQlWebSocketMessage(Type::ConnectionInit), R"({"type":"connection_init"})"},
        {GraphQlWebSocketMessage(Type::Stop, std::string("s-1")), R"({"type":"stop","id":"s-1"})"},
        {GraphQlWebSocketMessage(
             Type::Start, std::string("s-2"),
             std::optional<Document>(Document{{"data", "{}"}, {"extensions", {{"authorization", {{"host", "h"}}}}}})),
         R"({"type":"start","id":"s-2","payload":{"data":"{}","extensions":{"authorization":{"host":"h"}}}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Message.ToJson(), c.Json);
}

// On reading, the member order is free, as the data message with its type last shows. The payload
// lands in RawPayload as text indented by two spaces; Payload stays empty on a parsed message.
TEST(GraphQlWebSocketMessageTest, ReadsEveryTypeAndKeepsThePayloadAsIndentedText) {
    const std::pair<const char*, Type> types[] = {
        {"connection_init", Type::ConnectionInit},
        {"connection_ack", Type::ConnectionAck},
        {"start_ack", Type::StartAck},
        {"start", Type::Start},
        {"ka", Type::KeepAlive},
        {"error", Type::Error},
        {"data", Type::Data},
        {"stop", Type::Stop},
        {"complete", Type::Complete},
        {"connection_error", Type::ConnectionError},
    };
    for (const auto& [wire, type] : types) {
        EXPECT_EQ(GraphQlWebSocketMessage::Parse(std::string(R"({"type":")") + wire + R"("})").Type, type) << wire;
    }
    const auto data = GraphQlWebSocketMessage::Parse(R"({"payload":{"data":{"a":1}},"id":"x","type":"data"})");
    EXPECT_EQ(data.Id, "x");
    EXPECT_EQ(data.RawPayload, Document::parse(R"({"data":{"a":1}})").dump(2));
    EXPECT_FALSE(data.Payload);
    const auto bare = GraphQlWebSocketMessage::Parse(R"({"type":"ka","id":7})");
    EXPECT_FALSE(bare.Id);  // an id that is no text reads as none
    EXPECT_FALSE(bare.RawPayload);
}

// A missing type, a null type and an array around a message are all told the same; an unknown type
// is named in the error, which helps when a server sends something new.
TEST(GraphQlWebSocketMessageTest, RefusesWhatIsNoMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":"x"})", "Invalid GraphQl WebSocket message"},
        {R"([{"type":"ka"}])", "Invalid GraphQl WebSocket message"},
        {R"({"type":null})", "Invalid GraphQl WebSocket message"},
        {R"({"type":"subscribe"})", "Unknown GraphQlWebSocketMessageType value: subscribe"},
    };
    for (const auto& [text, error] : cases) {
        try {
            GraphQlWebSocketMessage::Parse(text);
            // Reached only if nothing was thrown. It records the failure and lets the loop go on
            // to the remaining cases.
            ADD_FAILURE() << text << " was read";
        } catch (const Platform::Json::JsonError& thrown) {
            EXPECT_EQ(std::string(thrown.what()), error) << text;
        }
    }
    // Text that is not JSON at all is only required to throw something derived from
    // std::exception, a weaker promise than the JsonError above.
    EXPECT_THROW(GraphQlWebSocketMessage::Parse("{not json"), std::exception);
}

// Both members are fresh for each test, so overrides applied to Settings in one do not reach the
// other.
class GraphQlWebSocketAddressTest : public testing::Test {
protected:
    GraphQlWebSocketAddressTest() {
        Database.GraphQlEndpoint = "https://abc123.appsync-api.us-east-1.amazonaws.com/graphql";
        Database.AppSyncAPIKey = "da2-key";
    }
    DatabaseConfig Database;
    GraphQlWebSocketConfig Settings;
};

TEST_F(GraphQlWebSocketAddressTest, BuildsTheHostedServicesAddressFromTheEndpointAndTheToken) {
    // The id is the first label of the host. The URL turns https into wss and appsync-api into
    // appsync-realtime-api, while the host inside the header keeps its plain name. That header is
    // 82 bytes of JSON; 82 leaves 1 over when divided by 3, hence the two escaped "=" at its end.
    const GraphQlWebSocketAddress address(Database, Settings);
    EXPECT_EQ(address.ApiId(), "abc123");
    EXPECT_EQ(address.Host(), "abc123.appsync-api.us-east-1.amazonaws.com");
    // {"host":"abc123.appsync-api.us-east-1.amazonaws.com","Authorization":"eyJ.a+b/c="} in
    // Base64, its "+", "/" and "=" escaped with lower-case digits; "{}" is e30=.
    EXPECT_EQ(address.Url(std::string("eyJ.a+b/c=")),
              "wss://abc123.appsync-realtime-api.us-east-1.amazonaws.com/graphql"
              "?header=eyJob3N0IjoiYWJjMTIzLmFwcHN5bmMtYXBpLnVzLWVhc3QtMS5hbWF6b25hd3MuY29tIiwiQXV0aG9yaXphdGlvbiI6ImV5"
              "Si5hK2IvYz0ifQ%3d%3d&payload=e30%3d");
    // With an API key the token passed in is ignored. A bearer without a token still gets its
    // member, as an empty string. "host" stands before "Authorization", which sorted keys would
    // reverse, and the Base64 text above depends on that order.
    EXPECT_EQ(address.Authorization(GraphQlAuthType::ApiKey, std::string("ignored")).dump(),
              R"({"host":"abc123.appsync-api.us-east-1.amazonaws.com","x-api-key":"da2-key"})");
    EXPECT_EQ(address.Authorization(GraphQlAuthType::AuthorizationBearer, std::nullopt).dump(),
              R"({"host":"abc123.appsync-api.us-east-1.amazonaws.com","Authorization":""})");
    try {
        address.Authorization(static_cast<GraphQlAuthType>(7), std::nullopt);
        ADD_FAILURE() << "auth type 7 was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("authType"), std::string::npos);
    }
}

TEST_F(GraphQlWebSocketAddressTest, TakesTheEndpointAndTheHostFromTheSettings) {
    // The lookup is passed in as a function, so the test leaves the process environment alone;
    // names it does not know yield nullopt.
    Settings.ApplyEnvironment([](std::string_view name) -> std::optional<std::string> {
        if (name == GraphQlWebSocketConfig::EndpointVariable) return "ws://127.0.0.1:4000/graphql";
        if (name == GraphQlWebSocketConfig::HostVariable) return "127.0.0.1:3999";
        return std::nullopt;
    });
    const GraphQlWebSocketAddress address(Database, Settings);
    // The two overrides are independent: the host keeps port 3999 while the URL connects to port
    // 4000. The overriding endpoint is used as it stands, with its ws scheme and without the
    // change to a realtime host.
    EXPECT_EQ(address.Host(), "127.0.0.1:3999");
    const std::string url = address.Url(std::string("t"));
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // URL begins with the prefix.
    EXPECT_EQ(url.rfind("ws://127.0.0.1:4000/graphql?header=", 0), 0u) << url;
    // Form encoding, byte by byte: a space becomes "+", so a real "+" has to become %2b. The "~"
    // is escaped too, and a two-byte UTF-8 character gives two escapes, %c3%bc.
    EXPECT_EQ(GraphQlWebSocketAddress::FormUrlEncode("aZ09-_.!*() +/=~\xc3\xbc"), "aZ09-_.!*()+%2b%2f%3d%7e%c3%bc");
}

}  // namespace
}  // namespace Game::PlatformData
