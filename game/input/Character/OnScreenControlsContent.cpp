/*
 * Builds the on-screen controls under the mobile HUD's layer in one pass. A stretched object
 * carries the controls manager and holds the stick and the sprint control; action buttons already
 * in the layer become virtual buttons tied to that manager, so the layer must have its buttons
 * before Build runs.
 */
#include "game/input/Character/OnScreenControlsContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/input/Character/ExtendedVirtualControlsManager.h"
#include "game/input/Character/ExtendedVirtualJoystick.h"
#include "game/input/Character/OnScreenPinchControl.h"
#include "game/input/Character/OnScreenSprintControl.h"

namespace Game::Input {

namespace {

// The stick's disc: its size on the 1920 x 1080 layout, and how far from the corner.
constexpr float JoystickSize = 320.0f;
// Used for both axes from the bottom left corner. With a centred pivot the 320 wide disc covers
// 100 to 420 units each way.
constexpr float JoystickInset = 260.0f;

// The action button of that name anywhere under the layer; null when there is none.
Platform::Engine::GameObject* FindByName(Platform::Engine::Transform& root, const char* name) {
    // Searches depth first, testing a child before its descendants, so the first match in that
    // order wins. The root's own name is not tested.
    for (int index = 0; index < root.ChildCount(); ++index) {
        Platform::Engine::Transform* child = root.GetChild(index);
        if (child->GetGameObject().GetName() == name) return &child->GetGameObject();
        if (Platform::Engine::GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void OnScreenControlsContent::Build(Platform::Ui::RectTransform& mobileLayer) {
    using Platform::Ui::RectTransform;
    using Platform::Ui::UIObjects;

    RectTransform& controls = UIObjects::Create(ControlsObjectName, mobileLayer);
    UIObjects::Stretch(controls);
    auto* manager = controls.GetGameObject().AddComponent<ExtendedVirtualControlsManager>();

    RectTransform& stickRect = UIObjects::Create(JoystickObjectName, controls);
    stickRect.SetAnchorMin({0.0f, 0.0f});
    stickRect.SetAnchorMax({0.0f, 0.0f});
    stickRect.SetAnchoredPosition({JoystickInset, JoystickInset});
    stickRect.SetSizeDelta({JoystickSize, JoystickSize});
    auto* disc = stickRect.GetGameObject().AddComponent<Platform::Ui::Image>();
    disc->SetSprite(Game::Hud::HudLooks::Circle(Game::Hud::HudLooks::MobileButton));
    auto* stick = stickRect.GetGameObject().AddComponent<ExtendedVirtualJoystick>();
    // Half the disc's size, 160 units, so the stick's reach follows when JoystickSize changes.
    stick->radius = JoystickSize / 2.0f;

    RectTransform& sprint = UIObjects::Create(SprintObjectName, controls);
    sprint.GetGameObject().AddComponent<OnScreenSprintControl>()->controlPath = SprintControlPath;

    for (const char* name : {"Jump", "Fire1", "Action"}) {
        Platform::Engine::GameObject* button = FindByName(mobileLayer.GetGameObject().GetTransform(), name);
        // A layer without one of these buttons is accepted; the others still become controls.
        if (!button) continue;
        auto* control = button->AddComponent<Platform::Input::VirtualButton>();
        control->inputName = name;
        control->controlsManager = manager;
    }

    // Placed under the layer and not under the controls object, which is hidden while there is no
    // character; pinching has to work then too.
    UIObjects::Create(PinchObjectName, mobileLayer).GetGameObject().AddComponent<OnScreenPinchControl>();
}

}  // namespace Game::Input
