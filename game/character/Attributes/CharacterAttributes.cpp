/*
 * Reads and changes the attributes held by the attribute manager on the same object, keeping no
 * values of its own. Lookups go through Manager(), which fetches the component again and rebuilds
 * the views when the manager or its list differs. Relative changes are filtered and clamped first,
 * then meet absolute sets in TrySetInternal, which does the writing and publishing.
 */
#include "game/character/Attributes/CharacterAttributes.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Mathf.h"

namespace Game::Character {

using Platform::Engine::Mathf;

void CharacterAttributes::OnConstruct() {
    _changePublisher = Resolver().Resolve<Platform::Bus::IPublisher<AttributeChangeEventArgs>>();
    _gameSettings = Resolver().Resolve<Game::Startup::IGameSettings>();
    Manager();
}

// Const callers may still refresh the cache, as the cached manager and the views are mutable.
Platform::Character::AttributeManager* CharacterAttributes::Manager() const {
    Platform::Character::AttributeManager* current =
        GetGameObject().GetComponent<Platform::Character::AttributeManager>();
    if (current != _manager) {
        _manager = current;
        // The views hold raw pointers into the previous manager's attributes, so they must go with
        // it.
        _views.clear();
    }
    if (!_manager) return nullptr;
    const auto& attributes = _manager->GetAttributes();
    // Compares count, order and addresses, so an attribute swapped for another is noticed even
    // when the count stays the same.
    bool same = attributes.size() == _views.size();
    for (std::size_t i = 0; same && i < attributes.size(); ++i) same = &_views[i]->Source() == attributes[i].get();
    if (!same) {
        // Rebuilding destroys the old views. A pointer got earlier from TryGetAttribute or
        // GetAllAttributes is then invalid, so it should be fetched again rather than kept.
        _views.clear();
        for (const auto& attribute : attributes) _views.push_back(std::make_unique<ManagedAttribute>(*attribute));
    }
    return _manager;
}

// The match is exact and case-sensitive, and the first of several equal names wins.
CharacterAttributes::ManagedAttribute* CharacterAttributes::Find(std::string_view name) const {
    if (!Manager()) return nullptr;
    for (const auto& view : _views) {
        if (view->Name() == name) return view.get();
    }
    return nullptr;
}

bool CharacterAttributes::TryGetAttribute(std::string_view name, const CharacterAttribute*& attribute) const {
    // The output is overwritten on failure as well, with null.
    attribute = Find(name);
    return attribute != nullptr;
}

bool CharacterAttributes::TryGetEnergyAttribute(const CharacterAttribute*& attribute) const {
    return TryGetAttribute(EnergyAttributeName, attribute);
}

std::vector<const CharacterAttribute*> CharacterAttributes::GetAllAttributes() const {
    std::vector<const CharacterAttribute*> all;
    if (!Manager()) return all;
    for (const auto& view : _views) all.push_back(view.get());
    return all;
}

bool CharacterAttributes::TryChangeAttributeValue(std::string_view name, float changeAmount,
                                                  CharacterAttributeModifyFlags flags) const {
    // ForceChange skips both "nothing changed" tests here and the one in TrySetInternal, but not
    // the energy switch or the clamp.
    const bool force = HasFlag(flags, CharacterAttributeModifyFlags::ForceChange);
    if (!force && Mathf::Approximately(changeAmount, 0.0f)) return false;
    const ManagedAttribute* attribute = Find(name);
    if (!attribute) return false;
    // Energy is never drained while its consumption is switched off; gains still apply.
    if (attribute->Name() == EnergyAttributeName && changeAmount < 0.0f && _gameSettings &&
        _gameSettings->DisableEnergyConsumption()) {
        return false;
    }
    // Energy at 95 with a change of 10 and a maximum of 100 gives a target of 100. The event still
    // carries the 10 that was asked for, so listeners can tell the two apart.
    const float target = Mathf::Clamp(attribute->Value() + changeAmount, attribute->MinValue(), attribute->MaxValue());
    // An attribute at its bound does not announce.
    if (!force && Mathf::Approximately(target, attribute->Value())) return false;
    return TrySetInternal(name, target, changeAmount, flags | CharacterAttributeModifyFlags::IsValueChange);
}

bool CharacterAttributes::TrySetAttributeValue(std::string_view name, float value,
                                               CharacterAttributeModifyFlags flags) const {
    // An absolute set has no requested difference, so it reports 0 and does not add the
    // IsValueChange flag.
    return TrySetInternal(name, value, 0.0f, flags);
}

bool CharacterAttributes::TrySetInternal(std::string_view name, float value, float nonClampedChangedAmount,
                                         CharacterAttributeModifyFlags flags) const {
    ManagedAttribute* attribute = Find(name);
    if (!attribute) return false;
    if (!HasFlag(flags, CharacterAttributeModifyFlags::ForceChange) &&
        Mathf::Approximately(value, attribute->Value())) {
        return false;
    }
    // The attribute keeps the value within its bounds and tells the controller's listeners.
    attribute->Source().SetValue(value);
    if (_changePublisher) {
        // Published after the store, so a listener that reads the attribute from the event gets
        // the new value.
        _changePublisher->Publish(
            AttributeChangeEventArgs(&GetGameObject(), attribute, nonClampedChangedAmount, flags));
    }
    return true;
}

}  // namespace Game::Character
