#pragma once

#include <string>
#include <vector>

#include "Platform/Character/ActionModule.h"
#include "Platform/Character/Damage.h"
#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Character {

// Something a character item does (a swing, a shot, a spell), made of module groups. Its
// id names it within its item and a group's id within the action, the same on every peer
// because both come from the item's content: a group's id is its place in the action.
//
// Who does what: a module's own operations (an effect, an impact, a reload step) are what
// another peer repeats on its copy of the character; the action's use runs them on the
// modules that are enabled and then tells the character's INetworkCharacter, when there
// is one, about each operation, so that the others repeat it.
class CharacterItemAction : public IDamageSource {
public:
    ~CharacterItemAction() override = default;
    CharacterItemAction(const CharacterItemAction&) = delete;
    CharacterItemAction& operator=(const CharacterItemAction&) = delete;

    // -1 until set: the action then takes its place in its item as its id.
    int ID = -1;
    std::string Name;

    // Set once the item holds the action.
    CharacterItem& GetCharacterItem() const { return *_item; }
    Engine::GameObject& GetCharacter() const;
    INetworkCharacter* GetNetworkCharacter() const;
    // This peer acts for the character: alone, or the character's owner.
    bool IsOwnedHere() const;
    // This peer decides what the character's hits do: alone, or the server.
    bool DecidesDamage() const;

    const std::vector<ActionModuleGroupBase*>& GetAllModuleGroups() const { return _groups; }
    // Null when the action has no group of that id.
    ActionModuleGroupBase* GetModuleGroup(int id) const;

    // Every module of the action that is also an I, group by group in order, disabled ones
    // too.
    template <class I, class F>
    void ForEachModuleOf(F&& f) const {
        for (const ActionModuleGroupBase* group : _groups) {
            for (const auto& module : group->BaseModules()) {
                if (auto* found = dynamic_cast<I*>(module.get())) f(*module, *found);
            }
        }
    }

    Engine::GameObject* GetSourceOwner() const override;
    Engine::GameObject* GetSourceGameObject() const override;

protected:
    CharacterItemAction() = default;

    // A kind registers its groups in its constructor, in a fixed order: their ids.
    void RegisterModuleGroup(ActionModuleGroupBase& group, std::string name);
    // Called once the item holds the action.
    virtual void Initialize() {}

private:
    friend class CharacterItem;
    CharacterItem* _item = nullptr;
    std::vector<ActionModuleGroupBase*> _groups;
};

// An action the character uses (the kinds of ItemActions.h): generic item effects, the
// attribute-modifier toggles, and what its modules consume (ammunition by definition, the
// clip).
class UsableAction : public CharacterItemAction {
public:
    ActionModuleGroup<GenericItemEffectModule> EffectsModuleGroup;
    ActionModuleGroup<AttributeModifierToggleModule> AttributeModifierModuleGroup;

    UsableAction();

    // One use of the item (a swing, a shot); false when it may not be used now: its item
    // is not equipped, or its character is not alive.
    bool UseItem();
    // Each enabled generic effect module invokes its effects.
    void InvokeEffects();
    // Each enabled toggle switches its objects and its attribute change on or off.
    void SetAttributeModifiersOn(bool on);
    bool AreAttributeModifiersOn() const { return _modifiersOn; }

protected:
    virtual bool CanUseItem() const;
    // The kind's use; a plain usable action invokes its generic effects.
    virtual void DoUseItem() { InvokeEffects(); }

private:
    bool _modifiersOn = false;
};

}  // namespace Platform::Character
