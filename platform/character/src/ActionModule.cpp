/*
 * Lets a module reach its item action, item and network character through the group that owns it,
 * and lets the group find its modules by position or ID. The module's accessors go through the
 * group pointer set in Adopt without checking it, so a module must be adopted before they are
 * called.
 */
#include "Platform/Character/ActionModule.h"

#include "Platform/Character/CharacterItemAction.h"

namespace Platform::Character {

CharacterItemAction& ActionModule::GetCharacterItemAction() const { return _group->GetCharacterItemAction(); }

CharacterItem& ActionModule::GetCharacterItem() const { return GetCharacterItemAction().GetCharacterItem(); }

int ActionModule::GetModuleGroupID() const { return _group->ID; }

INetworkCharacter* ActionModule::GetNetworkCharacter() const { return GetCharacterItemAction().GetNetworkCharacter(); }

ActionModule* ActionModuleGroupBase::GetBaseModule(int index) const {
    if (index < 0 || index >= ModuleCount()) return nullptr;
    return _modules[static_cast<std::size_t>(index)].get();
}

ActionModule* ActionModuleGroupBase::GetBaseModuleByID(int id) const {
    for (const auto& module : _modules) {
        // If two modules share an ID, the one adopted first is found.
        if (module->ID == id) return module.get();
    }
    return nullptr;
}

std::int32_t ActionModuleGroupBase::EnabledMask() const {
    std::int32_t mask = 0;
    for (const auto& module : _modules) {
        if (module->IsEnabled()) mask |= ActionModule::MaskBit(module->ID);
    }
    return mask;
}

ActionModule& ActionModuleGroupBase::Adopt(std::unique_ptr<ActionModule> module) {
    module->_group = this;
    // A negative ID asks for the module's position, counted before it is added: the third module
    // adopted gets 2.
    if (module->ID < 0) module->ID = ModuleCount();
    _modules.push_back(std::move(module));
    ActionModule& adopted = *_modules.back();
    // Comes last so that Initialize can already use the group and the final ID.
    adopted.Initialize();
    return adopted;
}

}  // namespace Platform::Character
