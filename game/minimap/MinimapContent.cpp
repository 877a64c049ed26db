#include "game/minimap/MinimapContent.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "game/minimap/MinimapEntityRenderer.h"
#include "game/minimap/MinimapIconImage.h"
#include "game/minimap/MinimapModuleLifetimeScope.h"
#include "game/minimap/MinimapPlayerIcon.h"
#include "game/minimap/NetworkMinimapEntityProvider.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"

namespace Game::Minimap {

using Platform::Engine::GameObject;

std::vector<GameObject*> MinimapContent::Build(Platform::Engine::Scene& scene) {
    scene.CreateGameObject(ModuleObjectName).AddComponent<MinimapModuleLifetimeScope>();

    GameObject& provider = scene.CreateGameObject(ProviderObjectName);
    provider.AddComponent<Game::Multiplayer::NetworkObjectComponent>()->typeName = MinimapNetworkState::TypeName;
    // The module's scope hands it out too, constructing it once more.
    provider.AddComponent<NetworkMinimapEntityProvider>()->ignoreDoubleInitialization = true;

    GameObject& rendererObject = scene.CreateGameObject(RendererObjectName);
    rendererObject.SetLayer(MinimapLayer);
    rendererObject.GetTransform().SetPosition({0.0f, IconsDepth, 0.0f});
    auto* renderer = rendererObject.AddComponent<MinimapEntityRenderer>();
    renderer->playerIconTemplate = &CreatePlayerIcon;

    GameObject& cameraObject = scene.CreateGameObject(CameraObjectName);
    cameraObject.GetTransform().SetPositionAndRotation({0.0f, IconsDepth + renderer->cameraHeight, 0.0f},
                                                       Platform::Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject.AddComponent<Platform::Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(ViewHalfHeight);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(renderer->cameraHeight * 2.0f);
    camera->SetCullingMask(1 << MinimapLayer);
    camera->SetClearFlags(Platform::Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.08f, 0.12f, 0.1f, 1.0f});
    // Over the world's cameras, in the lower-right corner a little inside the edges.
    camera->SetDepth(50.0f);
    camera->SetRect({0.79f, 0.03f, 0.19f, 0.25f});
    camera->SetEnabled(false);
    renderer->minimapCamera = camera;
    return {&provider, &rendererObject};
}

GameObject& MinimapContent::CreatePlayerIcon(Platform::Engine::Transform& parent) {
    GameObject& object = parent.GetGameObject().GetScene()->CreateGameObject("MinimapPlayerIcon");
    object.SetLayer(MinimapLayer);
    object.GetTransform().SetParent(&parent, false);
    // An icon a little wider than a character, so one is seen at the minimap's scale.
    object.GetTransform().SetLocalScale({2.0f, 1.0f, 2.0f});
    auto* image = object.AddComponent<MinimapIconImage>();
    image->Build();
    object.AddComponent<MinimapPlayerIcon>()->image = image;
    return object;
}

}  // namespace Game::Minimap
