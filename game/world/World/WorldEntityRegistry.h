#pragma once

#include <string>
#include <unordered_map>

#include "base/collections/ListenerList.h"
#include "game/world/World/IWorldEntityRegistry.h"

namespace Game::World {

// The entities of each id in a set by identity; a set stays, possibly empty, after its
// last entity leaves, so a set handed out earlier stays the live one. Main thread only.
class WorldEntityRegistry final : public IWorldEntityRegistry {
public:
    [[nodiscard]] Platform::Bus::Subscription OnChanged(std::function<void()> listener) override;
    void Register(IWorldEntity& entity) override;
    void Unregister(IWorldEntity& entity) override;
    bool TryGetEntities(const std::string& id, const EntitySet*& entities) const override;

private:
    static bool IsBlank(const std::string& id);

    std::unordered_map<std::string, EntitySet> _questEntities;
    Base::Collections::ListenerList<> _onChanged;
};

}  // namespace Game::World
