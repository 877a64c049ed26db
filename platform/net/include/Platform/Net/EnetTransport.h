#pragma once

#include <map>
#include <memory>

#include "Platform/Net/ITransport.h"
#include "Platform/Net/NetworkSettings.h"

namespace Platform::Net {

// UDP through ENet: a listening host for a server, a one-peer host for a client.
// ENet's packet and waiting-data caps come from the settings, never its 32 MiB defaults.
class EnetTransport final : public ITransport {
public:
    explicit EnetTransport(NetworkSettings settings);
    ~EnetTransport() override;
    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    bool Listen(std::uint16_t port) override;
    PeerId Connect(const std::string& address, std::uint16_t port, std::uint32_t data) override;
    std::uint16_t LocalPort() const override;
    bool Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) override;
    void Disconnect(PeerId peer, std::uint32_t data) override;
    std::size_t BacklogBytes(PeerId peer) const override;
    void Service(std::vector<TransportEvent>& events) override;
    void Close() override;
    double RoundTripSeconds(PeerId peer) const override;
    double PacketLoss(PeerId peer) const override;

private:
    struct Host;
    void ApplyLimits();

    NetworkSettings _settings;
    std::unique_ptr<Host> _host;
    bool _initialized = false;
};

}  // namespace Platform::Net
