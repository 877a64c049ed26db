#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Physics/Collider.h"
#include "game/hud/api/WorldFollow/Followable3DEntityBy2D.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"
#include "game/ui/api/IFollowable3DEntityBy2D.h"

namespace Game::Multiplayer {

// The world point screen elements follow on a networked object the server moves: the
// position the server last replicated, plus the anchor's offset on the collider's box,
// rather than the client's smoothed copy of the transform. It needs no services.
class NetworkFollowable3DEntityBy2D final : public CompositeSubscriberNetworkComponent,
                                            public Game::UI::IFollowable3DEntityBy2D {
public:
    static constexpr const char* ServerPositionProperty = "ServerPosition";

    // Content; none: no offset.
    Platform::Engine::ObjectHandle<Platform::Physics::Collider> followCollider;
    Game::Hud::ColliderAnchor colliderAnchor = Game::Hud::ColliderAnchor::Top;

    static std::vector<Platform::Net::NetworkPropertyInfo> NetworkProperties();

    bool IsSpawned() const { return _spawned; }
    // ServerPosition and the anchor's offset while spawned; the origin otherwise.
    Platform::Engine::Vector3 GetPosition() const override;
    // The server's position of the object; the origin before it spawned.
    Platform::Engine::Vector3 ServerPosition() const;
    // The offset of the anchor from the object's position, which stands for the bottom
    // centre of a box of half sizes `extents`; in world axes.
    static Platform::Engine::Vector3 AnchorOffset(Game::Hud::ColliderAnchor anchor, Platform::Engine::Vector3 extents);

    void Spawned() override { _spawned = true; }
    void Despawned() override { _spawned = false; }
    void FixedUpdateNetwork() override;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    bool _spawned = false;
};

// Kept on some networked templates; it has no state and no behaviour.
class NetworkEntityPositionDebugger final : public CompositeSubscriberNetworkComponent {
protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
};

}  // namespace Game::Multiplayer
