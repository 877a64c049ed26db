#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Character/AttributeManager.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Character {

// The game's rules over the attributes that the character controller's attribute manager
// on the same object keeps: what counts as a change, the switch that stops Energy being
// drained, and the announcement of every stored change. It subscribes to nothing.
class CharacterAttributes final : public Game::World::CompositeSubscriberComponent, public ICharacterAttributes {
public:
    // At or under this energy the character counts as fatigued.
    float energyFatigueThreshold = 25.0f;

    float EnergyFatigueThreshold() const override { return energyFatigueThreshold; }
    Platform::Engine::GameObject* GetOwner() const override { return &GetGameObject(); }
    bool TryGetAttribute(std::string_view name, const CharacterAttribute*& attribute) const override;
    bool TryChangeAttributeValue(std::string_view name, float changeAmount,
                                 CharacterAttributeModifyFlags flags) const override;
    bool TrySetAttributeValue(std::string_view name, float value, CharacterAttributeModifyFlags flags) const override;
    bool TryGetEnergyAttribute(const CharacterAttribute*& attribute) const override;
    std::vector<const CharacterAttribute*> GetAllAttributes() const override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    // One attribute of the manager as the program reads it.
    class ManagedAttribute final : public CharacterAttribute {
    public:
        explicit ManagedAttribute(Platform::Character::Attribute& attribute) : _attribute(&attribute) {}
        const std::string& Name() const override { return _attribute->GetName(); }
        float MinValue() const override { return _attribute->GetMinValue(); }
        float MaxValue() const override { return _attribute->GetMaxValue(); }
        float Value() const override { return _attribute->GetValue(); }
        Platform::Character::Attribute& Source() const { return *_attribute; }

    private:
        Platform::Character::Attribute* _attribute;
    };

    // The manager's attribute of that name, through a view that lives as long as the
    // manager; the manager is fetched from the owner again when it has gone.
    ManagedAttribute* Find(std::string_view name) const;
    Platform::Character::AttributeManager* Manager() const;
    bool TrySetInternal(std::string_view name, float value, float nonClampedChangedAmount,
                        CharacterAttributeModifyFlags flags) const;

    std::shared_ptr<Platform::Bus::IPublisher<AttributeChangeEventArgs>> _changePublisher;
    std::shared_ptr<Game::Startup::IGameSettings> _gameSettings;
    // Views of the cached manager's attributes, remade when the manager or its list changes.
    mutable Platform::Character::AttributeManager* _manager = nullptr;
    mutable std::vector<std::unique_ptr<ManagedAttribute>> _views;
};

}  // namespace Game::Character
