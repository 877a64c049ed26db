/*
 * Simulates a network inside one process, with latency, jitter, loss and reordering drawn from a
 * seeded generator. A transport posts datagrams to the shared LoopbackNetwork, which stamps an
 * arrival time on them and holds them in flight. Any transport's Service makes the network move
 * everything due into the inboxes of its endpoints, and then turns its own inbox into events. Time
 * comes from the supplied clock, so nothing arrives unless that clock advances and Service is
 * called. Transports keep a reference to the network, which must outlive them.
 */
#include "Platform/Net/LoopbackTransport.h"

#include <algorithm>

namespace Platform::Net {

LoopbackNetwork::LoopbackNetwork(std::function<double()> now, LoopbackConditions conditions)
    : _now(std::move(now)), _conditions(conditions), _random(conditions.Seed) {}

std::unique_ptr<LoopbackTransport> LoopbackNetwork::CreateTransport(int maxConnections) {
    return std::make_unique<LoopbackTransport>(*this, maxConnections);
}

int LoopbackNetwork::Register(LoopbackTransport* transport) {
    int endpoint = _nextEndpoint++;
    _endpoints[endpoint] = transport;
    return endpoint;
}

void LoopbackNetwork::Unregister(int endpoint) {
    _endpoints.erase(endpoint);
    // Peers measure their time-out from this moment, so the first closing time is kept. Endpoint
    // numbers are not handed out twice, so an entry cannot hit a newer transport.
    if (!_closedAt.contains(endpoint)) _closedAt[endpoint] = _now();
}

double LoopbackNetwork::Uniform() {
    // Dividing by max + 1 keeps the result in [0, 1): a chance of 1 always hits and a chance of 0
    // never does. A draw of 2147483648 gives 0.5.
    return static_cast<double>(_random()) / (static_cast<double>(std::mt19937::max()) + 1.0);
}

// Inputs: a datagram stamped with its sender; state: the seeded generator and the last
// reliable arrival per direction; output: the datagram in flight with its arrival time.
// Reliable traffic (everything but unreliable data) is never lost, only delayed by one
// retransmission per loss, and never overtakes what went before it.
void LoopbackNetwork::Post(Datagram datagram) {
    const double now = _now();
    bool reliable = datagram.Type != Kind::Data || datagram.OnChannel == Channel::Reliable;
    double at = now + _conditions.LatencySeconds;
    if (_conditions.JitterSeconds > 0) at += Uniform() * _conditions.JitterSeconds;
    Direction& direction = _directions[{datagram.From, datagram.To}];
    // Taken before any retransmission or reordering delay, so MeanDelay reflects latency and
    // jitter alone.
    direction.DelaySum += at - now;
    ++direction.Delayed;
    ++direction.Sends;
    if (reliable) {
        int resends = 0;
        // The cap of 16 ends the loop even at a loss chance of 1. With latency 0.05, no jitter and
        // a retransmit time of 0.2, two losses put the arrival at 0.45 and count as 3 sends, 2
        // lost.
        while (_conditions.LossChance > 0 && Uniform() < _conditions.LossChance && resends < 16) {
            at += _conditions.RetransmitSeconds;
            ++resends;
        }
        direction.Sends += static_cast<std::uint64_t>(resends);
        direction.Lost += static_cast<std::uint64_t>(resends);
        auto& last = _lastReliableAt[{datagram.From, datagram.To}];
        // A datagram that drew a shorter delay waits for the one before it: if the last reliable
        // arrival is 0.45, a new one due at 0.30 moves to 0.45.
        at = std::max(at, last);
        last = at;
    } else {
        if (_conditions.LossChance > 0 && Uniform() < _conditions.LossChance) {
            ++direction.Lost;
            return;
        }
        if (_conditions.ReorderChance > 0 && Uniform() < _conditions.ReorderChance) {
            // The extra delay lets datagrams posted later arrive first.
            at += Uniform() * _conditions.ReorderSeconds;
        }
    }
    datagram.At = at;
    datagram.Sequence = ++_sequence;
    _inFlight.insert(std::move(datagram));
}

double LoopbackNetwork::MeanDelay(int from, int to) const {
    auto found = _directions.find({from, to});
    return found == _directions.end() || found->second.Delayed == 0
               ? 0.0
               : found->second.DelaySum / static_cast<double>(found->second.Delayed);
}

void LoopbackNetwork::Deliver() {
    const double now = _now();
    while (!_inFlight.empty() && _inFlight.begin()->At <= now) {
        // Set elements are const; extracting the node lets the datagram be moved out instead of
        // copied.
        auto node = _inFlight.extract(_inFlight.begin());
        auto target = _endpoints.find(node.value().To);
        if (target == _endpoints.end()) continue;  // a closed endpoint hears nothing
        target->second->Receive(std::move(node.value()));
    }
}

LoopbackTransport::LoopbackTransport(LoopbackNetwork& network, int maxConnections)
    : _network(network), _endpoint(network.Register(this)), _maxConnections(maxConnections) {}

LoopbackTransport::~LoopbackTransport() { Close(); }

bool LoopbackTransport::Listen(std::uint16_t port) {
    if (_closed || _port != 0) return false;
    // Port 0 asks for the next free number from the network's counter; in _port itself 0 means not
    // listening.
    if (port == 0) port = _network._nextPort++;
    for (const auto& [endpoint, transport] : _network._endpoints) {
        if (transport->_port == port) return false;
    }
    _port = port;
    return true;
}

PeerId LoopbackTransport::Connect(const std::string&, std::uint16_t port, std::uint32_t data) {
    if (_closed) return 0;
    PeerId id = _nextPeer++;
    int remote = 0;
    for (const auto& [endpoint, transport] : _network._endpoints) {
        if (transport->_port == port && transport != this) remote = endpoint;
    }
    // The remote peer id stays 0 and Connected false until the Accept arrives. DialedAt starts the
    // time-out for a dial nobody answers.
    _peers[id] = Peer{remote, 0, false, _network.Now(), 0};
    // Nobody listens there: the dial goes unanswered until the peer time-out.
    if (remote != 0)
        _network.Post({0, 0, LoopbackNetwork::Kind::Connect, _endpoint, remote, 0, id, Channel::Reliable, data, {}});
    return id;
}

bool LoopbackTransport::Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) {
    auto found = _peers.find(peer);
    if (_closed || found == _peers.end() || !found->second.Connected) return false;
    // Taken subtracts the same size when the receiver's Service handles the datagram.
    found->second.Backlog += bytes.size();
    _network.Post({0, 0, LoopbackNetwork::Kind::Data, _endpoint, found->second.RemoteEndpoint, found->second.RemotePeer,
                   peer, channel, 0, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
    return true;
}

void LoopbackTransport::Disconnect(PeerId peer, std::uint32_t data) {
    auto found = _peers.find(peer);
    if (found == _peers.end()) return;
    if (!_closed && found->second.RemotePeer != 0) {
        _network.Post({0,
                       0,
                       LoopbackNetwork::Kind::Disconnect,
                       _endpoint,
                       found->second.RemoteEndpoint,
                       found->second.RemotePeer,
                       peer,
                       Channel::Reliable,
                       data,
                       {}});
    }
    // The closing side gets no Disconnected event for its own call, and whatever still arrives for
    // this id finds no peer.
    _peers.erase(found);
}

std::size_t LoopbackTransport::BacklogBytes(PeerId peer) const {
    auto found = _peers.find(peer);
    return found == _peers.end() ? 0 : found->second.Backlog;
}

void LoopbackTransport::Receive(LoopbackNetwork::Datagram datagram) { _inbox.push_back(std::move(datagram)); }

void LoopbackTransport::Taken(PeerId toPeer, std::size_t bytes) {
    auto found = _peers.find(toPeer);
    // The clamp keeps the unsigned backlog from wrapping below zero.
    if (found != _peers.end()) found->second.Backlog -= std::min(bytes, found->second.Backlog);
}

// Inputs: the inbox the network filled and the peers' endpoints; output: events in
// arrival order. A datagram for a peer already closed here is dropped; a peer whose
// endpoint vanished is reported gone once the peer time-out has passed since.
void LoopbackTransport::Service(std::vector<TransportEvent>& events) {
    if (_closed) return;
    _network.Deliver();
    const double now = _network.Now();
    std::vector<LoopbackNetwork::Datagram> later;
    std::vector<LoopbackNetwork::Datagram> inbox;
    // Work on a separate list, so that datagrams not yet due can go back into _inbox in their old
    // order at the end.
    inbox.swap(_inbox);
    for (auto& datagram : inbox) {
        if (datagram.At > now) {
            later.push_back(std::move(datagram));
            continue;
        }
        switch (datagram.Type) {
            case LoopbackNetwork::Kind::Connect: {
                // The dialler hears nothing and reports the failure through its own unanswered
                // time-out.
                if (static_cast<int>(_peers.size()) >= _maxConnections || _port == 0)
                    break;  // unanswered, as when full
                PeerId id = _nextPeer++;
                _peers[id] = Peer{datagram.From, datagram.FromPeer, true, now, 0};
                // The new id travels as the sender's peer; the dialler stores it as RemotePeer and
                // addresses its data to it.
                _network.Post({0,
                               0,
                               LoopbackNetwork::Kind::Accept,
                               _endpoint,
                               datagram.From,
                               datagram.FromPeer,
                               id,
                               Channel::Reliable,
                               0,
                               {}});
                events.push_back({TransportEventType::Connected, id, datagram.Data, false, Channel::Reliable, {}});
                break;
            }
            case LoopbackNetwork::Kind::Accept: {
                auto found = _peers.find(datagram.ToPeer);
                // The dial was closed here before its answer came.
                if (found == _peers.end()) break;
                found->second.RemotePeer = datagram.FromPeer;
                found->second.Connected = true;
                events.push_back({TransportEventType::Connected, datagram.ToPeer, 0, false, Channel::Reliable, {}});
                break;
            }
            case LoopbackNetwork::Kind::Data: {
                auto sender = _network._endpoints.find(datagram.From);
                // The sender's backlog shrinks before the check below, so data for a peer already
                // closed here does not stay counted.
                if (sender != _network._endpoints.end())
                    sender->second->Taken(datagram.FromPeer, datagram.Payload.size());
                if (!_peers.contains(datagram.ToPeer)) break;
                events.push_back({TransportEventType::Received, datagram.ToPeer, 0, false, datagram.OnChannel,
                                  std::move(datagram.Payload)});
                break;
            }
            case LoopbackNetwork::Kind::Disconnect: {
                // Nothing erased means this side closed first, so there is no news to report.
                if (_peers.erase(datagram.ToPeer) == 0) break;
                events.push_back(
                    {TransportEventType::Disconnected, datagram.ToPeer, datagram.Data, false, Channel::Reliable, {}});
                break;
            }
        }
    }
    for (auto& datagram : later) _inbox.push_back(std::move(datagram));
    // Peers on a vanished endpoint go quiet; after the time-out they are reported gone.
    for (auto it = _peers.begin(); it != _peers.end();) {
        const double timeout = _network._conditions.PeerTimeoutSeconds;
        auto closed = _network._closedAt.find(it->second.RemoteEndpoint);
        // With a time-out of 10 seconds, an endpoint closed at 3 is reported gone from 13 on.
        bool vanished = closed != _network._closedAt.end() && now - closed->second >= timeout;
        bool unanswered = !it->second.Connected && now - it->second.DialedAt >= timeout;
        if (vanished || unanswered) {
            events.push_back({TransportEventType::Disconnected, it->first, 0, true, Channel::Reliable, {}});
            it = _peers.erase(it);
        } else {
            ++it;
        }
    }
}

double LoopbackTransport::RoundTripSeconds(PeerId peer) const {
    auto found = _peers.find(peer);
    if (found == _peers.end() || !found->second.Connected) return 0;
    // There is no measured ping: the two directions' mean delays are added, so 0.05 out and 0.07
    // back give 0.12.
    return _network.MeanDelay(_endpoint, found->second.RemoteEndpoint) +
           _network.MeanDelay(found->second.RemoteEndpoint, _endpoint);
}

double LoopbackTransport::PacketLoss(PeerId peer) const {
    auto found = _peers.find(peer);
    if (found == _peers.end()) return 0;
    // Covers the outgoing direction only; what the other side loses on its way here is not in this
    // figure.
    auto direction = _network._directions.find({_endpoint, found->second.RemoteEndpoint});
    if (direction == _network._directions.end() || direction->second.Sends == 0) return 0;
    return static_cast<double>(direction->second.Lost) / static_cast<double>(direction->second.Sends);
}

// Posts no disconnect: the other sides find the closing time that Unregister records and report a
// time-out. _closed is never reset, so a closed transport stays closed.
void LoopbackTransport::Close() {
    if (_closed) return;
    _closed = true;
    _peers.clear();
    _inbox.clear();
    _network.Unregister(_endpoint);
}

}  // namespace Platform::Net
