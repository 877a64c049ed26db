/*
 * Carries peers and messages over one ENet host, which Listen or Connect creates and Close
 * destroys. Callers hold PeerIds while ENet deals in peer pointers, and two maps translate between
 * them. Incoming traffic becomes TransportEvents in Service, which has to be called regularly
 * because ENet's handshakes, resends and time-outs progress there too. Disconnect drops the id at
 * once and notes the pointer as closing, so that Service can swallow the ENet event that follows.
 */
#include "Platform/Net/EnetTransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <string>

#include "Platform/Log/Debug.h"

namespace Platform::Net {

namespace {
// Send uses the Channel value itself as the ENet channel number, and Service reads 0 back as
// Reliable and other numbers as Unreliable, so the enum's values have to keep matching.
constexpr std::size_t ChannelCount = 2;
}

// Peers and Ids mirror each other and change together through Add and Remove. ENet reuses its peer
// slots for later connections, so a pointer does not identify a connection for good; ids count up
// from 1, leaving 0 to mean failure.
struct EnetTransport::Host {
    ENetHost* Handle = nullptr;
    std::map<PeerId, ENetPeer*> Peers;
    std::map<ENetPeer*, PeerId> Ids;
    // Peers closed from this side: their closing event is ours, not news.
    std::map<ENetPeer*, std::uint32_t> Closing;
    PeerId NextPeer = 1;

    PeerId Add(ENetPeer* peer) {
        PeerId id = NextPeer++;
        Peers[id] = peer;
        Ids[peer] = id;
        return id;
    }
    void Remove(ENetPeer* peer) {
        auto found = Ids.find(peer);
        if (found == Ids.end()) return;
        Peers.erase(found->second);
        Ids.erase(found);
    }
};

EnetTransport::EnetTransport(NetworkSettings settings)
    : _settings(std::move(settings)), _host(std::make_unique<Host>()) {
    _initialized = enet_initialize() == 0;
    if (!_initialized) Platform::Log::Debug::LogError("ENet could not be initialised");
}

EnetTransport::~EnetTransport() {
    Close();
    if (_initialized) enet_deinitialize();
}

void EnetTransport::ApplyLimits() {
    // Needs a live host, so it runs right after each successful enet_host_create.
    _host->Handle->maximumPacketSize = static_cast<std::size_t>(_settings.MaxPacketBytes);
    _host->Handle->maximumWaitingData = static_cast<std::size_t>(_settings.MaxWaitingDataBytes);
}

bool EnetTransport::Listen(std::uint16_t port) {
    if (!_initialized || _host->Handle != nullptr) return false;
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, _settings.Address.c_str()) != 0) {
        Platform::Log::Debug::LogError("Not an address to listen on: " + _settings.Address);
        return false;
    }
    address.port = port;
    _host->Handle = enet_host_create(&address, static_cast<std::size_t>(_settings.MaxConnections), ChannelCount, 0, 0);
    if (_host->Handle == nullptr) {
        Platform::Log::Debug::LogError("Could not listen on " + _settings.Address + ":" + std::to_string(port));
        return false;
    }
    ApplyLimits();
    return true;
}

PeerId EnetTransport::Connect(const std::string& address, std::uint16_t port, std::uint32_t data) {
    if (!_initialized || _host->Handle != nullptr) return 0;
    ENetAddress target{};
    const std::string& host = address.empty() ? _settings.Address : address;
    // Unlike the IP-only call in Listen, this one also resolves host names, and a DNS lookup can
    // block the caller.
    if (enet_address_set_host(&target, host.c_str()) != 0) {
        Platform::Log::Debug::LogError("Not an address to connect to: " + host);
        return 0;
    }
    target.port = port;
    // No address makes a host that accepts no incoming connections; it has one peer slot, for the
    // server.
    _host->Handle = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
    if (_host->Handle == nullptr) return 0;
    ApplyLimits();
    ENetPeer* peer = enet_host_connect(_host->Handle, &target, ChannelCount, data);
    if (peer == nullptr) return 0;
    auto timeoutMs = static_cast<enet_uint32>(_settings.PeerTimeoutSeconds * 1000.0);
    // With minimum and maximum equal, ENet gives up on a reliable command once it has gone
    // unacknowledged that long, whatever the retry limit (0 keeps ENet's default). A setting of 5
    // seconds gives 5000 ms.
    enet_peer_timeout(peer, 0, timeoutMs, timeoutMs);
    // The id is valid before the handshake ends; Send refuses it until ENet reports the peer
    // connected.
    return _host->Add(peer);
}

std::uint16_t EnetTransport::LocalPort() const { return _host->Handle == nullptr ? 0 : _host->Handle->address.port; }

bool EnetTransport::Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) {
    auto found = _host->Peers.find(peer);
    if (found == _host->Peers.end() || found->second->state != ENET_PEER_STATE_CONNECTED) return false;
    if (bytes.size() > static_cast<std::size_t>(_settings.MaxPacketBytes)) return false;
    enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet == nullptr) return false;
    if (enet_peer_send(found->second, static_cast<enet_uint8>(channel), packet) != 0) {
        // ENet takes ownership of the packet only when the send succeeds, so a failed one is freed
        // here.
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetTransport::Disconnect(PeerId peer, std::uint32_t data) {
    auto found = _host->Peers.find(peer);
    if (found == _host->Peers.end()) return;
    ENetPeer* handle = found->second;
    // The id goes now, so later packets from this peer are dropped and Send fails, while ENet
    // still delivers what was already queued before it disconnects.
    _host->Remove(handle);
    _host->Closing[handle] = data;
    enet_peer_disconnect_later(handle, data);
}

std::size_t EnetTransport::BacklogBytes(PeerId peer) const {
    auto found = _host->Peers.find(peer);
    if (found == _host->Peers.end()) return 0;
    ENetPeer* handle = found->second;
    // Reliable bytes sent but not acknowledged, plus the packet bytes still queued; commands
    // without a packet add nothing.
    std::size_t total = handle->reliableDataInTransit;
    for (ENetListIterator it = enet_list_begin(&handle->outgoingCommands);
         it != enet_list_end(&handle->outgoingCommands); it = enet_list_next(it)) {
        // ENet lists are intrusive: the list node is the command's first member, which is what
        // makes this cast work.
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(it);
        if (command->packet != nullptr) total += command->fragmentLength;
    }
    return total;
}

// ENet's own figures: the mean round-trip time in milliseconds of its acknowledged
// reliable commands, and its recent packet loss in units of ENET_PEER_PACKET_LOSS_SCALE.
double EnetTransport::RoundTripSeconds(PeerId peer) const {
    if (!_host) return 0;
    auto found = _host->Peers.find(peer);
    if (found == _host->Peers.end() || found->second->state != ENET_PEER_STATE_CONNECTED) return 0;
    return found->second->roundTripTime / 1000.0;
}

double EnetTransport::PacketLoss(PeerId peer) const {
    if (!_host) return 0;
    auto found = _host->Peers.find(peer);
    if (found == _host->Peers.end()) return 0;
    // The scale is 65536, so a raw loss of 16384 comes out as 0.25.
    return static_cast<double>(found->second->packetLoss) /
           static_cast<double>(static_cast<int>(ENET_PEER_PACKET_LOSS_SCALE));
}

// Inputs: what ENet received since the last call; output: our events. Called once per
// tick on the main thread; it never waits (a zero time-out).
void EnetTransport::Service(std::vector<TransportEvent>& events) {
    if (_host->Handle == nullptr) return;
    ENetEvent event{};
    while (_host->Handle != nullptr && enet_host_service(_host->Handle, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                auto known = _host->Ids.find(event.peer);
                // An outgoing connection got its id in Connect; an incoming one gets it here.
                PeerId id = known != _host->Ids.end() ? known->second : _host->Add(event.peer);
                auto timeoutMs = static_cast<enet_uint32>(_settings.PeerTimeoutSeconds * 1000.0);
                enet_peer_timeout(event.peer, 0, timeoutMs, timeoutMs);
                events.push_back({TransportEventType::Connected, id, event.data, false, Channel::Reliable, {}});
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                auto known = _host->Ids.find(event.peer);
                if (known != _host->Ids.end()) {
                    const auto* data = static_cast<const std::uint8_t*>(event.packet->data);
                    events.push_back({TransportEventType::Received, known->second, 0, false,
                                      event.channelID == 0 ? Channel::Reliable : Channel::Unreliable,
                                      std::vector<std::uint8_t>(data, data + event.packet->dataLength)});
                }
                // A received packet belongs to the receiver, so it is freed even when its peer is
                // unknown and no event was made.
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                // This entry has to go whether or not an event is wanted: ENet may give the same
                // pointer to a new connection, whose own disconnect would otherwise be swallowed.
                if (_host->Closing.erase(event.peer) > 0) break;
                auto known = _host->Ids.find(event.peer);
                if (known == _host->Ids.end()) break;
                PeerId id = known->second;
                _host->Remove(event.peer);
                // ENet reports a time-out with no data from the other side.
                events.push_back(
                    {TransportEventType::Disconnected, id, event.data, event.data == 0, Channel::Reliable, {}});
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    if (_host->Handle != nullptr) enet_host_flush(_host->Handle);
}

void EnetTransport::Close() {
    if (_host->Handle == nullptr) return;
    // Peers being closed hear their word now, before what was still queued for them;
    // the others lose the host at once, as from a crashed process, and learn of it by
    // their time-out.
    for (auto& [peer, data] : _host->Closing) {
        if (peer->state == ENET_PEER_STATE_CONNECTED || peer->state == ENET_PEER_STATE_DISCONNECT_LATER) {
            enet_peer_disconnect(peer, data);
        }
    }
    // Destroying the host sends nothing, so the disconnects above must leave before it.
    enet_host_flush(_host->Handle);
    // A reset tells the other side nothing.
    for (auto& [id, peer] : _host->Peers) enet_peer_reset(peer);
    enet_host_destroy(_host->Handle);
    _host->Handle = nullptr;
    _host->Peers.clear();
    _host->Ids.clear();
    _host->Closing.clear();
}

}  // namespace Platform::Net
