#pragma once

#include <memory>

namespace Game::Avatar {

// The reshaper of one character's body mesh; every avatar in the world owns its own.
class IAvatarBodyMeshModifier {
public:
    virtual ~IAvatarBodyMeshModifier() = default;

    // Puts the model's own body mesh back on its renderer, when both are known.
    virtual void RestoreOldMeshOnTarget() = 0;
};

// Makes the reshaper of a new avatar. Without one registered, avatars carry none.
class IAvatarBodyMeshModifierFactory {
public:
    virtual ~IAvatarBodyMeshModifierFactory() = default;

    virtual std::shared_ptr<IAvatarBodyMeshModifier> Create() = 0;
};

}  // namespace Game::Avatar
