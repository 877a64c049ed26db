#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace Tools::Standin {

// How the real-time endpoint behaves; tests change it through
// POST /_standin/realtime/settings (member names as below, each optional).
struct RealtimeSettings {
    // Sent in every "connection_ack": the window in which the client must hear from
    // the server. The hosted service sends five minutes.
    std::int64_t ConnectionTimeoutMs = 300000;
    // A "ka" goes to every acknowledged connection this often; the hosted service sends
    // one a minute.
    int KeepAliveIntervalMs = 60000;
    bool SendKeepAlive = true;
    // False: a "connection_init" (or a "start") is taken but not answered until this
    // becomes true again; true releases every answer held back.
    bool AcknowledgeConnections = true;
    bool AcknowledgeStarts = true;
    // True: "connection_ack" goes out without its payload.
    bool OmitAckPayload = false;
    // The key an operation with API-key authorisation must carry in "x-api-key".
    std::string ApiKey = "korvo-standin-api-key";

    // Applies the members present in the object; false for a member of the wrong type.
    bool Apply(const nlohmann::json& changes);
    nlohmann::json ToJson() const;
};

}  // namespace Tools::Standin
