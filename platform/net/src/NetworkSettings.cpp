/*
 * Turns JSON text into settings in three stages, parsing, conversion and range checks, and returns
 * the first failure, so a caller sees one error at a time. Settings that come back as a success
 * have passed all the checks below.
 */
#include "Platform/Net/NetworkSettings.h"

namespace Platform::Net {

Json::ParseResult<NetworkSettings> ReadNetworkSettings(std::string_view text) {
    auto document = Json::ParseDocument(text);
    if (!document) return Json::ParseResult<NetworkSettings>::Fail(document.Error());
    auto settings = Json::Convert<NetworkSettings>(document.Value());
    if (!settings) return settings;
    const NetworkSettings& s = settings.Value();
    // Checked apart from the table below because 0 is allowed for the port, while the table
    // refuses it.
    if (s.Port < 0 || s.Port > 65535) return Json::ParseResult<NetworkSettings>::Fail("Port must be 0 to 65535");
    const std::pair<const char*, double> positives[] = {
        {"TickRate", s.TickRate},
        {"MaxTicksPerFrame", s.MaxTicksPerFrame},
        {"MaxConnections", s.MaxConnections},
        {"ConnectTimeoutDuration", s.ConnectTimeoutDuration},
        {"PeerTimeoutSeconds", s.PeerTimeoutSeconds},
        {"MaxPacketBytes", s.MaxPacketBytes},
        {"MaxWaitingDataBytes", s.MaxWaitingDataBytes},
        {"MaxRpcBytes", s.MaxRpcBytes},
        {"MaxReliablePayloadBytes", s.MaxReliablePayloadBytes},
        {"MaxInputBytes", s.MaxInputBytes},
        {"MaxPeerCallsPerSecond", s.MaxPeerCallsPerSecond},
        {"MaxPeerBytesPerSecond", s.MaxPeerBytesPerSecond},
        {"MaxPeerBacklogBytes", s.MaxPeerBacklogBytes},
        {"RefusalLogIntervalSeconds", s.RefusalLogIntervalSeconds},
        {"HandshakeTimeoutSeconds", s.HandshakeTimeoutSeconds},
        {"MaxJoinTicketBytes", s.MaxJoinTicketBytes},
        {"MaxAreasOfInterestPerPlayer", s.MaxAreasOfInterestPerPlayer},
        {"MaxSmoothingSeconds", s.MaxSmoothingSeconds},
    };
    for (const auto& [name, value] : positives) {
        // Written as !(value > 0) rather than value <= 0 so that a NaN is refused too: every
        // comparison with NaN is false. The first bad entry in table order is the one named.
        if (!(value > 0)) return Json::ParseResult<NetworkSettings>::Fail(std::string(name) + " must be positive");
    }
    return settings;
}

}  // namespace Platform::Net
