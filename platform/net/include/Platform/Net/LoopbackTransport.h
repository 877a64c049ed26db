#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Platform/Net/Fwd.h"
#include "Platform/Net/ITransport.h"

namespace Platform::Net {

// How the in-process network misbehaves. One seed gives one sequence of delays and
// losses, so a run can be repeated exactly.
struct LoopbackConditions {
    double LatencySeconds = 0.0;  // one way
    double JitterSeconds = 0.0;   // added uniformly in [0, jitter)
    double LossChance = 0.0;      // per datagram: unreliable ones vanish, reliable ones are resent
    double ReorderChance = 0.0;   // an unreliable datagram held back by up to ReorderSeconds more
    double ReorderSeconds = 0.05;
    // The wait before a lost reliable datagram goes again: a lost one shows as delay.
    double RetransmitSeconds = 0.1;
    // Silence after which a peer that vanished is reported gone.
    double PeerTimeoutSeconds = 5.0;
    std::uint32_t Seed = 1;
};

// The wire between in-process endpoints, on a clock the caller gives (the engine's
// stepped clock in tests). Endpoints find each other by port.
class LoopbackNetwork {
public:
    LoopbackNetwork(std::function<double()> now, LoopbackConditions conditions = {});
    LoopbackNetwork(const LoopbackNetwork&) = delete;
    LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

    std::unique_ptr<LoopbackTransport> CreateTransport(int maxConnections = 64);
    LoopbackConditions& Conditions() { return _conditions; }
    double Now() const { return _now(); }

private:
    friend class LoopbackTransport;
    enum class Kind { Connect, Accept, Data, Disconnect };
    struct Datagram {
        double At = 0;
        std::uint64_t Sequence = 0;
        Kind Type = Kind::Data;
        int From = 0, To = 0;
        PeerId ToPeer = 0;    // the receiver's handle (0 for a connect)
        PeerId FromPeer = 0;  // the sender's handle
        Channel OnChannel = Channel::Reliable;
        std::uint32_t Data = 0;
        std::vector<std::uint8_t> Payload;
        bool operator<(const Datagram& other) const {
            return At != other.At ? At < other.At : Sequence < other.Sequence;
        }
    };

    int Register(LoopbackTransport* transport);
    void Unregister(int endpoint);
    void Post(Datagram datagram);
    // Hands every datagram due by now to its endpoint's inbox.
    void Deliver();
    double Uniform();
    bool IsClosed(int endpoint) const { return _closedAt.contains(endpoint); }
    // The datagrams posted from one endpoint to another: their mean one-way delay and how
    // many sends (a reliable one's resends included) there were and were lost.
    struct Direction {
        double DelaySum = 0;
        std::uint64_t Delayed = 0;
        std::uint64_t Sends = 0;
        std::uint64_t Lost = 0;
    };
    double MeanDelay(int from, int to) const;
    std::map<std::pair<int, int>, Direction> _directions;

    std::function<double()> _now;
    LoopbackConditions _conditions;
    std::mt19937 _random;
    std::multiset<Datagram> _inFlight;
    std::map<int, LoopbackTransport*> _endpoints;
    std::map<int, double> _closedAt;
    // Reliable datagrams of one direction never overtake each other.
    std::map<std::pair<int, int>, double> _lastReliableAt;
    std::uint64_t _sequence = 0;
    int _nextEndpoint = 1;
    std::uint16_t _nextPort = 40000;
};

// One endpoint of a LoopbackNetwork; outlived by its network.
class LoopbackTransport final : public ITransport {
public:
    LoopbackTransport(LoopbackNetwork& network, int maxConnections);
    ~LoopbackTransport() override;

    bool Listen(std::uint16_t port) override;
    PeerId Connect(const std::string& address, std::uint16_t port, std::uint32_t data) override;
    std::uint16_t LocalPort() const override { return _port; }
    bool Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) override;
    void Disconnect(PeerId peer, std::uint32_t data) override;
    std::size_t BacklogBytes(PeerId peer) const override;
    void Service(std::vector<TransportEvent>& events) override;
    void Close() override;
    // What the network did to this peer's datagrams: the mean delay each way (before resends),
    // and the share of sends to the peer it lost.
    double RoundTripSeconds(PeerId peer) const override;
    double PacketLoss(PeerId peer) const override;

private:
    friend class LoopbackNetwork;
    struct Peer {
        int RemoteEndpoint = 0;
        PeerId RemotePeer = 0;
        bool Connected = false;
        // When this side dialled; an unanswered dial gives up after the peer time-out.
        double DialedAt = 0;
        // Bytes sent to the peer that its endpoint has not taken yet.
        std::size_t Backlog = 0;
    };
    void Receive(LoopbackNetwork::Datagram datagram);
    void Taken(PeerId toPeer, std::size_t bytes);

    LoopbackNetwork& _network;
    int _endpoint = 0;
    int _maxConnections;
    std::uint16_t _port = 0;
    bool _closed = false;
    PeerId _nextPeer = 1;
    std::map<PeerId, Peer> _peers;
    std::vector<LoopbackNetwork::Datagram> _inbox;
};

}  // namespace Platform::Net
