#pragma once

#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// An on/off control: a primary-button click or a submit flips it; its graphic (a check
// mark) shows while on. In a group, turning one on turns the others off, and a group
// that may not be all off keeps this one on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool GetIsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UIEvent<bool>& GetOnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }
    ToggleGroup* GetGroup() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool _isOn = false;
    UIEvent<bool> _onValueChanged;
    Engine::ObjectHandle<Graphic> _graphic;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    Engine::ObjectHandle<ToggleGroup> _group;
};

}  // namespace Platform::Ui
