#include "game/multiplayer/Spawning/TowerSpawnPositionManager.h"

#include <set>

#include "base/collections/ArgumentException.h"

namespace Game::Multiplayer {

namespace {

Base::Math::Random& RandomOr(const std::shared_ptr<Base::Math::Random>& random) {
    if (!random) throw Base::Collections::ArgumentException("Value cannot be null.", "random");
    return *random;
}

}  // namespace

const TowerSpawnPositions& TowerSpawnPositionManager::Checked(
    const std::shared_ptr<const TowerSpawnPositions>& positions) {
    if (!positions) throw Base::Collections::ArgumentException("Value cannot be null.", "positions");
    return *positions;
}

TowerSpawnPositionManager::TowerSpawnPositionManager(std::shared_ptr<const TowerSpawnPositions> positions,
                                                     std::shared_ptr<Base::Math::Random> random)
    : _positions(std::move(positions)),
      _random(std::move(random)),
      _order(static_cast<int>(Checked(_positions).SpawnPoints.size()), RandomOr(_random)) {}

bool TowerSpawnPositionManager::IsHeld(int slot) const {
    for (const auto& [player, held] : _slots) {
        if (held == slot) return true;
    }
    return false;
}

int TowerSpawnPositionManager::HeldSlotCount() const {
    std::set<int> held;
    for (const auto& [player, slot] : _slots) held.insert(slot);
    return static_cast<int>(held.size());
}

TowerSpawnSlot TowerSpawnPositionManager::RegisterPlayer(Platform::Net::PlayerRef player) {
    const auto& points = _positions->SpawnPoints;
    auto held = _slots.find(player);
    int slot = 0;
    if (held != _slots.end()) {
        slot = held->second;
    } else {
        const int count = static_cast<int>(points.size());
        slot = _order.GetNext();
        // Every slot comes once per cycle, so a free one is met within one cycle.
        if (HeldSlotCount() < count) {
            for (int tries = 1; IsHeld(slot) && tries < count; ++tries) slot = _order.GetNext();
        }
        _slots[player] = slot;
    }
    const TowerSpawnPositions::SpawnPoint& point = points[static_cast<std::size_t>(slot)];
    return {point.Position, point.RotationY};
}

void TowerSpawnPositionManager::ReleasePlayer(Platform::Net::PlayerRef player) { _slots.erase(player); }

std::optional<int> TowerSpawnPositionManager::SlotOf(Platform::Net::PlayerRef player) const {
    auto held = _slots.find(player);
    if (held == _slots.end()) return std::nullopt;
    return held->second;
}

}  // namespace Game::Multiplayer
