#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Json/Members.h"
#include "Platform/Json/ParseResult.h"

namespace Platform::Net {

// Every limit and timer of the multiplayer layer, read from
// content/config/NetworkSettings.json; a missing member keeps the default here.
struct NetworkSettings {
    // Address a server binds and a client dials when none is given: loopback, so a
    // session is never reachable from another machine unless configured to be.
    std::string Address = "127.0.0.1";
    // 0 lets the system pick any free port.
    int Port = 0;
    // Simulation ticks per second.
    int TickRate = 60;
    // A frame that falls far behind runs at most this many ticks, so a stall never
    // snowballs into a longer one.
    int MaxTicksPerFrame = 5;
    // Connections the transport accepts at once (players, plus room for refusals).
    int MaxConnections = 72;
    // Time a start may take before it fails with its time-out exception.
    double ConnectTimeoutDuration = 10.0;
    // Silence after which a peer counts as gone.
    double PeerTimeoutSeconds = 5.0;
    // The transport's own caps: without them one peer could make the server hold 32 MiB.
    int MaxPacketBytes = 262144;
    int MaxWaitingDataBytes = 1048576;
    // Encoded size of one remote call.
    int MaxRpcBytes = 512;
    // One reliable data payload; 200 KiB carries a whole saved structure.
    int MaxReliablePayloadBytes = 204800;
    // One tick's input of one player.
    int MaxInputBytes = 1024;
    // Per-peer budgets, refilled every second; the excess is dropped.
    int MaxPeerCallsPerSecond = 120;
    int MaxPeerBytesPerSecond = 262144;
    // What the server may hold for a peer that stops reading before dropping it.
    int MaxPeerBacklogBytes = 2097152;
    // One log line per kind of refusal and peer at most this often.
    double RefusalLogIntervalSeconds = 5.0;
    // A connection that has not been admitted this long after it connected (no hello, or
    // its ticket still not redeemed) is dropped: a silent peer would hold a connection
    // for ever. As long as a client's start waits (ConnectTimeoutDuration): past that it
    // has given up.
    double HandshakeTimeoutSeconds = 10.0;
    // A join ticket is a short random text; a longer one is refused unread.
    int MaxJoinTicketBytes = 1024;
    // Spheres of interest one player holds at once: a character clears and adds its own
    // each tick, so a handful is plenty, and areas added without ever being cleared stop
    // here instead of growing every tick.
    int MaxAreasOfInterestPerPlayer = 16;
    // The longest a receiver glides a networked transform from one pose to the next: a
    // longer gap between two updates was a rest, and the object moves on at the tick pace.
    double MaxSmoothingSeconds = 0.25;
};

KORVO_JSON_MEMBERS(NetworkSettings, Platform::Json::Member("Address", &NetworkSettings::Address),
                   Platform::Json::Member("Port", &NetworkSettings::Port),
                   Platform::Json::Member("TickRate", &NetworkSettings::TickRate),
                   Platform::Json::Member("MaxTicksPerFrame", &NetworkSettings::MaxTicksPerFrame),
                   Platform::Json::Member("MaxConnections", &NetworkSettings::MaxConnections),
                   Platform::Json::Member("ConnectTimeoutDuration", &NetworkSettings::ConnectTimeoutDuration),
                   Platform::Json::Member("PeerTimeoutSeconds", &NetworkSettings::PeerTimeoutSeconds),
                   Platform::Json::Member("MaxPacketBytes", &NetworkSettings::MaxPacketBytes),
                   Platform::Json::Member("MaxWaitingDataBytes", &NetworkSettings::MaxWaitingDataBytes),
                   Platform::Json::Member("MaxRpcBytes", &NetworkSettings::MaxRpcBytes),
                   Platform::Json::Member("MaxReliablePayloadBytes", &NetworkSettings::MaxReliablePayloadBytes),
                   Platform::Json::Member("MaxInputBytes", &NetworkSettings::MaxInputBytes),
                   Platform::Json::Member("MaxPeerCallsPerSecond", &NetworkSettings::MaxPeerCallsPerSecond),
                   Platform::Json::Member("MaxPeerBytesPerSecond", &NetworkSettings::MaxPeerBytesPerSecond),
                   Platform::Json::Member("MaxPeerBacklogBytes", &NetworkSettings::MaxPeerBacklogBytes),
                   Platform::Json::Member("RefusalLogIntervalSeconds", &NetworkSettings::RefusalLogIntervalSeconds),
                   Platform::Json::Member("HandshakeTimeoutSeconds", &NetworkSettings::HandshakeTimeoutSeconds),
                   Platform::Json::Member("MaxJoinTicketBytes", &NetworkSettings::MaxJoinTicketBytes),
                   Platform::Json::Member("MaxAreasOfInterestPerPlayer", &NetworkSettings::MaxAreasOfInterestPerPlayer),
                   Platform::Json::Member("MaxSmoothingSeconds", &NetworkSettings::MaxSmoothingSeconds))

// Reads the settings asset; a malformed text or a limit that is not positive is an error.
Json::ParseResult<NetworkSettings> ReadNetworkSettings(std::string_view text);

}  // namespace Platform::Net
