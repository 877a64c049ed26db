/*
 * Changes the endpoint's settings from a JSON object and writes them out as one. Apply reads the
 * members into a copy through Take, which checks each type, and replaces the settings only when
 * the whole object is acceptable, so a bad member leaves nothing half changed.
 */
#include "tools/standin/src/RealtimeSettings.h"

#include <type_traits>

namespace Tools::Standin {

namespace {

// An absent member counts as success and keeps the field's value; only a present one of the wrong
// type fails.
template <typename T>
bool Take(const nlohmann::json& changes, const char* name, T& field) {
    const auto found = changes.find(name);
    if (found == changes.end()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) return false;
    } else {
        if (!found->is_number_integer()) return false;
    }
    field = found->get<T>();
    return true;
}

}  // namespace

bool RealtimeSettings::Apply(const nlohmann::json& changes) {
    if (!changes.is_object()) return false;
    RealtimeSettings next = *this;
    const bool read = Take(changes, "connectionTimeoutMs", next.ConnectionTimeoutMs) &&
                      Take(changes, "keepAliveIntervalMs", next.KeepAliveIntervalMs) &&
                      Take(changes, "sendKeepAlive", next.SendKeepAlive) &&
                      Take(changes, "acknowledgeConnections", next.AcknowledgeConnections) &&
                      Take(changes, "acknowledgeStarts", next.AcknowledgeStarts) &&
                      Take(changes, "omitAckPayload", next.OmitAckPayload) && Take(changes, "apiKey", next.ApiKey);
    // Zero or less would make the keep-alive timer expire at once, again and again.
    if (!read || next.KeepAliveIntervalMs <= 0) return false;
    *this = next;
    return true;
}

// Leaves out the API key, though Apply accepts one.
nlohmann::json RealtimeSettings::ToJson() const {
    return {{"connectionTimeoutMs", ConnectionTimeoutMs},
            {"keepAliveIntervalMs", KeepAliveIntervalMs},
            {"sendKeepAlive", SendKeepAlive},
            {"acknowledgeConnections", AcknowledgeConnections},
            {"acknowledgeStarts", AcknowledgeStarts},
            {"omitAckPayload", OmitAckPayload}};
}

}  // namespace Tools::Standin
