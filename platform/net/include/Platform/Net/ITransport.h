#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Net {

// A transport's handle of one connection; 0 is none. Never reused by one transport.
using PeerId = std::uint32_t;

enum class Channel : std::uint8_t {
    Reliable = 0,    // ordered, retransmitted until acknowledged
    Unreliable = 1,  // may be lost or arrive out of order
};

enum class TransportEventType { Connected, Disconnected, Received };

struct TransportEvent {
    TransportEventType Type = TransportEventType::Received;
    PeerId Peer = 0;
    // For Connected: the value the dialling side sent; for Disconnected: the value the
    // other side closed with.
    std::uint32_t Data = 0;
    // A Disconnected event with no word from the other side (it went silent).
    bool TimedOut = false;
    Channel OnChannel = Channel::Reliable;
    std::vector<std::uint8_t> Payload;
};

// One endpoint of datagram-like connections: the server listens, a client dials one.
// Everything runs on the caller's thread when it calls Service; nothing happens between.
class ITransport {
public:
    virtual ~ITransport() = default;

    // Starts accepting connections on the port (0: any free one). False when it cannot.
    virtual bool Listen(std::uint16_t port) = 0;
    // Dials a listening endpoint; the Connected (or a Disconnected) event follows.
    // 0 when the dial could not even begin.
    virtual PeerId Connect(const std::string& address, std::uint16_t port, std::uint32_t data) = 0;
    // The port listened on, once listening.
    virtual std::uint16_t LocalPort() const = 0;
    // Queues bytes for the peer; false for an unknown peer or a refused size.
    virtual bool Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) = 0;
    // Closes after what is queued for the peer has gone; the other side hears `data`.
    // The closing side hears no event of its own.
    virtual void Disconnect(PeerId peer, std::uint32_t data) = 0;
    // Bytes queued for the peer that it has not yet taken.
    virtual std::size_t BacklogBytes(PeerId peer) const = 0;
    // Sends what is queued and collects what arrived, appended to `events`.
    virtual void Service(std::vector<TransportEvent>& events) = 0;
    // Stops at once without a word to any peer, as a crashed process would.
    virtual void Close() = 0;
    // The round-trip time to the peer in seconds as the transport last measured it; 0 when
    // it has none (an unknown peer, nothing measured yet).
    virtual double RoundTripSeconds(PeerId) const { return 0; }
    // The share (0 to 1) of datagrams to the peer that were lost, as the transport reckons it.
    virtual double PacketLoss(PeerId) const { return 0; }
};

}  // namespace Platform::Net
