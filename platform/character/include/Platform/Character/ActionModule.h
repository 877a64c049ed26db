#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Character/Fwd.h"

namespace Platform::Character {

// One piece of what an item action does (an effect, an impact, a reload), in one module
// group of the action. Its id names it within its group, the same on every peer; a
// disabled module is skipped by the action's own use, yet still found by id.
class ActionModule {
public:
    virtual ~ActionModule() = default;
    ActionModule(const ActionModule&) = delete;
    ActionModule& operator=(const ActionModule&) = delete;

    // -1 until set: the module then takes its place in its group as its id.
    int ID = -1;
    std::string Name;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    // Set once the module is in a group of an action of an item.
    ActionModuleGroupBase& GetModuleGroup() const { return *_group; }
    CharacterItemAction& GetCharacterItemAction() const;
    CharacterItem& GetCharacterItem() const;
    int GetModuleGroupID() const;
    // What the character's parts tell its session, or null when the character is alone.
    INetworkCharacter* GetNetworkCharacter() const;

    // The bit of the module in an invoked mask: bit (id mod 32), negative ids too, so the
    // module with id 33 is bit 1.
    static std::int32_t MaskBit(int id) {
        return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<std::uint32_t>(id) & 31u));
    }
    bool IsInvokedBy(std::int32_t invokedBitmask) const { return (invokedBitmask & MaskBit(ID)) != 0; }

protected:
    ActionModule() = default;
    // Called once the module is in its group.
    virtual void Initialize() {}

private:
    friend class ActionModuleGroupBase;
    ActionModuleGroupBase* _group = nullptr;
    bool _enabled = true;
};

// The modules of one kind of an item action, in their order (the order a group's modules
// run in). Its id names it within the action.
class ActionModuleGroupBase {
public:
    virtual ~ActionModuleGroupBase() = default;
    ActionModuleGroupBase(const ActionModuleGroupBase&) = delete;
    ActionModuleGroupBase& operator=(const ActionModuleGroupBase&) = delete;

    // Its place in the action, set when the action's kind registers it.
    int ID = 0;
    std::string Name;

    CharacterItemAction& GetCharacterItemAction() const { return *_action; }
    int ModuleCount() const { return static_cast<int>(_modules.size()); }
    ActionModule* GetBaseModule(int index) const;
    // The first module of the id, disabled ones too; null when there is none.
    ActionModule* GetBaseModuleByID(int id) const;
    const std::vector<std::unique_ptr<ActionModule>>& BaseModules() const { return _modules; }
    // The mask of the group's enabled modules.
    std::int32_t EnabledMask() const;

protected:
    ActionModuleGroupBase() = default;
    ActionModule& Adopt(std::unique_ptr<ActionModule> module);

private:
    friend class CharacterItemAction;
    CharacterItemAction* _action = nullptr;
    std::vector<std::unique_ptr<ActionModule>> _modules;
};

// A group of modules of kind T (a module of another kind is never in it). A module added
// without an id takes its place in the group as its id.
template <class T>
class ActionModuleGroup final : public ActionModuleGroupBase {
public:
    template <class U = T, class... A>
    U& AddModule(A&&... args) {
        auto module = std::make_unique<U>(std::forward<A>(args)...);
        U& result = *module;
        T& asKind = result;
        (void)asKind;
        Adopt(std::move(module));
        return result;
    }
    T* GetModule(int index) const { return static_cast<T*>(GetBaseModule(index)); }
    T* GetModuleByID(int id) const { return static_cast<T*>(GetBaseModuleByID(id)); }

    // Calls f on each module the mask selects, in the group's order.
    template <class F>
    void ForEachInvoked(std::int32_t invokedBitmask, F&& f) const {
        for (int i = 0; i < ModuleCount(); ++i) {
            T* module = GetModule(i);
            if (module->IsInvokedBy(invokedBitmask)) f(*module);
        }
    }
};

// A module that uses up items of a definition the character holds (ammunition): how many
// of them it still holds for its action.
class IModuleItemDefinitionConsumer {
public:
    virtual ~IModuleItemDefinitionConsumer() = default;
    virtual std::shared_ptr<const ItemDefinition> GetItemDefinition() const = 0;
    virtual int GetItemDefinitionRemainingCount() const = 0;
    virtual void SetItemDefinitionRemainingCount(int count) = 0;
};

// A module that holds a clip of its action's rounds.
class IModuleClip {
public:
    virtual ~IModuleClip() = default;
    virtual int GetClipSize() const = 0;
    virtual int GetClipRemaining() const = 0;
    virtual void SetClipRemaining(int remaining) = 0;
};

}  // namespace Platform::Character
