#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/character/api/StaminaNotificationConfig.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/ILumenspireStackProgress.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// The player card: the energy bar with its refill buttons, the grade progress and the
// low-energy warning.
//   inputs: energy changes and refused abilities of the local character, the own tower's
//           Ready state, setting and game-state changes;
//   state:  the four warning tweens (fatigue sequence, button, arrow colour, arrow move);
//   output: the bar, texts and colours, and the refill request on either energy button.
// The warning is stopped, running endlessly (fatigued) or flashing a fixed number of
// loops (a refused ability), after which the fatigue check decides again.
class HUDUserInfo : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr const char* StaminaBarMcqTriggerInternalName = "StaminaBar";

    Platform::Engine::ObjectHandle<Game::UI::UserProfileImage> profilePic;

    Platform::Engine::ObjectHandle<Platform::Ui::Slider> staminaSlider;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> staminaText;
    float staminaChangeDuration = 0.3f;
    Platform::Tween::Ease staminaChangeEase = Platform::Tween::Ease::Linear;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> triggerStaminaMcqButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> staminaRefillButton;

    Platform::Engine::ObjectHandle<Platform::Ui::Slider> gradeProgressSlider;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> gradeProgressText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> gradeLabelText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> gradeNameText;
    float gradeProgressChangeDuration = 0.3f;
    Platform::Tween::Ease gradeProgressChangeEase = Platform::Tween::Ease::Linear;

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> lowStaminaArrow;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> lowStaminaArrowImage;
    Platform::Engine::Color lowStaminaArrowDefaultColor = Platform::Engine::Color::White();
    Platform::Engine::Color lowStaminaArrowFatiguedColor = Platform::Engine::Color::Red();
    Platform::Engine::Vector3 lowStaminaArrowDefaultPosition;
    Platform::Engine::Vector3 lowStaminaArrowFatiguedPosition;

    // Stops the running warning and starts it anew; nothing without the energy attribute.
    void StartFatiguedStateAnimation(float minDuration, float durationMultiplier, int loops);

    // What the tests and the benchmark read.
    bool IsWarningRunning() const;
    int WarningLoops() const { return _warningLoops; }
    Platform::Ui::Image* FillImage() const { return _fillImage.Get(); }
    Platform::Ui::Image* BackgroundImage() const { return _backgroundImage.Get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    const Game::Character::CharacterAttribute* EnergyAttribute(
        const Game::Character::ICharacterAttributes*& owner) const;
    void Repaint();
    void RepaintEnergyBar();
    void CheckFatigue();
    void FlashError();
    void StopFatiguedStateAnimation();
    void RepaintGrade();
    void RequestRefill();
    void KillWarningTweens();

    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<const Game::Character::StaminaNotificationConfig> _staminaConfig;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;

    Platform::Engine::ObjectHandle<Platform::Ui::Image> _fillImage;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> _backgroundImage;
    std::shared_ptr<Platform::Tween::Tween> _fatigueSequence;
    std::shared_ptr<Platform::Tween::Tween> _buttonTween;
    std::shared_ptr<Platform::Tween::Tween> _arrowColorTween;
    std::shared_ptr<Platform::Tween::Tween> _arrowPositionTween;
    std::shared_ptr<Platform::Tween::Tween> _staminaTween;
    std::shared_ptr<Platform::Tween::Tween> _gradeTween;
    int _warningLoops = 0;
};

}  // namespace Game::Hud
