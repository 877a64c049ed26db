/*
 * Builds the customisation window, its cameras and the link to the HUD's start button in code.
 * BuildPopup lays out a panel at the left edge, adds a drag area over the rest of the screen and
 * hands each control to the AvatarCustomizationPopup component, which gives it its behaviour
 * later. The row helpers share a running height, so the order of the calls is the order on screen.
 * BuildCameras and AttachStartButton are independent of the window and of each other.
 */
#include "game/avatar/Popup/AvatarCustomizationPopupContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/VirtualCamera.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/avatar/Popup/AvatarCustomizationHandlers.h"
#include "game/avatar/Popup/AvatarCustomizationPopup.h"
#include "game/avatar/Popup/AvatarSelectControl.h"
#include "game/avatar/Popup/StartAvatarCustomizationButton.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/hud/api/Display/WindowWidgets.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/UIDragRotate.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Avatar {

namespace {

using Game::Hud::HudLooks;
using Platform::Engine::Color;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;
namespace Widgets = Game::Hud::Widgets;

constexpr float Padding = 20.0f;
// With the gap a row takes 44 + 6 = 50, so 17 rows take 850 and the panel measures 640 by 60 + 850
// + 80 = 990. Another row means raising the 17 in ViewSize too.
constexpr float RowHeight = 44.0f;
constexpr float RowGap = 6.0f;
constexpr float Width = 600.0f;
constexpr float CaptionWidth = 200.0f;
constexpr float ArrowSize = 44.0f;
constexpr float TextSize = 22.0f;
// 17 rows, the title and the OK row.
constexpr Vector2 ViewSize{Width + Padding * 2.0f, 60.0f + 17.0f * (RowHeight + RowGap) + 80.0f};
constexpr float LeftInset = 40.0f;
constexpr Color ButtonLook{0.95f, 0.96f, 0.98f, 1.0f};
constexpr Color OkLook{0.3f, 0.86f, 0.36f, 1.0f};

// Stacks rows from the top of the view downwards. It holds a reference to the view, which must
// outlive it.
struct Rows {
    RectTransform& view;
    // Starts below the title and has to agree with the 60 at the start of ViewSize's height.
    float y = 60.0f;

    // A row with its caption; returns the row.
    RectTransform& Next(const char* name, const std::string& caption) {
        RectTransform& row = UIObjects::CreateFromTopLeft(name, view, {Padding, y}, {Width, RowHeight});
        Widgets::Text(row, "Caption", {0.0f, 0.0f}, {CaptionWidth, RowHeight}, caption, TextSize);
        // Moves on for the next call: the rows start at 60, 110, 160 and so on.
        y += RowHeight + RowGap;
        return row;
    }
};

// One row with a caption, back, value, forward and clear. The flag changes just the sign on the
// clear button; what clearing does is up to the control and the callbacks given to its Init.
AvatarSelectControl* Picker(Rows& rows, const char* name, const std::string& caption, bool clearable) {
    RectTransform& row = rows.Next(name, caption);
    auto* control = row.GetGameObject().AddComponent<AvatarSelectControl>();
    float x = CaptionWidth;
    // The listeners hold a plain pointer to the control, which sits on the row that carries these
    // buttons.
    Widgets::AddButton(row, "Previous", {x, 0.0f}, {ArrowSize, RowHeight}, ButtonLook, "<")
        ->GetOnClick()
        .AddListener([control] { control->OnPreviousButton(); });
    x += ArrowSize + RowGap;
    // What is left after the caption, three buttons and three gaps: 600 − 200 − 132 − 18 = 250.
    // The parts then start at 200, 250, 506 and 556, and the last button ends at 600, the row's
    // width.
    const float valueWidth = Width - CaptionWidth - ArrowSize * 3.0f - RowGap * 3.0f;
    // Shows "-" until the popup fills its controls for the first time.
    control->valueLabel = Widgets::Text(row, "Value", {x, 0.0f}, {valueWidth, RowHeight}, "-", TextSize,
                                        Platform::Ui::TextAnchor::MiddleCenter);
    x += valueWidth + RowGap;
    Widgets::AddButton(row, "Next", {x, 0.0f}, {ArrowSize, RowHeight}, ButtonLook, ">")
        ->GetOnClick()
        .AddListener([control] { control->OnNextButton(); });
    x += ArrowSize + RowGap;
    // Every picker clears to "none"; only the base avatar's clear takes the attachments off.
    Widgets::AddButton(row, "Clear", {x, 0.0f}, {ArrowSize, RowHeight}, ButtonLook, clearable ? "✕" : "-")
        ->GetOnClick()
        .AddListener([control] { control->OnClearButton(); });
    return control;
}

Platform::Ui::Slider* SliderIn(RectTransform& row, float width) {
    // An offset of 12 and a height of 20 centre the bar in the 44 high row.
    RectTransform& bar = UIObjects::CreateFromTopLeft("Slider", row, {CaptionWidth, 12.0f}, {width, 20.0f});
    Widgets::Plate(bar, HudLooks::BarTrack);
    RectTransform& fill = UIObjects::Create("Fill", bar);
    UIObjects::Stretch(fill);
    fill.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(HudLooks::GradeFill);
    RectTransform& handle = UIObjects::Create("Handle", bar);
    handle.SetSizeDelta({20.0f, 32.0f});
    // Made at the bar's top-left pivot, the handle would keep that offset from its anchor
    // and stand half a bar left of the value.
    handle.SetAnchoredPosition({0.0f, 0.0f});
    handle.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(Color::White());
    // Limits and value are not set here: the popup sets the limits from the configuration at each
    // opening and the value from the record.
    auto* slider = bar.GetGameObject().AddComponent<Platform::Ui::Slider>();
    slider->SetFillRect(&fill);
    slider->SetHandleRect(&handle);
    return slider;
}

// A row with an on/off switch. The box, 36 high at an offset of 4, is centred in the 44 high row.
Platform::Ui::Toggle* Switch(Rows& rows, const char* name, const std::string& caption) {
    RectTransform& row = rows.Next(name, caption);
    RectTransform& box = UIObjects::CreateFromTopLeft("Switch", row, {CaptionWidth, 4.0f}, {72.0f, 36.0f});
    auto* background = Widgets::Plate(box, HudLooks::BarTrack);
    // Stands at the right end of the box: 40 + 28 leaves a margin of 4 in the width of 72.
    RectTransform& knob = UIObjects::CreateFromTopLeft("Checkmark", box, {40.0f, 4.0f}, {28.0f, 28.0f});
    auto* check = knob.GetGameObject().AddComponent<Platform::Ui::Image>();
    check->SetColor(OkLook);
    // The knob lies on top of the box; without this it would take the pointer in place of the box
    // that carries the toggle.
    check->SetRaycastTarget(false);
    auto* toggle = box.GetGameObject().AddComponent<Platform::Ui::Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(check);
    return toggle;
}

// Makes a virtual camera below the given parent. The offset is measured in the axes of the
// followed target, so the camera keeps its side of the character when the character turns. No
// target is set here.
Platform::Engine::VirtualCamera* Camera(Platform::Engine::Transform& parent, const char* name, Vector3 offset,
                                        float distance, Platform::Engine::VirtualCameraAim aim) {
    Platform::Engine::GameObject& object = parent.GetGameObject().GetScene()->CreateGameObject(name);
    object.GetTransform().SetParent(&parent, false);
    auto* camera = object.AddComponent<Platform::Engine::VirtualCamera>();
    camera->SetFollowOffset(offset);
    camera->SetFollowOffsetSpace(Platform::Engine::FollowOffsetSpace::Target);
    camera->SetCameraDistance(distance);
    camera->SetAim(aim);
    return camera;
}

}  // namespace

// Needs a canvas that outlives the window; the controls are stored in the returned component as
// plain pointers.
AvatarCustomizationPopup& AvatarCustomizationPopupContent::BuildPopup(
    RectTransform& canvas, std::shared_ptr<const Game::UI::PopupAnimationConfig> animation,
    const AvatarCustomizationLocalizationDatabase& texts) {
    Game::UI::UIPopup& popup =
        Game::UI::PopupContent::BuildPopup(canvas, "AvatarCustomizationPopup", std::move(animation), ViewSize);
    // The character must stay in sight: no dimmer, and no click outside closes it.
    if (Platform::Ui::Graphic* dimmer = popup.background.Get()) dimmer->GetGameObject().SetActive(false);
    // The popup must not go on using the dimmer that has just been switched off.
    popup.background = nullptr;
    RectTransform& view = Game::UI::PopupContent::View(popup);
    // Anchor and pivot both lie at the middle of the left edge, so the position below is simply
    // the gap to the screen's left side, with the panel centred in height.
    view.SetAnchorMin({0.0f, 0.5f});
    view.SetAnchorMax({0.0f, 0.5f});
    view.SetPivot({0.0f, 0.5f});
    view.SetAnchoredPosition({LeftInset, 0.0f});

    Platform::Engine::GameObject& root = popup.GetGameObject();
    // Right of the panel, over the rest of the screen and shown with it, a clear area
    // that turns the character while dragged.
    constexpr Vector2 Screen{1920.0f, 1080.0f};
    // Placed relative to the panel: x = 640, y = (990 − 1080) / 2 = −45, size 1240 by 1080.
    // Together with the inset, 40 + 640 + 1240 fills the 1920 wide layout, and the negative y
    // reaches from the centred panel up to the screen's top.
    RectTransform& dragArea =
        UIObjects::CreateFromTopLeft("DragRotateArea", view, {ViewSize.x, (ViewSize.y - Screen.y) / 2.0f},
                                     {Screen.x - ViewSize.x - LeftInset, Screen.y});
    // Fully transparent, so the character stays visible, yet a graphic that can receive the drag.
    dragArea.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor(Color::Clear());
    auto* dragRotate = dragArea.GetGameObject().AddComponent<Game::UI::UIDragRotate>();
    // Keeps a drag from tilting the character about its X axis.
    dragRotate->rotateX = false;

    auto* window = root.AddComponent<AvatarCustomizationPopup>();
    window->popup = &popup;
    root.AddComponent<AvatarCustomizationUIHandler>();
    // Gets the same drag component as the area above, so both work on one object.
    root.AddComponent<AvatarCustomizationPlayerMovementHandler>()->uiDragRotate = dragRotate;

    Widgets::Text(view, "Title", {Padding, 12.0f}, {Width, 40.0f}, texts.Title.GetValue(), 30.0f);
    // The calls below make 11 pickers, 3 sliders and 3 switches, the 17 rows that ViewSize allows
    // for. Moving a call moves its row.
    Rows rows{view};
    window->avatarSelectControl = Picker(rows, "BaseAvatar", texts.BaseAvatar.GetValue(), true);
    window->colorStyleSelectControl = Picker(rows, "ColorStyle", texts.ColorStyle.GetValue(), false);
    window->faceSelectControl = Picker(rows, "Face", texts.Face.GetValue(), false);
    window->hairSelectControl = Picker(rows, "Hair", texts.Hair.GetValue(), false);
    window->glassesSelectControl = Picker(rows, "Glasses", texts.Glasses.GetValue(), false);
    window->hatsAndHelmetsSelectControl = Picker(rows, "HatOrHelmet", texts.HatOrHelmet.GetValue(), false);
    window->masksSelectControl = Picker(rows, "Mask", texts.Mask.GetValue(), false);
    window->backpackSelectControl = Picker(rows, "Backpack", texts.Backpack.GetValue(), false);
    window->animationSelectControl = Picker(rows, "IdleAnimation", texts.IdleAnimation.GetValue(), false);
    window->leftHandSelectControl = Picker(rows, "LeftHand", texts.LeftHand.GetValue(), false);
    window->rightHandSelectControl = Picker(rows, "RightHand", texts.RightHand.GetValue(), false);

    const float resetWidth = 100.0f;
    // 600 − 200 − 100 − 6 = 294: the bar runs from 200 to 494 and the reset button takes the last
    // 100.
    const float sliderWidth = Width - CaptionWidth - resetWidth - RowGap;
    RectTransform& body = rows.Next("BodySize", texts.BodySize.GetValue());
    window->bodyScaleControl = SliderIn(body, sliderWidth);
    window->bodyScaleControlReset = Widgets::AddButton(body, "Reset", {Width - resetWidth, 0.0f},
                                                       {resetWidth, RowHeight}, ButtonLook, texts.Reset.GetValue());
    RectTransform& head = rows.Next("HeadRoundness", texts.HeadRoundness.GetValue());
    window->jawScaleControl = SliderIn(head, sliderWidth);
    window->jawScaleControlReset = Widgets::AddButton(head, "Reset", {Width - resetWidth, 0.0f},
                                                      {resetWidth, RowHeight}, ButtonLook, texts.Reset.GetValue());
    // Has no reset button but keeps the same bar width, so the three sliders line up.
    RectTransform& build = rows.Next("Femininity", texts.Femininity.GetValue());
    window->femininityControl = SliderIn(build, sliderWidth);
    window->kidifyControl = Switch(rows, "Kidify", texts.Kidify.GetValue());
    window->missingToothControl = Switch(rows, "MissingTooth", texts.MissingTooth.GetValue());
    window->shortArmsControl = Switch(rows, "ShortArms", texts.ShortArms.GetValue());

    // After 17 rows the height stands at 910, so the buttons start at 926 and end at 978, 12 above
    // the panel's lower edge.
    const float buttonsY = rows.y + 16.0f;
    Widgets::AddButton(view, "OK", {Padding + Width - 200.0f, buttonsY}, {200.0f, 52.0f}, OkLook, texts.Ok.GetValue())
        ->GetOnClick()
        .AddListener([window] { window->OnButtonOK(); });
    // Gets no listener here: the window connects it in OnConstruct. It spans 200 to 400, which
    // leaves 20 before OK at 420.
    window->cancelButton = Widgets::AddButton(view, "Cancel", {Padding + Width - 420.0f, buttonsY}, {200.0f, 52.0f},
                                              ButtonLook, texts.Cancel.GetValue());
    // Comes after the controls are assigned, because the window's OnConstruct connects Cancel only
    // if cancelButton is set by then.
    root.SetActive(true);
    return *window;
}

// Creates the three views and the handler that owns their references. The cameras hang below one
// parent object, itself below the handler's object.
AvatarCustomizationCameraHandler& AvatarCustomizationPopupContent::BuildCameras(Platform::Engine::Scene& scene) {
    Platform::Engine::GameObject& handlerObject = scene.CreateGameObject("AvatarCustomizationCameras");
    Platform::Engine::GameObject& parent = scene.CreateGameObject("CustomizationCameras");
    parent.GetTransform().SetParent(&handlerObject.GetTransform(), false);
    auto* handler = handlerObject.AddComponent<AvatarCustomizationCameraHandler>();
    handler->camerasParent = &parent;
    using Aim = Platform::Engine::VirtualCameraAim;
    // The follow offsets are in the character's own axes: full body and head stand in
    // front of it and look back at it, the back camera stands behind it.
    handler->cameraFullBody =
        Camera(parent.GetTransform(), "CameraFullBody", {0.0f, 1.0f, 3.2f}, 0.0f, Aim::OwnRotation);
    // Nearer and higher than the full-body camera: 1.2 in front at a height of 1.45, against 3.2
    // at 1.0. The distance is 0 because the offset alone places it.
    handler->cameraHead = Camera(parent.GetTransform(), "CameraHead", {0.0f, 1.45f, 1.2f}, 0.0f, Aim::OwnRotation);
    // Works the other way from the front cameras: the offset only raises it, and the distance of
    // 2.6 along the target's own direction puts it behind. That is why it gets no angles below.
    handler->cameraBack =
        Camera(parent.GetTransform(), "CameraBack", {0.0f, 1.1f, 0.0f}, 2.6f, Aim::FollowTargetRotation);
    // Facing the character from the front: turned about the vertical.
    handler->cameraFullBody->GetTransform().SetLocalEulerAngles({8.0f, 180.0f, 0.0f});
    handler->cameraHead->GetTransform().SetLocalEulerAngles({5.0f, 180.0f, 0.0f});
    return *handler;
}

// Turns an existing HUD object into the start button. Returns null, and changes nothing, when the
// path is null or leads to no object, so the caller has to check the result.
StartAvatarCustomizationButton* AvatarCustomizationPopupContent::AttachStartButton(
    RectTransform& canvas, const char* buttonPath, const AvatarCustomizationLocalizationDatabase& texts) {
    Platform::Engine::Transform* found = buttonPath ? canvas.GetTransform().Find(buttonPath) : nullptr;
    if (!found) return nullptr;
    // The caption is optional: without that child, or without a label on it, the button still
    // works and keeps the text it has.
    if (Platform::Engine::Transform* caption = found->Find("Caption")) {
        if (auto* label = caption->GetGameObject().GetComponent<Platform::Ui::Label>())
            label->SetText(texts.CustomizeButton.GetValue());
    }
    return found->GetGameObject().AddComponent<StartAvatarCustomizationButton>();
}

}  // namespace Game::Avatar
