#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIEvent.h"

namespace Game::UI {

// An on/off switch that shows its state by an icon, a colour and sets of objects. Its
// visuals are applied again, instantly, whenever it is enabled or starts, so a switch set
// while hidden shows the right state once it is shown.
class SwitchToggle : public Platform::Ui::Selectable,
                     public Platform::Ui::IPointerClickHandler,
                     public Platform::Ui::ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = Platform::Ui::UIEvent<bool>;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> targetImage;
    bool useIcon = true;
    bool useColor = true;
    bool useObjects = false;
    std::shared_ptr<Platform::Ui::Sprite> onIcon;
    std::shared_ptr<Platform::Ui::Sprite> offIcon;
    Platform::Engine::Color onColor = Platform::Engine::Color::White();
    Platform::Engine::Color offColor = Platform::Engine::Color::White();
    float colorDuration = 0.3f;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> onObjects;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> offObjects;
    ToggleEvent onValueChanged;

    bool isOn() const { return m_IsOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    // A value equal to the current one changes nothing and raises nothing.
    void Set(bool value, bool sendCallback);

    // Only the primary button toggles.
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;
    void OnSubmit(Platform::Ui::BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InternalToggle();
    void PlayEffect(bool instant);
    void PlayColor(Platform::Ui::Image& image, bool instant);

    bool m_IsOn = false;
    std::shared_ptr<Platform::Tween::Tween> _colorTween;
};

}  // namespace Game::UI
