#pragma once

#include <string>
#include <utility>

#include "Platform/Engine/Component.h"

namespace Game::Character {

// Marks one model variant of a character: placed on the variant's object below the
// character's root, with the variant's configured text id (an avatar's id).
class CharacterVariantIdentifier final : public Platform::Engine::Component {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};

}  // namespace Game::Character
