/*
 * Brings clicks, submits and direct calls together in Set, which stores the value, repaints and
 * then raises the event. PlayEffect paints the stored state on the icon and the object sets and
 * leaves the colour to PlayColor, which sets it at once or fades to it. Enabling and starting
 * repaint without raising the event.
 */
#include "game/ui/api/Forms/SwitchToggle.h"

#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Image.h"
#include "base/sceneobjects/SceneObjectUtils.h"

namespace Game::UI {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectHandle;

void SwitchToggle::Set(bool value, bool sendCallback) {
    if (value == m_IsOn) return;
    // Stored before the event is raised, so a listener reads the new value from isOn(), and one
    // that sets that same value again returns at the check above instead of looping.
    m_IsOn = value;
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_IsOn);
}

void SwitchToggle::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button != Platform::Ui::PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void SwitchToggle::OnSubmit(Platform::Ui::BaseEventData&) { InternalToggle(); }

void SwitchToggle::InternalToggle() {
    // These checks guard user input only; code that calls Set can change a switch that is inactive
    // or not interactable.
    if (!IsActive() || !IsInteractable()) return;
    Set(!m_IsOn, true);
}

void SwitchToggle::OnEnable() {
    Selectable::OnEnable();
    PlayEffect(true);
}

void SwitchToggle::Start() {
    Selectable::Start();
    PlayEffect(true);
}

void SwitchToggle::OnDestroy() {
    if (_colorTween) _colorTween->Kill();
    _colorTween.reset();
    Selectable::OnDestroy();
}

void SwitchToggle::PlayEffect(bool instant) {
    if (Platform::Ui::Image* image = targetImage.Get()) {
        if (useIcon) {
            const std::shared_ptr<Platform::Ui::Sprite>& icon = m_IsOn ? onIcon : offIcon;
            image->SetSprite(icon);
            // An override sprite is drawn in place of the plain one, so an old override would hide
            // the new icon if only the sprite were set.
            image->SetOverrideSprite(icon);
        }
        if (useColor) PlayColor(*image, instant);
    }
    if (useObjects) {
        // Hiding runs after showing, so an object listed in both sets ends up hidden.
        const auto& shown = m_IsOn ? onObjects : offObjects;
        const auto& hidden = m_IsOn ? offObjects : onObjects;
        for (const ObjectHandle<GameObject>& item : shown) {
            if (GameObject* object = item.Get()) Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*object, true);
        }
        for (const ObjectHandle<GameObject>& item : hidden) {
            if (GameObject* object = item.Get()) Base::SceneObjects::SceneObjectUtils::SetActiveNoGC(*object, false);
        }
    }
}

void SwitchToggle::PlayColor(Platform::Ui::Image& image, bool instant) {
    // A running fade is dropped, never completed, so the newest state wins.
    if (_colorTween) _colorTween->Kill();
    _colorTween.reset();
    const Platform::Engine::Color target = m_IsOn ? onColor : offColor;
    if (instant || colorDuration <= 0.0f) {
        image.SetColor(target);
        return;
    }
    // The fade may outlast the image, so its callbacks hold a handle and do without the image once
    // it is gone. The start colour is read from the image: a switch flipped halfway through a fade
    // goes on from the mixed colour on screen.
    ObjectHandle<Platform::Ui::Image> handle = &image;
    _colorTween = Platform::Tween::TweenManager::Current().To<Platform::Engine::Color>(
        [handle] { return handle.Get() ? handle.Get()->GetColor() : Platform::Engine::Color::White(); },
        [handle](Platform::Engine::Color color) {
            if (Platform::Ui::Image* shown = handle.Get()) shown->SetColor(color);
        },
        target, colorDuration);
    _colorTween->SetLink(*this);
}

}  // namespace Game::UI
