#include <benchmark/benchmark.h>

#include <memory>

#include "Platform/Character/CharacterFigure.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"
#include "Platform/Engine/Transform.h"
#include "game/avatar/BodyMesh/AvatarBodyMeshModifier.h"
#include "game/avatar/api/testing/FakeCustomizableAvatarVariant.h"

namespace Game::Avatar {
namespace {

using Platform::Engine::HumanBodyBones;
using Testing::FakeCustomizableAvatarVariant;

// A base avatar and a character's model, each the character layer's figure, with variants
// naming its body, animator and feet.
class FigureProgram {
public:
    FigureProgram() : _engine(Options(_clock)) {
        _engine.Scenes().RegisterScene("Bench/Figures.scene", [this](Platform::Engine::Scene& scene) {
            Base = Figure(scene, "Kid_Base");
            Target = Figure(scene, "Ada");
        });
        _engine.Scenes().LoadScene("Bench/Figures.scene");
    }

    int Vertices() const { return static_cast<int>(Base->Body.Get()->GetSharedMesh()->vertices.size()); }

    FakeCustomizableAvatarVariant* Base = nullptr;
    FakeCustomizableAvatarVariant* Target = nullptr;

private:
    static Platform::Engine::EngineOptions Options(Platform::Engine::SteppedClock& clock) {
        Platform::Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    static FakeCustomizableAvatarVariant* Figure(Platform::Engine::Scene& scene, const char* name) {
        Platform::Engine::GameObject& character = scene.CreateGameObject(name);
        Platform::Character::CharacterFigure& figure = Platform::Character::CharacterFigure::Build(character);
        auto* variant = character.AddComponent<FakeCustomizableAvatarVariant>();
        variant->Body = character.GetComponentInChildren<Platform::Engine::SkinnedMeshRenderer>();
        variant->ModelAnimator = figure.GetAnimator();
        variant->FeetBones = {figure.GetAnimator()->GetBoneTransform(HumanBodyBones::LeftFoot),
                              figure.GetAnimator()->GetBoneTransform(HumanBodyBones::RightFoot)};
        return variant;
    }

    Platform::Engine::SteppedClock _clock;
    Platform::Engine::Engine _engine;
};

// The body size slider moving through its range, as a drag sends it.
AvatarMeshAdjustmentFactors SliderAt(float& bodySize) {
    bodySize = bodySize >= 1.25f ? 0.8f : bodySize + 0.01f;
    return {bodySize, 1.1f, 0.95f, 1.05f, 1.01f, 0.99f};
}

// A slider move on a figure's body: the weights cached since the first move, each move
// regenerates the mesh.
void BM_SliderMoveWithCachedWeights(benchmark::State& state) {
    FigureProgram program;
    AvatarBodyMeshModifier modifier;
    float bodySize = 1.0f;
    modifier.ModifyAvatarMesh(*program.Base, *program.Target, SliderAt(bodySize));
    for (auto _ : state) {
        modifier.ModifyAvatarMesh(*program.Base, *program.Target, SliderAt(bodySize));
        benchmark::DoNotOptimize(modifier.GetGeneratedMesh().get());
    }
    state.counters["vertices"] = program.Vertices();
}
BENCHMARK(BM_SliderMoveWithCachedWeights);

// The baseline: the same move with the weights worked out again first, as a reshaper that
// kept nothing between moves would.
void BM_SliderMoveWorkingOutWeights(benchmark::State& state) {
    FigureProgram program;
    float bodySize = 1.0f;
    for (auto _ : state) {
        AvatarBodyMeshModifier modifier;
        modifier.ModifyAvatarMesh(*program.Base, *program.Target, SliderAt(bodySize));
        benchmark::DoNotOptimize(modifier.GetGeneratedMesh().get());
        modifier.RestoreOldMeshOnTarget();
    }
    state.counters["vertices"] = program.Vertices();
}
BENCHMARK(BM_SliderMoveWorkingOutWeights);

}  // namespace
}  // namespace Game::Avatar
