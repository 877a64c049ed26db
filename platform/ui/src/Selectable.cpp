/*
 * Tracks whether a control is hovered, pressed, selected or disabled, shows that state on a target
 * graphic, and finds the neighbour that directional input moves to. Event handlers and setters
 * change a flag or setting and then re-evaluate; one state is picked by priority and rendered as a
 * tint, a sprite or a trigger name. Enabled controls register with the UI runtime, and that list
 * is what the directional search scans. State transitions do nothing while the control is
 * inactive, so disabling it uses a separate reset.
 */
#include "Platform/Ui/Selectable.h"

#include <limits>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIRuntime.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// The point on the rectangle's edge in a direction of its own space.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 direction) {
    if (!rect) return Vector3::Zero();
    // Scales the larger component to 1 or -1, which puts the point on the edge instead of on a
    // circle. Direction (0.6, 0.8) becomes (0.75, 1), and a 100 by 40 rectangle gives (37.5, 20)
    // from its centre. A zero direction skips the division and yields the centre.
    if (direction != Vector2::Zero()) direction /= std::max(std::fabs(direction.x), std::fabs(direction.y));
    const Engine::Rect bounds = rect->GetRect();
    const Vector2 point = bounds.Center() + Vector2::Scale(bounds.Size(), direction * 0.5f);
    return {point.x, point.y, 0.0f};
}

}  // namespace

void Selectable::Awake() {
    // A graphic that is already assigned is kept; otherwise one on the same object is used.
    if (!_targetGraphic.Get()) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIRuntime::Current().Register(*this);
    // The object may already have been selected while this control was disabled, so the flag is
    // picked up from the event system.
    if (EventSystem* eventSystem = EventSystem::GetCurrent();
        eventSystem && eventSystem->GetCurrentSelectedGameObject() == &GetGameObject()) {
        _hasSelection = true;
    }
    _pointerDown = false;
    // Instant, so that the control appears in its state without fading in.
    DoStateTransition(GetCurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Unlike OnEnable, this copes with the runtime being gone already.
    if (UIRuntime* runtime = UIRuntime::TryCurrent()) runtime->Unregister(*this);
    InstantClearState();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!_interactable) {
        // A control switched off gives up the selection if it holds it, before its state is
        // evaluated anew.
        if (EventSystem* eventSystem = EventSystem::GetCurrent();
            eventSystem && eventSystem->GetCurrentSelectedGameObject() == &GetGameObject()) {
            eventSystem->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

// Both the control's own flag and the combined canvas groups must allow interaction, so a group
// can disable the control without touching _interactable.
bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Combined(GetGameObject()).interactable; }

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    _spriteState = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState();
}

// Null when the target graphic is missing or is not an image; the sprite swap then does nothing.
Image* Selectable::GetImage() const { return dynamic_cast<Image*>(_targetGraphic.Get()); }

// The order of the tests is the priority. A selected control under the pointer counts as Selected,
// not Highlighted, and a disabled one shows as Disabled even while it is held down.
Selectable::SelectionState Selectable::GetCurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActive() && _pointerDown; }
bool Selectable::IsHighlighted() const { return IsActive() && _pointerInside; }

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(GetCurrentSelectionState(), false);
}

// Drops the flags and undoes the visuals directly, because DoStateTransition returns early on an
// inactive control.
void Selectable::InstantClearState() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    switch (_transition) {
        case Transition::ColorTint:
            if (Graphic* graphic = _targetGraphic.Get())
                graphic->CrossFadeColor(Engine::Color::White(), 0.0f, true, true);
            break;
        case Transition::SpriteSwap:
            if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
            break;
        case Transition::Animation:
            _lastTrigger = _animationTriggers.normalTrigger;
            break;
        case Transition::None:
            break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!IsActive()) return;
    // The values for Normal are the defaults; the other states replace all three. The null sprite
    // means that Normal takes the override sprite off again.
    Engine::Color tint = _colors.normalColor;
    std::shared_ptr<Sprite> sprite;
    const std::string* trigger = &_animationTriggers.normalTrigger;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = _colors.highlightedColor;
            sprite = _spriteState.highlightedSprite;
            trigger = &_animationTriggers.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            sprite = _spriteState.pressedSprite;
            trigger = &_animationTriggers.pressedTrigger;
            break;
        case SelectionState::Selected:
            tint = _colors.selectedColor;
            sprite = _spriteState.selectedSprite;
            trigger = &_animationTriggers.selectedTrigger;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            sprite = _spriteState.disabledSprite;
            trigger = &_animationTriggers.disabledTrigger;
            break;
    }
    switch (_transition) {
        case Transition::ColorTint:
            if (Graphic* graphic = _targetGraphic.Get()) {
                // The multiplier scales the chosen tint before the fade; an instant change uses a
                // duration of zero.
                graphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0.0f : _colors.fadeDuration, true,
                                        true);
            }
            break;
        case Transition::SpriteSwap:
            if (Image* image = GetImage()) image->SetOverrideSprite(sprite);
            break;
        case Transition::Animation:
            // This branch only records the trigger's name.
            _lastTrigger = *trigger;
            break;
        case Transition::None:
            break;
    }
}

void Selectable::Select() {
    EventSystem* eventSystem = EventSystem::GetCurrent();
    // Refuses to change the selection while the event system is in the middle of changing it, as
    // can happen when called from a selection handler.
    if (!eventSystem || eventSystem->IsAlreadySelecting()) return;
    eventSystem->SetSelectedGameObject(&GetGameObject());
}

// inputs: every enabled selectable's centre;
// output: the one best placed in the direction from this one's edge: most in line,
//         nearest (the dot product over the squared distance); with wrap-around and
//         nothing ahead, the farthest one behind.
Selectable* Selectable::FindSelectable(Vector3 direction) const {
    direction = direction.Normalized();
    // The edge point is worked out in the rectangle's own space, so the world direction is rotated
    // back into it first.
    const Vector3 local = Engine::Quaternion::Inverse(GetTransform().GetRotation()) * direction;
    const Vector3 from = GetTransform().TransformPoint(PointOnRectEdge(GetRectTransform(), {local.x, local.y}));
    // Wrap-around applies only when navigation is limited to a single axis.
    const bool wrap = _navigation.wrapAround && (_navigation.mode == Navigation::Mode::Vertical ||
                                                 _navigation.mode == Navigation::Mode::Horizontal);
    float bestScore = -std::numeric_limits<float>::infinity();
    float bestFurthest = -std::numeric_limits<float>::infinity();
    Selectable* best = nullptr;
    Selectable* furthest = nullptr;
    for (Selectable* candidate : UIRuntime::Current().Selectables()) {
        // A control with navigation off cannot be reached by direction, even when it is
        // interactable.
        if (candidate == this || !candidate->IsInteractable() || candidate->_navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* rect = candidate->GetRectTransform();
        const Vector2 centre = rect ? rect->GetRect().Center() : Vector2::Zero();
        const Vector3 toCandidate = candidate->GetTransform().TransformPoint({centre.x, centre.y, 0.0f}) - from;
        const float dot = Vector3::Dot(direction, toCandidate);
        if (wrap && dot < 0.0f) {
            // Grows with distance, so the control farthest behind wins: 30 straight behind scores
            // 30 * 900 = 27000, and 10 behind scores 1000.
            const float score = -dot * toCandidate.SqrMagnitude();
            if (score > bestFurthest) {
                bestFurthest = score;
                furthest = candidate;
            }
            continue;
        }
        // Skips what lies level or behind, and also a centre exactly at the starting point, which
        // would make the division below 0 / 0.
        if (dot <= 0.0f) continue;
        // With a unit direction this is the cosine of the angle over the distance. A centre 10
        // straight ahead scores 10 / 100 = 0.1; one 4 ahead and 8 to the side is nearer but scores
        // 4 / 80 = 0.05. On equal scores the earlier candidate stays.
        const float score = dot / toCandidate.SqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return wrap && !best ? furthest : best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // An explicit neighbour is returned as it stands, even if null; there is no fallback to the
    // search.
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnLeft.Get();
    // The mode is tested as bits, so any mode that contains the Horizontal bit searches sideways.
    // The direction follows the control's own rotation.
    if (static_cast<int>(_navigation.mode) & static_cast<int>(Navigation::Mode::Horizontal))
        return FindSelectable(GetTransform().GetRotation() * Vector3::Left());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnRight.Get();
    if (static_cast<int>(_navigation.mode) & static_cast<int>(Navigation::Mode::Horizontal))
        return FindSelectable(GetTransform().GetRotation() * Vector3::Right());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnUp.Get();
    // Tests the Vertical bit, so a purely horizontal mode finds nothing up or down.
    if (static_cast<int>(_navigation.mode) & static_cast<int>(Navigation::Mode::Vertical))
        return FindSelectable(GetTransform().GetRotation() * Vector3::Up());
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (_navigation.mode == Navigation::Mode::Explicit) return _navigation.selectOnDown.Get();
    if (static_cast<int>(_navigation.mode) & static_cast<int>(Navigation::Mode::Vertical))
        return FindSelectable(GetTransform().GetRotation() * Vector3::Down());
    return nullptr;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // With no target, or an inactive one, the event keeps its selected object and the selection
    // stays where it is. Explicit neighbours need this check, as they skip the search's filters.
    if (target && target->IsActive()) eventData.SetSelectedObject(&target->GetGameObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing also selects, unless navigation is off. Such a control still shows the pressed
    // state.
    if (IsInteractable() && _navigation.mode != Navigation::Mode::None) {
        if (EventSystem* eventSystem = eventData.GetEventSystem())
            eventSystem->SetSelectedGameObject(&GetGameObject(), eventData);
    }
    // Recorded even when the control is not interactable. The state stays Disabled then, but turns
    // to Pressed if interaction is allowed while the button is still down.
    _pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The state falls back to Selected if the press took the selection, otherwise to Highlighted
    // or Normal.
    _pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded in any state, so the highlight appears as soon as a press ends or the control
    // becomes interactable.
    _pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

// A group change can alter what IsInteractable returns without any flag here changing, so the
// state has to be worked out again.
void Selectable::OnCanvasGroupChanged() { EvaluateAndTransitionToSelectionState(); }

}  // namespace Platform::Ui
