/*
 * Gives item actions their way to the character, its network roles and their module groups, and
 * builds the usable action on top. An action reaches everything through _item, so it has to be
 * adopted by an item before these calls are made. UsableAction runs its modules here and passes
 * each enabled one to the network character if there is one.
 */
#include "Platform/Character/CharacterItemAction.h"

#include "Platform/Character/AttributeManager.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Character/INetworkInfo.h"
#include "Platform/Character/ItemModules.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Character {

Engine::GameObject& CharacterItemAction::GetCharacter() const { return _item->GetCharacter(); }

INetworkCharacter* CharacterItemAction::GetNetworkCharacter() const {
    return GetCharacter().GetComponent<INetworkCharacter>();
}

// A character without INetworkInfo counts as local, so single-player code takes the same path.
bool CharacterItemAction::IsOwnedHere() const {
    const auto* info = GetCharacter().GetComponent<INetworkInfo>();
    return !info || info->IsLocalPlayer();
}

// Damage is decided on the server, or here when the character has no INetworkInfo.
bool CharacterItemAction::DecidesDamage() const {
    const auto* info = GetCharacter().GetComponent<INetworkInfo>();
    return !info || info->IsServer();
}

ActionModuleGroupBase* CharacterItemAction::GetModuleGroup(int id) const {
    for (ActionModuleGroupBase* group : _groups) {
        if (group->ID == id) return group;
    }
    return nullptr;
}

Engine::GameObject* CharacterItemAction::GetSourceOwner() const { return &GetCharacter(); }

Engine::GameObject* CharacterItemAction::GetSourceGameObject() const {
    Engine::GameObject* shown = _item->VisibleObject.Get();
    return shown ? shown : &GetCharacter();
}

// The ID is the group's place in _groups, so the order of registration fixes it: UsableAction's
// effects get 0 and its attribute modifiers 1. The group is held by plain pointer and must live as
// long as the action.
void CharacterItemAction::RegisterModuleGroup(ActionModuleGroupBase& group, std::string name) {
    group._action = this;
    group.ID = static_cast<int>(_groups.size());
    group.Name = std::move(name);
    _groups.push_back(&group);
}

UsableAction::UsableAction() {
    RegisterModuleGroup(EffectsModuleGroup, "Effects");
    RegisterModuleGroup(AttributeModifierModuleGroup, "AttributeModifiers");
}

bool UsableAction::CanUseItem() const {
    if (!GetCharacterItem().IsEquipped()) return false;
    // A character without a damage target cannot be dead, so it may use the item.
    const auto* life = GetCharacter().GetComponent<IDamageTarget>();
    return !life || life->IsAlive();
}

bool UsableAction::UseItem() {
    if (!CanUseItem()) return false;
    DoUseItem();
    return true;
}

void UsableAction::InvokeEffects() {
    for (int i = 0; i < EffectsModuleGroup.ModuleCount(); ++i) {
        GenericItemEffectModule& module = *EffectsModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.InvokeEffects();
        if (INetworkCharacter* network = GetNetworkCharacter()) network->InvokeGenericEffectModule(module);
    }
}

void UsableAction::SetAttributeModifiersOn(bool on) {
    // Repeated calls with the same state stop here, otherwise AttributeChange would be added again
    // each time.
    if (_modifiersOn == on) return;
    _modifiersOn = on;
    auto* attributes = GetCharacter().GetComponent<AttributeManager>();
    for (int i = 0; i < AttributeModifierModuleGroup.ModuleCount(); ++i) {
        AttributeModifierToggleModule& module = *AttributeModifierModuleGroup.GetModule(i);
        if (!module.IsEnabled()) continue;
        module.ToggleGameObjects(on);
        Attribute* attribute = attributes ? attributes->GetAttribute(module.AttributeName) : nullptr;
        // The change is added on the switch to on; a change of -5 asks for 15 when the value is
        // 20.
        if (on && attribute && module.AttributeChange != 0.0f)
            attribute->SetValue(attribute->GetValue() + module.AttributeChange);
        if (INetworkCharacter* network = GetNetworkCharacter())
            network->InvokeUseAttributeModifierToggleModule(module, on);
    }
}

}  // namespace Platform::Character
