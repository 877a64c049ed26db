/*
 * Files entities under their ids and raises the change event only when a set really gains or loses
 * a member, so repeated calls stay silent. Blank ids are ignored.
 */
#include "game/world/World/WorldEntityRegistry.h"

#include <utility>

#include "base/utils/StringUtils.h"

namespace Game::World {

Platform::Bus::Subscription WorldEntityRegistry::OnChanged(std::function<void()> listener) {
    return _onChanged.Add(std::move(listener));
}

void WorldEntityRegistry::Register(IWorldEntity& entity) {
    const std::string id = entity.Id();
    if (IsBlank(id)) return;
    if (_questEntities[id].insert(&entity).second) _onChanged.Raise();
}

// Reads the id afresh, so an entity must keep the id it registered with or its pointer stays in
// the old set.
void WorldEntityRegistry::Unregister(IWorldEntity& entity) {
    const std::string id = entity.Id();
    if (IsBlank(id)) return;
    auto found = _questEntities.find(id);
    if (found != _questEntities.end() && found->second.erase(&entity) > 0) _onChanged.Raise();
}

bool WorldEntityRegistry::TryGetEntities(const std::string& id, const EntitySet*& entities) const {
    entities = nullptr;
    if (IsBlank(id)) return false;
    auto found = _questEntities.find(id);
    if (found == _questEntities.end()) return false;
    // Stays valid as other ids are added, since an unordered_map does not move its elements when
    // it rehashes.
    entities = &found->second;
    return true;
}

bool WorldEntityRegistry::IsBlank(const std::string& id) { return Base::Utils::StringUtils::IsNullOrWhiteSpace(id); }

}  // namespace Game::World
