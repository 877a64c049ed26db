#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "base/utils/EnumFlags.h"

namespace Game::Character {

// How a change of an attribute is made and announced.
enum class CharacterAttributeModifyFlags {
    None = 0,
    // Skips every no-change test: the value is always stored and announced.
    ForceChange = 1,
    // Decided by this client's own game logic; multiplayer forwards such changes of the
    // local character to the server.
    IsClientAuthored = 2,
    // A relative change; added by TryChangeAttributeValue, never by callers.
    IsValueChange = 4,
};

KORVO_ENUM_FLAGS(CharacterAttributeModifyFlags)

// One attribute of the character controller ("Energy", "Luck", "Prosperity"), as the
// rest of the program reads it.
class CharacterAttribute {
public:
    virtual ~CharacterAttribute() = default;

    virtual const std::string& Name() const = 0;
    virtual float MinValue() const = 0;
    virtual float MaxValue() const = 0;
    virtual float Value() const = 0;
};

// The attributes of one character. The attributes belong to it: a pointer handed out
// is valid while the character lives. Names are exact and case-sensitive.
//
// The façade keeps no values of its own: a change goes to the character's attribute
// manager, so the changing operations are offered on the read-only view that the local
// player hands out as well.
class ICharacterAttributes {
public:
    static constexpr const char* EnergyAttributeName = "Energy";
    static constexpr const char* LuckAttributeName = "Luck";
    static constexpr const char* ProsperityAttributeName = "Prosperity";

    virtual ~ICharacterAttributes() = default;

    // At or under this energy the character counts as fatigued.
    virtual float EnergyFatigueThreshold() const = 0;
    virtual Platform::Engine::GameObject* GetOwner() const = 0;
    // False when the character has no attribute of that name.
    virtual bool TryGetAttribute(std::string_view name, const CharacterAttribute*& attribute) const = 0;
    // A relative change, clamped to the attribute's range. Without ForceChange a change of
    // about 0, or one that leaves the value about where it was, is refused; an Energy
    // drain is refused while energy consumption is switched off. Announced with the
    // requested amount and IsValueChange.
    virtual bool TryChangeAttributeValue(std::string_view name, float changeAmount,
                                         CharacterAttributeModifyFlags flags) const = 0;
    // An absolute set; without ForceChange a value about equal to the current one is
    // refused. Announced with a change amount of 0.
    virtual bool TrySetAttributeValue(std::string_view name, float value,
                                      CharacterAttributeModifyFlags flags) const = 0;
    // The "Energy" attribute.
    virtual bool TryGetEnergyAttribute(const CharacterAttribute*& attribute) const = 0;
    // Every attribute, in the attribute manager's order.
    virtual std::vector<const CharacterAttribute*> GetAllAttributes() const = 0;
};

}  // namespace Game::Character
