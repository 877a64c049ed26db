#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/collections/CircularRandomList.h"
#include "base/math/Random.h"
#include "game/multiplayer/api/ITowerSpawnPositionManager.h"
#include "game/multiplayer/api/TowerSpawnPositions.h"

namespace Game::Multiplayer {

// The tower slots of one session. Slots come in an endless shuffled order, each once per
// cycle. A joining player takes the next slot of that order that nobody holds; only when
// every slot is held do players share, in the order's turn, so a slot freed by a leave is
// never shared while it stands empty.
// inputs: the slots asset, the random source the order is shuffled with;
// state:  the order, the slot each player holds;
// output: a slot per player.
class TowerSpawnPositionManager final : public ITowerSpawnPositionManager {
public:
    // Throws ArgumentException "Value cannot be null." for "positions" without an asset,
    // and "Count must be greater than zero." for "count" with an asset without slots.
    TowerSpawnPositionManager(std::shared_ptr<const TowerSpawnPositions> positions,
                              std::shared_ptr<Base::Math::Random> random);

    TowerSpawnSlot RegisterPlayer(Platform::Net::PlayerRef player) override;
    void ReleasePlayer(Platform::Net::PlayerRef player) override;

    // The index of the slot the player holds; none without one.
    std::optional<int> SlotOf(Platform::Net::PlayerRef player) const;

private:
    static const TowerSpawnPositions& Checked(const std::shared_ptr<const TowerSpawnPositions>& positions);
    bool IsHeld(int slot) const;
    int HeldSlotCount() const;

    std::shared_ptr<const TowerSpawnPositions> _positions;
    std::shared_ptr<Base::Math::Random> _random;
    Base::Collections::CircularRandomList _order;
    std::map<Platform::Net::PlayerRef, int> _slots;
};

}  // namespace Game::Multiplayer
