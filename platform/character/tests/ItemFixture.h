#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "CharacterFixture.h"
#include "Platform/Character/AttributeManager.h"
#include "Platform/Character/Damage.h"
#include "Platform/Character/Inventory.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Character/Testing/FakeNetworkCharacter.h"
#include "Platform/Character/Testing/FakeNetworkInfo.h"

namespace Platform::Character::Testing {

// A character at (5, 0, 5) facing +z with an inventory of two slots, telling a recording
// session what it does, and targets with 100 "Health" a test puts in front of it.
class ItemWorld : public CharacterWorld {
protected:
    ItemWorld() : _c(MakeCharacter({5, 0, 5})) {
        _inventory = _c.Object->AddComponent<Inventory>();
        _network = _c.Object->AddComponent<FakeNetworkCharacter>();
    }

    // A definition whose character item holds one action of kind T, built by `build`.
    template <class T>
    static std::shared_ptr<ItemDefinition> ItemWith(std::string id, std::function<void(T&)> build, int slot = 0) {
        auto definition = std::make_shared<ItemDefinition>();
        definition->Id = id;
        definition->Name = std::move(id);
        definition->SlotId = slot;
        definition->BuildCharacterItem = [build = std::move(build)](CharacterItem& item) {
            build(item.AddItemAction<T>());
        };
        return definition;
    }
    static std::shared_ptr<ItemDefinition> Plain(std::string id, int slot = -1) {
        auto definition = std::make_shared<ItemDefinition>();
        definition->Id = id;
        definition->Name = std::move(id);
        definition->SlotId = slot;
        return definition;
    }

    // Picks the item up into its slot, equipped, and forgets what the session heard so far.
    template <class T = UsableAction>
    T& Equip(const std::shared_ptr<ItemDefinition>& definition, int amount = 1) {
        EXPECT_TRUE(_inventory->PickupItem(ItemIdentifier(definition), definition->SlotId, amount, true, true, false));
        _network->Calls.clear();
        CharacterItem* item = _inventory->GetCharacterItem(ItemIdentifier(definition), definition->SlotId);
        return dynamic_cast<T&>(*item->GetAllItemActions().front());
    }

    Health& AddTarget(Engine::Vector3 at, float health = 100.0f) {
        Engine::GameObject& target = _scene->CreateGameObject("Target");
        target.GetTransform().SetPosition(at);
        target.AddComponent<Physics::BoxCollider>()->SetSize({1, 2, 1});
        target.AddComponent<AttributeManager>()->AddAttribute("Health", health, 0, 100);
        auto* life = target.AddComponent<Health>();
        _physics->SyncTransforms();
        return *life;
    }
    static float HealthOf(const Health& life) {
        return life.GetComponent<AttributeManager>()->GetAttribute("Health")->GetValue();
    }

    TestCharacter _c;
    Inventory* _inventory = nullptr;
    FakeNetworkCharacter* _network = nullptr;
};

}  // namespace Platform::Character::Testing
