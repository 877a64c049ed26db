/*
 * Translates between scene objects and the ids that stand for them on the network. GetID tries the
 * networked object, then the object identifier, then the character's items; RetrieveSceneObject
 * reads the slot to choose between an item lookup and an identifier search that falls back to the
 * networked object. Identifier searches go through Find, which checks a cache for the whole scene
 * or for one parent before searching. Of hands out one instance per runner and drops those whose
 * runner is gone.
 */
#include "game/multiplayer/Character/NetworkSceneObjectUtils.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ObjectIdentifier.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Multiplayer {

using Platform::Character::ObjectIdentifier;
using Platform::Engine::GameObject;

namespace {

// The running engine's share of every session's caches.
struct SessionSceneObjectCaches {
    // Held by pointer so that a reference returned by Of stays valid when the vector grows or
    // shifts; it ends when its session's entry is erased.
    std::vector<std::unique_ptr<NetworkSceneObjectUtils>> Sessions;
};

Platform::Character::Inventory* InventoryOf(GameObject* object) {
    return object ? object->GetComponentInParent<Platform::Character::Inventory>(true) : nullptr;
}

void WarnUnsendable(const GameObject& object) {
    Platform::Log::Debug::LogWarning("NetworkSceneObjectUtils: " + object.GetName() +
                                     " has neither a networked object nor an object identifier and is no character "
                                     "item, so it cannot be sent over the network");
}

}  // namespace

NetworkSceneObjectUtils& NetworkSceneObjectUtils::Of(Platform::Net::NetworkRunner& runner) {
    auto& caches = Platform::Engine::Engine::Current().Extension<SessionSceneObjectCaches>();
    // Ended sessions are cleared on each call, before the lookup, so the list does not grow with
    // every session played.
    std::erase_if(caches.Sessions, [](const auto& utils) { return utils->Session().Get() == nullptr; });
    for (auto& utils : caches.Sessions) {
        if (utils->Session().Get() == &runner) return *utils;
    }
    caches.Sessions.push_back(std::make_unique<NetworkSceneObjectUtils>(runner.Handle()));
    return *caches.Sessions.back();
}

std::pair<NetworkEntitySlotId, bool> NetworkSceneObjectUtils::GetID(GameObject* sceneObject) {
    if (!sceneObject) return {NetworkEntitySlotId::Empty(), false};
    // A binding whose networked object is not there yet does not count, and the object falls
    // through to the identifier and item checks.
    if (const auto* binding = sceneObject->GetComponent<NetworkObjectComponent>(); binding && binding->Object()) {
        return {NetworkEntitySlotId::FromNetworkId(binding->Object()->Id()), true};
    }
    if (const auto* identifier = sceneObject->GetComponent<ObjectIdentifier>()) {
        return {NetworkEntitySlotId::FromObjectId(identifier->ID), true};
    }
    Platform::Character::Inventory* inventory = InventoryOf(sceneObject);
    if (!inventory) {
        WarnUnsendable(*sceneObject);
        return {NetworkEntitySlotId::Empty(), false};
    }
    auto named = [](const Platform::Character::CharacterItem& item) {
        return NetworkEntitySlotId::FromObject(item.GetItemIdentifier().ID(), item.GetSlotID());
    };
    // Active items are tried first, so if several items share one visible object, the id names the
    // one in use.
    for (int slot = 0; slot < inventory->SlotCount; ++slot) {
        const Platform::Character::CharacterItem* item = inventory->GetActiveCharacterItem(slot);
        if (item && item->VisibleObject.Get() == sceneObject) return {named(*item), true};
    }
    // Reaches items that are carried but not active in a slot.
    for (const Platform::Character::CharacterItem* item : inventory->GetAllCharacterItems()) {
        if (item->VisibleObject.Get() == sceneObject) return {named(*item), true};
    }
    WarnUnsendable(*sceneObject);
    return {NetworkEntitySlotId::Empty(), false};
}

GameObject* NetworkSceneObjectUtils::RetrieveSceneObject(GameObject* parent, const NetworkEntitySlotId& id) {
    // Slot -1 marks an id that names no character item: ObjectId 7 with slot -1 looks for the
    // object identifier 7, while ObjectId 7 with slot 0 looks for item 7 in slot 0.
    if (id.SlotId == -1) {
        ObjectIdentifier* found = nullptr;
        // An ObjectId of 0 names no identifier: it would capture every reference to a
        // networked object whose identifier was left unset.
        if (id.ObjectId != 0) {
            if (parent) {
                // Cleared before the lookup, so a new parent that receives a vanished parent's
                // instance id does not inherit its cached identifiers.
                ForgetGoneParents();
                // Creates the entry on first use, even if the search below then finds nothing; it
                // lasts until a later call sees that the parent is gone.
                ParentEntry& entry = _parentIds[parent->GetInstanceID()];
                if (!entry.Parent) entry.Parent = Platform::Engine::ObjectHandle<GameObject>(parent);
                found = Find(entry.Ids, parent, id.ObjectId);
            } else {
                found = Find(_sceneIds, nullptr, id.ObjectId);
            }
        }
        if (found) return &found->GetGameObject();
        Platform::Net::NetworkRunner* runner = _session.Get();
        // A NetworkObjectId of 0 or an ended session skips the lookup and yields no object.
        Platform::Net::NetworkObject* object =
            runner && id.NetworkObjectId != 0 ? runner->FindObject(id.NetworkObjectId) : nullptr;
        NetworkObjectComponent* binding = object ? NetworkObjectComponent::Of(*object) : nullptr;
        return binding ? &binding->GetGameObject() : nullptr;
    }
    if (!parent) return nullptr;
    // The id is resolved to an item identifier through the registry first, because the inventory
    // is asked by identifier and slot rather than by number.
    const Platform::Character::ItemIdentifier* identifier =
        Platform::Character::ItemIdentifierRegistry::Current().Get(id.ObjectId);
    Platform::Character::Inventory* inventory = InventoryOf(parent);
    if (!identifier || !inventory) return nullptr;
    Platform::Character::CharacterItem* item = inventory->GetCharacterItem(*identifier, id.SlotId);
    return item ? item->VisibleObject.Get() : nullptr;
}

// Inputs: the cache to look in, where to search on a miss; output: the identifier whose id
// it is, cached only when found.
ObjectIdentifier* NetworkSceneObjectUtils::Find(IdentifierMap& cache, GameObject* parent, std::uint32_t objectId) {
    // A cached handle is trusted only if its identifier still exists and still carries this id;
    // otherwise the entry is erased and the search runs again.
    if (auto cached = cache.find(objectId); cached != cache.end()) {
        ObjectIdentifier* identifier = cached->second.Get();
        if (identifier && identifier->ID == objectId) return identifier;
        cache.erase(cached);
    }
    // Counted past the cache check, so hits leave the number unchanged and misses raise it each
    // time.
    ++_searches;
    std::vector<ObjectIdentifier*> candidates =
        parent ? parent->GetComponentsInChildren<ObjectIdentifier>(true)
               : Platform::Engine::Engine::Current().Scenes().FindObjectsOfType<ObjectIdentifier>(true);
    // If several identifiers carry the same id, the first in search order wins and is the one
    // cached.
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [objectId](const ObjectIdentifier* c) { return c->ID == objectId; });
    if (found == candidates.end()) return nullptr;
    cache[objectId] = Platform::Engine::ObjectHandle<ObjectIdentifier>(*found);
    return *found;
}

void NetworkSceneObjectUtils::ForgetGoneParents() {
    std::erase_if(_parentIds, [](const auto& entry) { return !entry.second.Parent; });
}

std::size_t NetworkSceneObjectUtils::CachedIdentifiersUnder(const GameObject& parent) const {
    // Uses find rather than indexing, so asking about an unknown parent gives 0 without adding an
    // entry.
    const auto found = _parentIds.find(parent.GetInstanceID());
    return found == _parentIds.end() ? 0 : found->second.Ids.size();
}

}  // namespace Game::Multiplayer
