#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>

#include "tools/standin/src/RealtimeSettings.h"

namespace Tools::Standin {

class RequestJournal;
class SigningKey;
class TokenIssuer;

// The hosted GraphQL service's real-time WebSocket endpoint on 127.0.0.1 (sub-protocol
// "graphql-ws", path /graphql with the Base64 "header" and "payload" parameters), on a
// port and thread of its own. The protocol itself is RealtimeProtocol's; this holds the
// sockets, the keep-alive timers and what tests ask of the connections. Every call may be
// made from any thread but the service's own. The journal's "close" of a connection says
// how it ended: "code" is the client's close code, 1006 when it sent no close frame.
class RealtimeService {
public:
    RealtimeService(const SigningKey& key, const TokenIssuer& issuer, RequestJournal& journal);
    ~RealtimeService();
    RealtimeService(const RealtimeService&) = delete;
    RealtimeService& operator=(const RealtimeService&) = delete;

    // Listens on 127.0.0.1:port (0: an ephemeral one); `apiHost` is the host the header
    // and every start must name (the GraphQL API's, "127.0.0.1:<http port>"). Throws when
    // the port cannot be bound. May follow a Stop (a server that comes back).
    void Start(int port, std::string apiHost);
    // Ends every connection abruptly and stops listening, like a server that went away.
    void Stop();

    int Port() const;
    // ws://127.0.0.1:<port>/graphql
    std::string Url() const;
    std::string ApiHost() const;

    RealtimeSettings Settings() const;
    // Applies the members given (see RealtimeSettings) and sends the acknowledgements
    // that were held back and are now allowed; false, and nothing changed, for a bad one.
    bool ApplySettings(const nlohmann::json& changes);
    // Sends {"type":"data","id":<subscription>,"payload":{"data": data}} to every
    // subscription of the student; the number sent.
    int Push(const std::string& studentId, const nlohmann::json& data);
    // Sends the text as it stands to every acknowledged connection: a message the
    // protocol would never make (malformed, huge, nested past reason). The number sent.
    int SendRaw(const std::string& text);
    // A server that hangs: its thread stops serving every connection (a close frame goes
    // unanswered) until Thaw or Stop. Any other call waits for Thaw meanwhile.
    void Freeze();
    void Thaw();
    // Closes every connection with a close frame (1000); the number closed.
    int CloseAll();
    std::size_t ConnectionCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tools::Standin
