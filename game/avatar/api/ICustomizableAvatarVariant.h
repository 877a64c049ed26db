#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Fwd.h"

namespace Game::Avatar {

// The component by which every model of the character art answers for its variant: the
// body shape it stands for, where its body, eyes and animator are, and how the art names
// the parts a look replaces, removes or keeps.
class ICustomizableAvatarVariant {
public:
    virtual ~ICustomizableAvatarVariant() = default;

    virtual float BodySizeFactor() const = 0;
    virtual void SetBodySizeFactor(float value) = 0;
    virtual float HeadRoundnessFactor() const = 0;
    virtual void SetHeadRoundnessFactor(float value) = 0;
    virtual float FemininityFactor() const = 0;
    virtual void SetFemininityFactor(float value) = 0;

    // The component's own transform; its name is the one log lines give.
    virtual Platform::Engine::Transform& GetRootBone() = 0;
    // Null (logged) when the model has none; the first one found is kept.
    virtual Platform::Engine::SkinnedMeshRenderer* GetBodySkinnedMeshRenderer() = 0;
    virtual Platform::Engine::SkinnedMeshRenderer* GetEyesSkinnedMeshRenderer() = 0;
    virtual Platform::Engine::Animator* GetAnimator() = 0;

    virtual bool IsBodyMeshRendererName(std::string_view objName) const = 0;
    // Whether a renderer of this name takes the colour style's material.
    virtual bool AllowChangeOfMaterial(std::string_view objName) const = 0;
    virtual bool IsFeetBone(const Platform::Engine::Transform& bone) const = 0;
    // An attachment that a look may remove or copy.
    virtual bool IsDeletableAttachment(const Platform::Engine::Transform& child) const = 0;
    // Whether the object's mesh comes from the base avatar; foundKeyword is the name part
    // that said so.
    virtual bool ShouldReplaceMeshOnObject(const Platform::Engine::Transform& child,
                                           std::string& foundKeyword) const = 0;
    // A child of the spine that a look removes before hanging its own.
    virtual bool CanDeleteSpineAttachment(const Platform::Engine::Transform& child) const = 0;
};

}  // namespace Game::Avatar
