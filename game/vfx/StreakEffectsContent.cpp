/*
 * Builds the populator object of a scene and gives it the two functions that create its effects.
 * No effect exists yet when BuildStreakEffects returns. The populator's pools call the functions
 * later and pass the populator's own transform as the parent.
 */
#include "game/vfx/StreakEffectsContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "game/vfx/WorldTowersStreakEffectPopulator.h"
#include "game/vfx/api/BaseEffect.h"

namespace Game::Vfx {

namespace {

// A hidden effect under the pool's parent: the populator shows it when it lends it out.
BaseEffect* BuildEffect(const char* name, Platform::Engine::Transform& parent) {
    Platform::Engine::Scene* scene = parent.GetGameObject().GetScene();
    // A parent outside a scene yields null, which the populator wraps in an empty handle.
    if (!scene) return nullptr;
    Platform::Engine::GameObject& object = scene->CreateGameObject(name);
    object.GetTransform().SetParent(&parent);
    object.SetActive(false);
    return object.AddComponent<BaseEffect>();
}

}  // namespace

Platform::Engine::GameObject& StreakEffectsContent::BuildStreakEffects(Platform::Engine::Scene& scene) {
    auto& object = scene.CreateGameObject(PopulatorObjectName);
    auto* populator = object.AddComponent<WorldTowersStreakEffectPopulator>();
    // Both templates must be in place before the populator's OnConstruct, which makes no pool for
    // a missing one.
    populator->dragonTemplate = [](Platform::Engine::Transform& parent) {
        return BuildEffect(DragonObjectName, parent);
    };
    populator->lightningTemplate = [](Platform::Engine::Transform& parent) {
        return BuildEffect(LightningObjectName, parent);
    };
    return object;
}

}  // namespace Game::Vfx
