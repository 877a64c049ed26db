#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Fwd.h"

namespace Platform::Character {

// A kind of item a character can hold; items of one definition are one stack. Id is the
// text configuration names it by; ItemId the number the network names it by, the same on
// every peer because it comes from content: the number given there, or else a stable hash
// of Id (never the order things were made in).
struct ItemDefinition {
    std::string Id;
    std::string Name;
    // 0: the stable hash of Id.
    std::uint32_t ItemId = 0;
    // The inventory slot the item's character item is for; -1: whichever slot it is put in.
    int SlotId = -1;
    // Builds what the character item does (its actions, their module groups and modules)
    // when the inventory spawns one; none: an item that is only held.
    std::function<void(CharacterItem&)> BuildCharacterItem{};
    // What the character leaves behind when the item is removed with a drop (made at the
    // character, in its scene); none: a drop only removes.
    std::function<Engine::GameObject*(Engine::GameObject& character)> DropObject{};

    std::uint32_t GetItemId() const;
};

// 32-bit FNV-1a of the text's bytes; 0 is never given (it reads as "no item"), 1 stands
// in for it.
std::uint32_t StableItemId(std::string_view text);

// What names one kind of item on every peer: made from a definition, it takes the
// definition's id. Two identifiers of one id are the same item.
class ItemIdentifier {
public:
    explicit ItemIdentifier(std::shared_ptr<const ItemDefinition> definition);

    std::uint32_t ID() const { return _id; }
    const ItemDefinition& GetItemDefinition() const { return *_definition; }
    const std::shared_ptr<const ItemDefinition>& GetDefinitionPtr() const { return _definition; }

    friend bool operator==(const ItemIdentifier& a, const ItemIdentifier& b) { return a._id == b._id; }

private:
    std::shared_ptr<const ItemDefinition> _definition;
    std::uint32_t _id = 0;
};

// Turns an id that came over the network back into the item: every definition that a
// character may hold is registered here (content does it as it loads, and the inventory
// for each definition it takes), on every peer alike. The running engine owns the one
// registry, so it lives and ends with the engine.
class ItemIdentifierRegistry {
public:
    // Throws std::logic_error when no engine runs.
    static ItemIdentifierRegistry& Current();

    // The identifier of the definition, registered on first sight. Null (logged) for no
    // definition, or when another definition holds the same id: the id names the first.
    const ItemIdentifier* Register(std::shared_ptr<const ItemDefinition> definition);
    // Null for an id no one registered.
    const ItemIdentifier* Get(std::uint32_t id) const;
    std::size_t Count() const { return _identifiers.size(); }

private:
    std::map<std::uint32_t, ItemIdentifier> _identifiers;
};

}  // namespace Platform::Character
