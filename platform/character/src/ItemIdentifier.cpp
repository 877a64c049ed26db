/*
 * Gives item definitions a numeric id and keeps one identifier per id in a registry reached
 * through the engine. The id is the definition's own number when it has one, otherwise a hash of
 * its text Id. The registry uses that number as its key, so two definitions with the same number
 * but different text Ids cannot both be registered.
 */
#include "Platform/Character/ItemIdentifier.h"

#include <stdexcept>
#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Log/Debug.h"

namespace Platform::Character {

std::uint32_t StableItemId(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps the hash the same whether char is signed or not; a negative char would
        // otherwise flip the upper bits too.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    // Zero is how GetItemId recognises an unset number, so a hash of 0 becomes 1.
    return hash == 0 ? 1u : hash;
}

std::uint32_t ItemDefinition::GetItemId() const { return ItemId != 0 ? ItemId : StableItemId(Id); }

ItemIdentifier::ItemIdentifier(std::shared_ptr<const ItemDefinition> definition)
    : _definition(std::move(definition)), _id(_definition ? _definition->GetItemId() : 0) {
    if (!_definition) throw std::logic_error("ItemIdentifier: needs an item definition");
}

namespace {
// The engine's one registry.
struct EngineItemIdentifiers {
    ItemIdentifierRegistry registry;
};
}  // namespace

ItemIdentifierRegistry& ItemIdentifierRegistry::Current() {
    return Engine::Engine::Current().Extension<EngineItemIdentifiers>().registry;
}

const ItemIdentifier* ItemIdentifierRegistry::Register(std::shared_ptr<const ItemDefinition> definition) {
    if (!definition) {
        Log::Debug::LogError("ItemIdentifierRegistry.Register: needs an item definition");
        return nullptr;
    }
    // Read before the move below empties the pointer.
    const std::uint32_t id = definition->GetItemId();
    const auto found = _identifiers.find(id);
    if (found == _identifiers.end())
        return &_identifiers.emplace(id, ItemIdentifier(std::move(definition))).first->second;
    const ItemDefinition& known = found->second.GetItemDefinition();
    // Registering the same text Id again returns the identifier made first, and the newer
    // definition object is not kept.
    if (&known == definition.get() || known.Id == definition->Id) return &found->second;
    Log::Debug::LogError("ItemIdentifierRegistry: item " + std::to_string(id) + " of \"" + definition->Id +
                         "\" is taken by \"" + known.Id + "\"; \"" + definition->Id + "\" is not registered");
    return nullptr;
}

const ItemIdentifier* ItemIdentifierRegistry::Get(std::uint32_t id) const {
    const auto found = _identifiers.find(id);
    return found != _identifiers.end() ? &found->second : nullptr;
}

}  // namespace Platform::Character
