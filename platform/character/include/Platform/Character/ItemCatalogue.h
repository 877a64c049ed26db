#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Character/Fwd.h"

namespace Platform::Character {

// The items of content: each definition with its ids and what its character item does,
// read from a JSON text of the form
//   {"Items": [{"Id": "sword", "Name": "Sword", "ItemId": 101, "SlotId": 0,
//               "Actions": [{"Type": "Melee", "Name": "Slash", "DamageAmount": 20,
//                            "ImpactForce": 2, "Reach": 1.6, "Radius": 0.6}]}]}
// "ItemId" (default: the stable hash of "Id") and "SlotId" (default -1) may be left out.
// An action of "Type" "Melee" swings with one attack module (its "Reach", "Radius"), one
// attack effect and one impact module; "Usable" has the generic effects only.
class ItemCatalogue {
public:
    struct ParseResult;

    // Malformed text, a member of the wrong type, an item without "Id", an id or item id
    // given twice, or an unknown action type fail with a message naming the item.
    static ParseResult Parse(std::string_view json);

    const std::vector<std::shared_ptr<const ItemDefinition>>& Items() const { return _items; }
    // Null for an id not in the catalogue.
    std::shared_ptr<const ItemDefinition> Find(std::string_view id) const;
    // Makes every item nameable by its id on this peer (the running engine's registry).
    void RegisterAll(ItemIdentifierRegistry& registry) const;

private:
    std::vector<std::shared_ptr<const ItemDefinition>> _items;
};

struct ItemCatalogue::ParseResult {
    std::shared_ptr<ItemCatalogue> Catalogue;
    std::string Error;
    bool Succeeded() const { return Catalogue != nullptr; }
};

}  // namespace Platform::Character
