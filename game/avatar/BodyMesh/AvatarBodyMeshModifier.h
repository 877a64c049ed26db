#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Mesh.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Vector3.h"
#include "game/avatar/api/IAvatarBodyMeshModifier.h"
#include "game/avatar/api/ICustomizableAvatarVariant.h"

namespace Game::Avatar {

// The base avatars already reported as having a head that cannot be reshaped, shared by the
// reshapers of one factory so that each base is reported once however many characters
// wear it.
class HeadStepReports {
public:
    // True the first time a base renderer is named (while it lives).
    bool FirstReport(Platform::Engine::SkinnedMeshRenderer& baseRenderer);

private:
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer>> _reported;
};

// Reshapes one character's body: the base avatar's skinned body mesh, its vertices moved
// region by region (body, head, neck with shoulders and upper arms, hips, legs) about the
// bone each mostly follows, is put on the body renderer of the character's model in place
// of the model's own mesh. A vertex's share of each region is worked out once per base
// mesh; each slider move only regenerates the mesh from those shares.
class AvatarBodyMeshModifier final : public IAvatarBodyMeshModifier {
public:
    explicit AvatarBodyMeshModifier(std::shared_ptr<HeadStepReports> headStepReports = nullptr);
    ~AvatarBodyMeshModifier() override;

    void ModifyAvatarMesh(ICustomizableAvatarVariant& baseAvatar, ICustomizableAvatarVariant& targetAvatar,
                          const AvatarMeshAdjustmentFactors& factors) override;
    void RestoreOldMeshOnTarget() override;

    // The mesh last generated and put on the target; null before the first. The previous
    // one is let go before a new one is made, so one exists per avatar.
    const std::shared_ptr<const Platform::Engine::Mesh>& GetGeneratedMesh() const { return _generatedMesh; }
    // How many times the region weights were worked out: once per base body mesh taken.
    int WeightComputations() const { return _weightComputations; }

private:
    // Where a vertex's region shares were worked out from.
    struct RegionWeights {
        std::vector<int> mainBones;
        std::vector<float> body;
        std::vector<float> headRoundness;
        std::vector<float> neckShoulderUpperArm;
        std::vector<float> hips;
        std::vector<float> legs;
    };

    void ComputeWeights(ICustomizableAvatarVariant& baseAvatar, Platform::Engine::SkinnedMeshRenderer& baseRenderer);
    std::shared_ptr<Platform::Engine::Mesh> GenerateMesh(const Platform::Engine::SkinnedMeshRenderer& baseRenderer,
                                                         const AvatarMeshAdjustmentFactors& factors) const;

    std::shared_ptr<HeadStepReports> _headStepReports;
    // The base renderer whose mesh the weights below were worked out from (a call naming
    // another base that then failed leaves it as it was).
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> _baseMeshRenderer;
    Platform::Engine::ObjectHandle<Platform::Engine::SkinnedMeshRenderer> _targetMeshRenderer;
    std::shared_ptr<const Platform::Engine::Mesh> _generatedMesh;
    std::shared_ptr<const Platform::Engine::Mesh> _sourceMesh;
    std::shared_ptr<const Platform::Engine::Mesh> _targetOwnMesh;
    std::vector<Platform::Engine::Vector3> _sourceVertices;
    RegionWeights _weights;
    int _weightComputations = 0;
};

// Gives every new avatar its own reshaper; the reshapers of one factory report a base
// avatar's unshapeable head once between them.
class AvatarBodyMeshModifierFactory final : public IAvatarBodyMeshModifierFactory {
public:
    std::shared_ptr<IAvatarBodyMeshModifier> Create() override;

private:
    std::shared_ptr<HeadStepReports> _headStepReports = std::make_shared<HeadStepReports>();
};

}  // namespace Game::Avatar
