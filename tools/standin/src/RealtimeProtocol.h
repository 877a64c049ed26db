#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/standin/src/RealtimeAuthorizer.h"
#include "tools/standin/src/RealtimeSettings.h"

namespace Tools::Standin {

class RequestJournal;

// What the server does in answer to one event of a connection.
struct RealtimeReply {
    std::vector<std::string> Messages;  // to send, in order
    bool StartKeepAlive = false;        // the connection was acknowledged just now
    bool Close = false;                 // close once the messages are out
};

// The hosted GraphQL service's real-time protocol for one connection, without the
// socket: "connection_init" answered by "connection_ack" (or "connection_error" for a
// refused header), "start" checked and answered by "start_ack" (or "error"), "stop"
// answered by "complete", and "data" for every subscription of a student. Every
// message received goes to the journal as service "realtime", operation = its type.
class RealtimeProtocol {
public:
    RealtimeProtocol(std::uint64_t connection, RealtimeAuthorization connectionAuthorization,
                     const RealtimeAuthorizer& authorizer, std::string apiHost, RequestJournal& journal)
        : _connection(connection),
          _connectionAuthorization(std::move(connectionAuthorization)),
          _authorizer(authorizer),
          _apiHost(std::move(apiHost)),
          _journal(journal) {}

    RealtimeReply OnText(const std::string& text, const RealtimeSettings& settings);
    // Sends the acknowledgements the settings held back and now allow.
    RealtimeReply Release(const RealtimeSettings& settings);
    // "data" for every subscription of the student, acknowledged or not; the number of
    // messages goes to `delivered`.
    std::vector<std::string> Push(const std::string& studentId, const nlohmann::json& data, int& delivered) const;
    bool Acknowledged() const { return _acknowledged; }

private:
    struct Subscription {
        std::string Id;
        std::string StudentId;
        bool Acknowledged = false;
    };

    RealtimeReply OnConnectionInit(const RealtimeSettings& settings);
    RealtimeReply OnStart(const nlohmann::json& message, const RealtimeSettings& settings);
    RealtimeReply OnStop(const nlohmann::json& message);
    std::string ConnectionAck(const RealtimeSettings& settings) const;
    void Record(const std::string& type, nlohmann::json details) const;

    std::uint64_t _connection;
    RealtimeAuthorization _connectionAuthorization;
    const RealtimeAuthorizer& _authorizer;
    std::string _apiHost;
    RequestJournal& _journal;
    bool _initReceived = false;
    bool _acknowledged = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Tools::Standin
