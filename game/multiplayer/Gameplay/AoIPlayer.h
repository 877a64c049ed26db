#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Net/NetworkObject.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// A player character's area of interest: every server tick its input authority's player
// gets one sphere round the character of radius aoiRadius. The owner may ask for another
// radius; the server takes only a finite, non-negative one, cut to MaxAoiRadius. It needs
// no services: it resolves and subscribes to nothing.
class AoIPlayer final : public CompositeSubscriberNetworkComponent {
public:
    static constexpr const char* SyncedObjectCountProperty = "SyncedObjectCount";
    static constexpr const char* AoiRadiusProperty = "aoiRadius";
    static constexpr const char* UpdateAoiRadiusCall = "RPC_UpdateAoiRadius";

    // Content: the radius to apply, in world units.
    float Extents = 48.0f;
    // Content: the largest radius the server applies. A radius r has every server tick
    // visit (2·ceil(r / 10) + 1)² grid cells for this character: 100 keeps that at 441,
    // under four times the default's 121, and still holds twice the default distance.
    float MaxAoiRadius = 100.0f;

    // What the character's object type declares, in this order.
    static std::vector<Platform::Net::NetworkPropertyInfo> NetworkProperties();
    static std::vector<Platform::Net::NetworkRpcInfo> NetworkCalls();

    // On the peer with input authority over the character, asks the server for the radius;
    // elsewhere does nothing.
    void SetAoiRadius(float newRadius);
    // An edit of Extents while the game runs (an editing tool) asks for the new value.
    void OnExtentsEdited() { SetAoiRadius(Extents); }
    // The radius in use; 0 before the character spawned.
    float GetAoiRadius() const;
    int SyncedObjectCount() const;

    void Spawned() override;
    void FixedUpdateNetwork() override;
    void OnRpc(const Platform::Net::NetworkRpcInfo& call, const Platform::Net::RpcInfo& info,
               std::span<const std::uint8_t> args) override;

    // The radius the server applies for a requested one: none for a radius that is not
    // finite or is negative, else the radius cut to maxRadius.
    static std::optional<float> Sanitize(float requested, float maxRadius);

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
};

}  // namespace Game::Multiplayer
