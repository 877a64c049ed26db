#pragma once

#include <memory>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Component.h"
#include "Platform/Physics/ITriggerReceiver.h"

namespace Platform::Character {

// Items lying in the world: a character whose body (its locomotion's MainCollider) enters
// the pickup's trigger takes them, and the pickup's object goes inactive.
class ItemPickup final : public Engine::Component, public Physics::ITriggerReceiver {
public:
    struct Entry {
        std::shared_ptr<const ItemDefinition> Definition;
        int Amount = 1;
    };
    std::vector<Entry> Items;

    // Gives the items to the character's inventory. False (logged) when the character has
    // none, or the pickup was taken already.
    bool DoPickup(Engine::GameObject& character, int slot, bool immediate, bool forceEquip);

    void OnTriggerEnter(Physics::Collider& other) override;
    void OnTriggerExit(Physics::Collider& /*other*/) override {}

private:
    bool _taken = false;
};

}  // namespace Platform::Character
