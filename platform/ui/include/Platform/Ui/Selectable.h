#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// The animator triggers a selectable sets per state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

// The tints of a selectable's states, and how fast it fades between them.
struct ColorBlock {
    Engine::Color normalColor = Engine::Color::White();
    Engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Engine::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// The sprites a selectable swaps in per state (none: the image's own sprite shows).
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// How navigation (arrow keys, a stick) leaves a selectable: not at all, to the best
// placed selectable in the direction (horizontal, vertical or both), or to the ones
// named here.
struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    // Horizontal or Vertical only: from the last one on to the first.
    bool wrapAround = false;
    Engine::ObjectHandle<Selectable> selectOnUp;
    Engine::ObjectHandle<Selectable> selectOnDown;
    Engine::ObjectHandle<Selectable> selectOnLeft;
    Engine::ObjectHandle<Selectable> selectOnRight;
};

// A control the user can select, press and navigate between. Its state is Disabled
// when it is not interactable (itself or through a canvas group), else Pressed while
// the primary button is down on it, else Selected while it is the event system's
// selected object, else Highlighted while the pointer is over it, else Normal. Each
// change runs the transition: a colour tint of the target graphic, a sprite swap on
// the target image (its override sprite), or an animator trigger (kept for the
// animation layer to read).
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by every canvas group above. A control may widen it
    // (a dropdown that opens even while its form is locked).
    virtual bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& GetColors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state);
    const AnimationTriggers& GetAnimationTriggers() const { return _animationTriggers; }
    void SetAnimationTriggers(const AnimationTriggers& triggers) { _animationTriggers = triggers; }
    // The trigger last set by an Animation transition.
    const std::string& GetLastAnimationTrigger() const { return _lastTrigger; }

    // Borrowed: a graphic of this object or a child.
    Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;

    const Navigation& GetNavigation() const { return _navigation; }
    void SetNavigation(const Navigation& navigation) { _navigation = navigation; }

    SelectionState GetCurrentSelectionState() const;
    // Makes this the event system's selected object.
    virtual void Select();

    Selectable* FindSelectable(Engine::Vector3 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCanvasGroupChanged() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows a state: the transition, instantly or with the colours' fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();
    bool IsPressed() const;
    bool IsHighlighted() const;

private:
    void Navigate(AxisEventData& eventData, Selectable* target);

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    AnimationTriggers _animationTriggers;
    std::string _lastTrigger;
    Engine::ObjectHandle<Graphic> _targetGraphic;
    Navigation _navigation;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace Platform::Ui
