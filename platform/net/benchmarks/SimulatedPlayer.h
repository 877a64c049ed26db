#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/LoopbackTransport.h"
#include "platform/net/src/Messages.h"

namespace Platform::Net::Benchmarks {

// What a player's input weighs on the wire each tick.
inline constexpr std::size_t InputBytes = 172;

// A player without a runner: dials, says hello with its join ticket (none for a server that
// admits every hello), then sends its input every tick and takes what the server sends it,
// counting the remote calls.
class SimulatedPlayer {
public:
    SimulatedPlayer(LoopbackNetwork& network, std::uint16_t port, std::string ticket = {})
        : _transport(network.CreateTransport()), _ticket(std::move(ticket)) {
        _server = _transport->Connect("127.0.0.1", port, Messages::ProtocolVersion);
    }
    void Service() {
        _events.clear();
        _transport->Service(_events);
        for (auto& event : _events) {
            if (event.Type == TransportEventType::Connected) {
                ByteWriter hello;
                hello.U8(static_cast<std::uint8_t>(Messages::Type::Hello));
                hello.Text("");  // the lobby
                hello.Bytes(std::vector<std::uint8_t>(_ticket.begin(), _ticket.end()));
                _transport->Send(_server, Channel::Reliable, hello.Data());
            } else if (event.Type == TransportEventType::Received && !event.Payload.empty()) {
                const auto kind = static_cast<Messages::Type>(event.Payload[0]);
                if (kind == Messages::Type::Welcome) {
                    ByteReader reader(event.Payload);
                    reader.U8();
                    Player = PlayerRef::FromEncoded(reader.U32());
                } else if (kind == Messages::Type::Rpc) {
                    ++CallsHeard;
                }
            }
        }
    }
    void SendInput(std::uint32_t tick) { SendInput(tick, _input); }
    // An input of the game's own, such as a character's record of this tick.
    void SendInput(std::uint32_t tick, std::span<const std::uint8_t> bytes) {
        if (Player.IsNone()) return;
        ByteWriter input;
        input.U8(static_cast<std::uint8_t>(Messages::Type::Input));
        input.U32(tick);
        input.Bytes(bytes);
        _transport->Send(_server, Channel::Unreliable, input.Data());
    }

    PlayerRef Player;
    std::int64_t CallsHeard = 0;

private:
    std::unique_ptr<LoopbackTransport> _transport;
    std::string _ticket;
    PeerId _server = 0;
    std::vector<TransportEvent> _events;
    const std::vector<std::uint8_t> _input = std::vector<std::uint8_t>(InputBytes, 7);
};

}  // namespace Platform::Net::Benchmarks
