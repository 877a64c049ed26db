#pragma once

#include <string>

#include "Platform/Engine/Fwd.h"

namespace Game::Avatar {

// Whether a character's student owns an equipment shop item. Only the authority that
// deals a session's damage asks: a record can name any item, and a modified client would
// otherwise fight with one it never bought.
class IAvatarHandItemOwnership {
public:
    virtual ~IAvatarHandItemOwnership() = default;

    // True on the peer whose copy of a character decides what it carries (a session's
    // server); elsewhere the record's items are carried as named.
    virtual bool DecidesHandItems() const = 0;
    virtual bool IsHandItemOwned(const Platform::Engine::GameObject& character, const std::string& itemId) const = 0;
};

}  // namespace Game::Avatar
