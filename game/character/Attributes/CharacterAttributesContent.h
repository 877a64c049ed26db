#pragma once

#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Fwd.h"

namespace Game::Character {

// One attribute of the character template: its name, starting value, range and any
// automatic change over time.
struct CharacterAttributeTemplate {
    std::string Name;
    float Value = 0.0f;
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
    float AutoUpdateValuePerSecond = 0.0f;
    float AutoUpdateStartDelay = 0.0f;
};

// The attribute set every player character starts with, until the saved values are
// restored.
struct CharacterAttributeSetConfig {
    std::vector<CharacterAttributeTemplate> Attributes{
        {"Energy", 100.0f, 0.0f, 100.0f},
        {"Luck", 0.0f, 0.0f, 1000.0f},
        {"Prosperity", 0.0f, 0.0f, 100.0f},
    };
    // At or under this energy the character counts as fatigued.
    float EnergyFatigueThreshold = 25.0f;
};

// The character's share of attributes: the controller's attribute manager with the
// template's set, the attribute façade and the ability costs. What the object has already
// is kept; the new components are injected through the resolver.
class CharacterAttributesContent {
public:
    static void AddTo(Platform::Engine::GameObject& character, const CharacterAttributeSetConfig& config,
                      Platform::Di::IObjectResolver& resolver);
    // A template's share, on every copy of a networked character: the attribute manager
    // with the template's set and the façade, injected with the object. The ability costs
    // are left to the character's owner (AddTo), whose changes the others hear of.
    static void AddToTemplate(Platform::Engine::GameObject& character, const CharacterAttributeSetConfig& config);
};

}  // namespace Game::Character
