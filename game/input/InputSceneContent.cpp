#include "game/input/InputSceneContent.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Input/InputActionAsset.h"
#include "Platform/Input/PlayerInput.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/UIInputModule.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/input/Character/RoamingCharacterInputSystem.h"

namespace Game::Input {

void InputSceneContent::Build(Platform::Engine::Scene& scene,
                              std::shared_ptr<Platform::Input::InputActionAsset> actions) {
    if (!Base::Utils::RuntimeBuildUtils::IsServerBuild()) {
        auto& eventSystemObject = scene.CreateGameObject(EventSystemObjectName);
        eventSystemObject.AddComponent<Platform::Ui::EventSystem>();
        eventSystemObject.AddComponent<Platform::Ui::UIInputModule>();
    }

    // Without the asset the component still exists (the input manager finds it and logs
    // each failed switch), so a broken content folder shows as errors, not a crash.
    if (!actions) Platform::Log::Debug::LogError("The player input has no input-action asset");
    auto& playerObject = scene.CreateGameObject(PlayerInputObjectName);
    auto& playerInput = *playerObject.AddComponent<Platform::Input::PlayerInput>();
    playerInput.SetDefaultActionMap(DefaultActionMap);
    if (actions) playerInput.SetActions(std::move(actions));
    // The local character's input source reads that component's actions by name.
    playerObject.AddComponent<RoamingCharacterInputSystem>();
}

}  // namespace Game::Input
