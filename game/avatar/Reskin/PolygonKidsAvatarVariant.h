#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/avatar/api/ICustomizableAvatarVariant.h"

namespace Game::Avatar {

// The variant of a model of the kids' character art, on every base avatar and every
// character model: the body shape it stands for, and the art's naming of its parts
// ("SM_Chr_Kid_..." bodies, "SM_Chr_Eyes_..." eyes, "Backpack_..." on the spine). Name
// tests are plain, case-sensitive prefix and substring tests.
class PolygonKidsAvatarVariant final : public Platform::Engine::Component, public ICustomizableAvatarVariant {
public:
    std::string BodyMeshRendererNameStart = "SM_Chr_Kid_";
    std::string FaceMeshRendererNameStart = "SM_Chr_Kid_Face";
    std::string EyesMeshRendererNameStart = "SM_Chr_Eyes_";
    std::vector<std::string> FeetBoneNamesStart{"Ball_", "Toes_"};
    std::vector<std::string> ReplaceObjectMeshesNames{"Eyebrow", "Eyes", "_Face"};
    std::vector<std::string> RemovableSpineAttachmentNames{"Backpack_", "Bag_"};
    std::string ClavicleNameStart = "Clavicle_";
    std::vector<std::string> SkipMaterialNames{"Face", "Glass"};
    std::vector<std::string> DeletableAttachmentStartNames{"SM_Chr_"};

    float BodySizeFactor() const override { return _bodySizeFactor; }
    void SetBodySizeFactor(float value) override { _bodySizeFactor = value; }
    float HeadRoundnessFactor() const override { return _headRoundnessFactor; }
    void SetHeadRoundnessFactor(float value) override { _headRoundnessFactor = value; }
    float FemininityFactor() const override { return _femininityFactor; }
    void SetFemininityFactor(float value) override { _femininityFactor = value; }

    Platform::Engine::Transform& GetRootBone() override { return GetTransform(); }
    // The first renderer found whose object, and each object above it up to this one, is
    // switched on (a template kept switched off as a whole still answers).
    Platform::Engine::SkinnedMeshRenderer* GetBodySkinnedMeshRenderer() override;
    Platform::Engine::SkinnedMeshRenderer* GetEyesSkinnedMeshRenderer() override;
    Platform::Engine::Animator* GetAnimator() override;

    bool IsBodyMeshRendererName(std::string_view objName) const override;
    bool AllowChangeOfMaterial(std::string_view objName) const override;
    bool IsFeetBone(const Platform::Engine::Transform& bone) const override;
    bool IsDeletableAttachment(const Platform::Engine::Transform& child) const override;
    bool ShouldReplaceMeshOnObject(const Platform::Engine::Transform& child, std::string& foundKeyword) const override;
    bool CanDeleteSpineAttachment(const Platform::Engine::Transform& child) const override;

    // Whether the object and every object above it up to this component's is switched on.
    bool IsActiveWithin(const Platform::Engine::GameObject& object) const;

private:
    template <typename Accept>
    Platform::Engine::SkinnedMeshRenderer* FindRenderer(Accept accept) const;

    float _bodySizeFactor = 1.0f;
    float _headRoundnessFactor = 1.0f;
    float _femininityFactor = 0.4f;
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> _body;
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> _eyes;
    Platform::Engine::ObjectHandle<Platform::Engine::Animator> _animator;
};

}  // namespace Game::Avatar
