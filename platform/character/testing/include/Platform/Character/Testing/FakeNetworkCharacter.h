/*
 * Turns the calls a character's parts make on their session into lines of text that a test can
 * compare as a whole. An override formats its arguments with the private helpers and appends one
 * line to a shared list, so the order of the lines is the order of the calls. Nothing is forwarded
 * or simulated: no item is equipped, no module runs and no transform moves, so a test that needs
 * such an effect has to cause it itself. Streams, impact contexts, rigidbodies, vectors and
 * rotations leave no trace in the text.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/ActionModule.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/CharacterItemAction.h"
#include "Platform/Character/INetworkCharacter.h"
#include "Platform/Engine/Component.h"

namespace Platform::Character::Testing {

// Writes down each operation a character's parts tell their session, one line each:
// its name and its arguments, items by their ids and item actions as
// "slot/action/group[/module]" (the slot the item is equipped in), masks as numbers.
class FakeNetworkCharacter final : public Engine::Component, public INetworkCharacter {
public:
    // Grows with each call and is never emptied here, so a test that checks one step clears it
    // first or looks at the last lines. It is public for that reason.
    std::vector<std::string> Calls;

    void LoadDefaultLoadout() override { Calls.push_back("LoadDefaultLoadout"); }
    // Item 12 put into slot 0 is written as "EquipUnequipItem 12 0 true"; taking it out again ends
    // in "false".
    void EquipUnequipItem(std::uint32_t itemIdentifierId, int slotId, bool equip) override {
        Calls.push_back(Join("EquipUnequipItem", {Num(itemIdentifierId), Num(slotId), Flag(equip)}));
    }
    void ItemIdentifierPickup(std::uint32_t itemIdentifierId, int slotId, int amount, bool immediatePickup,
                              bool forceEquip) override {
        Calls.push_back(Join("ItemIdentifierPickup", {Num(itemIdentifierId), Num(slotId), Num(amount),
                                                      Flag(immediatePickup), Flag(forceEquip)}));
    }
    // The three flags follow the amount in parameter order: drop, remove, destroy. Dropping 5 of
    // item 12 from slot 0 without the other two gives "RemoveItemIdentifierAmount 12 0 5 true
    // false false".
    void RemoveItemIdentifierAmount(std::uint32_t itemIdentifierId, int slotId, int amount, bool drop,
                                    bool removeCharacterItem, bool destroyCharacterItem) override {
        Calls.push_back(Join("RemoveItemIdentifierAmount", {Num(itemIdentifierId), Num(slotId), Num(amount), Flag(drop),
                                                            Flag(removeCharacterItem), Flag(destroyCharacterItem)}));
    }
    void RemoveAllItems() override { Calls.push_back("RemoveAllItems"); }

    // The use stream is unnamed because its contents are not written down; two calls that differ
    // only in it give equal lines. With slot 0, action 1, group 2 and mask 3 the line is
    // "InvokeShootableFireEffectModules 0/1/2 3".
    void InvokeShootableFireEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                          int invokedBitmask, ShootableUseDataStream&) override {
        Calls.push_back(
            Join("InvokeShootableFireEffectModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    void InvokeShootableDryFireEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                             int invokedBitmask, ShootableUseDataStream&) override {
        Calls.push_back(
            Join("InvokeShootableDryFireEffectModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    void InvokeShootableImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                      int invokedBitmask, ImpactCallbackContext&) override {
        Calls.push_back(Join("InvokeShootableImpactModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    // A module alone is enough here, as its action and group are reached through it when the path
    // is built.
    void StartItemReload(ActionModule& module) override { Calls.push_back(Join("StartItemReload", {Module(module)})); }
    void ReloadItem(ActionModule& module, bool fullClip) override {
        Calls.push_back(Join("ReloadItem", {Module(module), Flag(fullClip)}));
    }
    void ItemReloadComplete(ActionModule& module, bool success, bool immediateReload) override {
        Calls.push_back(Join("ItemReloadComplete", {Module(module), Flag(success), Flag(immediateReload)}));
    }
    void InvokeMeleeAttackModule(ActionModule& module, MeleeUseDataStream&) override {
        Calls.push_back(Join("InvokeMeleeAttackModule", {Module(module)}));
    }
    void InvokeMeleeAttackEffectModule(ActionModule& module, MeleeUseDataStream&) override {
        Calls.push_back(Join("InvokeMeleeAttackEffectModule", {Module(module)}));
    }
    void InvokeMeleeImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                  int invokedBitmask, ImpactCallbackContext&) override {
        Calls.push_back(Join("InvokeMeleeImpactModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    void InvokeThrowableEffectModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                      int invokedBitmask, ThrowableUseDataStream&) override {
        Calls.push_back(Join("InvokeThrowableEffectModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    void EnableThrowableObjectMeshRenderers(ActionModule& module, bool enable) override {
        Calls.push_back(Join("EnableThrowableObjectMeshRenderers", {Module(module), Flag(enable)}));
    }
    void InvokeMagicBeginEndModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                    int invokedBitmask, bool start, MagicUseDataStream&) override {
        Calls.push_back(
            Join("InvokeMagicBeginEndModules", {Group(itemAction, moduleGroup), Num(invokedBitmask), Flag(start)}));
    }
    // The state is written as its number, so expected lines depend on the order of the
    // enumerators. The cast is needed where to_string has no overload for the enum, and the stream
    // is again left out.
    void InvokeMagicCastEffectsModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                       int invokedBitmask, CastEffectState state, MagicUseDataStream&) override {
        Calls.push_back(Join("InvokeMagicCastEffectsModules",
                             {Group(itemAction, moduleGroup), Num(invokedBitmask), Num(static_cast<int>(state))}));
    }
    void InvokeMagicImpactModules(CharacterItemAction& itemAction, ActionModuleGroupBase& moduleGroup,
                                  int invokedBitmask, ImpactCallbackContext&) override {
        Calls.push_back(Join("InvokeMagicImpactModules", {Group(itemAction, moduleGroup), Num(invokedBitmask)}));
    }
    void InvokeGenericEffectModule(ActionModule& module) override {
        Calls.push_back(Join("InvokeGenericEffectModule", {Module(module)}));
    }
    void InvokeUseAttributeModifierToggleModule(ActionModule& module, bool on) override {
        Calls.push_back(Join("InvokeUseAttributeModifierToggleModule", {Module(module), Flag(on)}));
    }

    // Name only: a test can tell that a push was reported, and when, but not which body or with
    // what force.
    void PushRigidbody(Physics::Rigidbody&, Engine::Vector3, Engine::Vector3) override {
        Calls.push_back("PushRigidbody");
    }
    // The rotation, the position and their flags are dropped in these transform calls, so a line
    // shows that the session was told and not what it was told.
    void SetRotation(Engine::Quaternion, bool) override { Calls.push_back("SetRotation"); }
    void SetPosition(Engine::Vector3, bool) override { Calls.push_back("SetPosition"); }
    void ResetRotationPosition() override { Calls.push_back("ResetRotationPosition"); }
    void SetPositionAndRotation(Engine::Vector3, Engine::Quaternion, bool, bool) override {
        Calls.push_back("SetPositionAndRotation");
    }
    void ChangeModels(int modelIndex) override { Calls.push_back(Join("ChangeModels", {Num(modelIndex)})); }
    void SetActive(bool active, bool uiEvent) override {
        Calls.push_back(Join("SetActive", {Flag(active), Flag(uiEvent)}));
    }
    // The view is copied into a string of its own, because a string_view does not convert to
    // std::string implicitly and the line must outlive the caller's buffer. The event name is not
    // quoted, so a name with a space in it would read like two arguments.
    void ExecuteBoolEvent(std::string_view eventName, bool value) override {
        Calls.push_back(Join("ExecuteBoolEvent", {std::string(eventName), Flag(value)}));
    }

private:
    // Takes whatever std::to_string accepts. A bool would come out as 1 or 0, which is why flags
    // go through their own helper.
    template <class T>
    static std::string Num(T value) {
        return std::to_string(value);
    }
    static std::string Flag(bool value) { return value ? "true" : "false"; }
    // The slot is read at the moment of the call, so a line keeps the slot the item had then even
    // if the item moves later. The action must already have its character item, since that is
    // followed without a check.
    static std::string Group(const CharacterItemAction& action, const ActionModuleGroupBase& group) {
        return Num(action.GetCharacterItem().GetEquippedSlot()) + "/" + Num(action.ID) + "/" + Num(group.ID);
    }
    // Extends the group path by the module's own number: module 3 of group 2 of action 1 in slot 0
    // becomes "0/1/2/3". The action and the group come from the module, so it has to be attached
    // to both before it is passed in.
    static std::string Module(const ActionModule& module) {
        return Group(module.GetCharacterItemAction(), module.GetModuleGroup()) + "/" + Num(module.ID);
    }
    // The braced list lets a call pass as many arguments as it has, already turned into text. With
    // an empty list the result is the bare name.
    static std::string Join(const char* name, std::initializer_list<std::string> arguments) {
        std::string line = name;
        // The space goes before each argument, so a line never ends in one and can be compared
        // exactly.
        for (const std::string& argument : arguments) line += " " + argument;
        return line;
    }
};

}  // namespace Platform::Character::Testing
