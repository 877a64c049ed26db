/*
 * Drives the player card from bus messages: each handler filters its message, then repaints from
 * the current character, tower or student instead of keeping a copy of their values. Energy
 * changes refresh the bar first and then pass through the fatigue check, which starts or settles
 * the warning; a refused ability starts a finite flash whose completion returns to the same check.
 * Both paths share the four warning tweens, so a start or a stop kills the old set before making
 * new tweens. The bar and grade tweens are kept apart and replaced on each repaint. The widgets
 * are optional and are tested before use, so a card built without some of them still works.
 */
#include "game/hud/Display/HUDUserInfo.h"

#include <cmath>
#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenEnums.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/RectTransform.h"
#include "base/utils/CompositeFormat.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/IPlayerTower.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Hud {

using Game::Character::AbilityStartAttributeBlockedEventArgs;
using Game::Character::AttributeChangeEventArgs;
using Game::Character::RequestCharacterAttributeRefillEventArgs;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameSettingChangedEventArgs;
using Game::Tower::TowerStatusChangedEventArgs;
using Platform::Engine::Color;
using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

// Serves as the message filter, as the word shown in the bar's text and as the attribute named in
// the refill request, so a change here alters all three.
constexpr const char* EnergyAttributeName = "Energy";

// One tween of the warning: in-out sine, `loops` half-cycles back and forth.
void ShapeWarningTween(Platform::Tween::Tween& tween, int loops) {
    tween.SetEase(Platform::Tween::Ease::InOutSine).SetLoops(loops, Platform::Tween::LoopType::Yoyo);
}

// Starts from the fixed `from` colour, not from what the graphic shows now, so that each pulse has
// the same two ends. The setter goes through a handle because the graphic may be gone while the
// tween still runs. A missing graphic gives null, which callers must check.
std::shared_ptr<Platform::Tween::Tween> TweenColor(Platform::Ui::Graphic* graphic, Color from, Color to,
                                                   float duration) {
    if (!graphic) return nullptr;
    Platform::Engine::ObjectHandle<Platform::Ui::Graphic> handle(graphic);
    return TweenManager::Current().To<Color>([from] { return from; },
                                             [handle](Color value) {
                                                 if (auto* target = handle.Get()) target->SetColor(value);
                                             },
                                             to, duration);
}

}  // namespace

// Expects the public widget handles to be filled already: a slider assigned later would get no
// range here, its images would not be looked up, and a late button would have no listener.
void HUDUserInfo::OnConstruct() {
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _staminaConfig = Resolver().Resolve<Game::Character::StaminaNotificationConfig>();
    // Later subsystems register the character and the own tower; until they do, the card
    // shows nothing for either.
    _roamingPlayer = Game::World::AbsentRoamingPlayer::ResolveFrom(Resolver());
    _playerTower = Resolver().Resolve<Game::Tower::IPlayerTower>();

    // Both repaints write a share from 0 to 1, so the sliders' range has to match it.
    for (auto* slider : {staminaSlider.Get(), gradeProgressSlider.Get()}) {
        if (!slider) continue;
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
    }
    // These two images are what the warning tints: the fill's own image and the track image on the
    // slider's object. Without them the warning still runs on the button and the arrow.
    if (auto* slider = staminaSlider.Get()) {
        if (auto* fill = slider->GetFillRect()) _fillImage = fill->GetGameObject().GetComponent<Platform::Ui::Image>();
        _backgroundImage = slider->GetGameObject().GetComponent<Platform::Ui::Image>();
    }
    // This handle is a plain object that may come without a button, as the one HudContent builds
    // does, so one is added when needed; an existing button is reused.
    if (auto* trigger = triggerStaminaMcqButton.Get()) {
        auto* button = trigger->GetComponent<Platform::Ui::Button>();
        if (!button) button = trigger->AddComponent<Platform::Ui::Button>();
        button->GetOnClick().AddListener([this] { RequestRefill(); });
    }
    if (auto* button = staminaRefillButton.Get()) button->GetOnClick().AddListener([this] { RequestRefill(); });
}

// The handlers capture `this`, so the returned subscriptions must not outlive the component.
std::vector<Platform::Bus::Subscription> HUDUserInfo::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The message's content is not needed: Repaint reads the state itself and does nothing until
    // the game is ready.
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs>, Platform::Async::CancellationToken) {
            Repaint();
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs>, Platform::Async::CancellationToken) {
            Repaint();
            return Platform::Async::CompletedTask();
        }));
    // The bar is repainted before the fatigue check. An energy change that arrives during a flash
    // cuts it short, since both outcomes of the check kill the running warning.
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<AttributeChangeEventArgs>>()->Subscribe(
        [this](const AttributeChangeEventArgs& message) {
            if (!_roamingPlayer->IsLocalPlayer(message.Owner()) || !message.Attribute()) return;
            if (message.Attribute()->Name() != EnergyAttributeName) return;
            RepaintEnergyBar();
            CheckFatigue();
        }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>()->Subscribe(
            [this](const AbilityStartAttributeBlockedEventArgs& message) {
                if (!_roamingPlayer->IsLocalPlayer(message.Owner())) return;
                if (message.AttributeName() != EnergyAttributeName) return;
                FlashError();
            }));
    // Towers are compared by identity, so other players' towers are ignored. The grade is painted
    // on Ready alone; Repaint does not touch it.
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<TowerStatusChangedEventArgs>>()->Subscribe(
        [this](const TowerStatusChangedEventArgs& message) {
            if (message.Tower() != _playerTower.get()) return;
            if (message.State() == Game::Tower::TowerState::Ready) RepaintGrade();
        }));
    return subscriptions;
}

// The tweens' callbacks must not reach a destroyed card: the flash's completion calls CheckFatigue
// through `this`. The bar and grade tweens are killed separately because KillWarningTweens covers
// just the warning's four.
void HUDUserInfo::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    KillWarningTweens();
    for (auto* tween : {&_staminaTween, &_gradeTween}) {
        if (*tween) (*tween)->Kill();
    }
}

// Gives both the attribute and its owner, since callers also need the owner's fatigue threshold. A
// non-null result guarantees a non-null `owner`; after a null result `owner` must not be relied
// on. Callers fetch the pointers anew each time and do not store them.
const Game::Character::CharacterAttribute* HUDUserInfo::EnergyAttribute(
    const Game::Character::ICharacterAttributes*& owner) const {
    owner = nullptr;
    const Game::Character::CharacterAttribute* energy = nullptr;
    if (!_roamingPlayer->TryGetAttributes(owner) || !owner) return nullptr;
    if (!owner->TryGetEnergyAttribute(energy)) return nullptr;
    return energy;
}

void HUDUserInfo::Repaint() {
    if (_stateContainer->GameState() != Game::Startup::GameState::GameReady) return;
    RepaintEnergyBar();
    // A ready game has its student; a state without one leaves the picture as it is.
    auto student = _stateContainer->CurrentStudent();
    if (auto* picture = profilePic.Get(); picture && student) picture->Repaint(std::move(student));
}

void HUDUserInfo::RepaintEnergyBar() {
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    const auto* energy = EnergyAttribute(attributes);
    if (!energy) return;
    // With a minimum of 0, a maximum of 200 and a value of 90 this gives 0.45, shown as "Energy
    // 45%". An empty or reversed range gives 0 instead of a division by zero.
    const float range = energy->MaxValue() - energy->MinValue();
    const float normalized = range > 0.0f ? (energy->Value() - energy->MinValue()) / range : 0.0f;
    if (auto* slider = staminaSlider.Get()) {
        // Two live tweens would both write the slider. The new one starts from the value shown at
        // that moment, so the bar turns towards its new target without a jump.
        if (_staminaTween) _staminaTween->Kill();
        Platform::Engine::ObjectHandle<Platform::Ui::Slider> handle(slider);
        auto tween = TweenManager::Current().To<float>([handle] { return handle ? handle.Get()->GetValue() : 0.0f; },
                                                       [handle](float value) {
                                                           if (auto* target = handle.Get()) target->SetValue(value);
                                                       },
                                                       normalized, staminaChangeDuration);
        tween->SetEase(staminaChangeEase).SetLink(*this);
        _staminaTween = tween;
    }
    // The text shows the target at once while the bar is still moving. In the default rounding
    // mode halves go to the even number, so 12.5 becomes 12.
    const int percent = static_cast<int>(std::nearbyint(normalized * 100.0f));
    if (auto* text = staminaText.Get()) {
        text->SetText(Base::Utils::CompositeFormat::Format("{0} {1}%", EnergyAttributeName, percent));
    }
    // The button offers a refill while there is something to refill.
    if (auto* button = staminaRefillButton.Get())
        button->GetGameObject().SetActive(energy->Value() < energy->MaxValue());
    if (auto* arrow = lowStaminaArrow.Get()) arrow->SetActive(energy->Value() < attributes->EnergyFatigueThreshold());
}

// The threshold itself counts as fatigued: with a threshold of 20, a value of 20 starts the
// warning and 21 settles it. While energy stays low, each change restarts the warning, so its
// tempo and colours follow the new value.
void HUDUserInfo::CheckFatigue() {
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    const auto* energy = EnergyAttribute(attributes);
    if (!energy) return;
    if (energy->Value() <= attributes->EnergyFatigueThreshold()) {
        StartFatiguedStateAnimation(_staminaConfig->MinDefaultDuration, _staminaConfig->DefaultDurationMultiplier, -1);
    } else {
        StopFatiguedStateAnimation();
    }
}

// A multiplier of 0 makes the tempo independent of the energy left. With 3 loops the configured
// duration is divided by (3 - 1) * 2 = 4.
void HUDUserInfo::FlashError() {
    const int loops = _staminaConfig->StaminaErrorLoops;
    // Fewer than two loops would divide by zero or go backwards: one loop then lasts the
    // whole flash.
    const float halfCycles = loops > 1 ? static_cast<float>((loops - 1) * 2) : 1.0f;
    StartFatiguedStateAnimation(_staminaConfig->StaminaErrorDuration / halfCycles, 0.0f, loops);
}

void HUDUserInfo::StartFatiguedStateAnimation(float minDuration, float durationMultiplier, int loops) {
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    const auto* energy = EnergyAttribute(attributes);
    // This return comes before the kill, so a missing attribute leaves a running warning
    // untouched.
    if (!energy) return;
    const float threshold = attributes->EnergyFatigueThreshold();
    // The share of the threshold that is left: 10 of 20 gives 0.5. A zero threshold counts as
    // nothing left.
    const float normalized = threshold != 0.0f ? energy->Value() / threshold : 0.0f;
    const float multiplier = _staminaConfig->CalculateColorMultiplier(1.0f - normalized, loops);
    KillWarningTweens();
    _warningLoops = loops;
    // Less energy means faster pulses. With a minimum of 0.5 and a multiplier of 1, a share of 0.5
    // lasts 1.0 and an empty bar lasts 0.5.
    const float duration = normalized * durationMultiplier + minDuration;
    const Color fatiguedFill = _staminaConfig->CalculateFatiguedColorFill(multiplier);

    // Passes null through, so a missing widget simply leaves its member empty.
    auto shape = [&](std::shared_ptr<Platform::Tween::Tween> tween) {
        if (tween) {
            ShapeWarningTween(*tween, loops);
            tween->SetLink(*this);
        }
        return tween;
    };
    _buttonTween = shape(TweenColor(
        staminaRefillButton ? staminaRefillButton.Get()->GetGameObject().GetComponent<Platform::Ui::Image>() : nullptr,
        Color::White(), fatiguedFill, duration));
    _arrowColorTween = shape(
        TweenColor(lowStaminaArrowImage.Get(), lowStaminaArrowDefaultColor, lowStaminaArrowFatiguedColor, duration));
    if (auto* arrow = lowStaminaArrow.Get()) {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> handle(arrow);
        const Vector3 from = lowStaminaArrowDefaultPosition;
        _arrowPositionTween =
            shape(TweenManager::Current().To<Vector3>([from] { return from; },
                                                      [handle](Vector3 value) {
                                                          if (auto* target = handle.Get())
                                                              target->GetTransform().SetLocalPosition(value);
                                                      },
                                                      lowStaminaArrowFatiguedPosition, duration));
    }

    // Track and fill are tinted one after the other, so with both present one pass takes twice
    // `duration`. The looping is set on the sequence, not on its parts, so that the pair repeats
    // as a whole.
    auto sequence = TweenManager::Current().CreateSequence();
    auto background = TweenColor(_backgroundImage.Get(), _staminaConfig->DefaultColorBackground,
                                 _staminaConfig->CalculateFatiguedColorBackground(multiplier), duration);
    auto fill = TweenColor(_fillImage.Get(), Color::White(), fatiguedFill, duration);
    for (const auto& part : {background, fill}) {
        if (!part) continue;
        part->SetEase(Platform::Tween::Ease::InOutSine);
        sequence->Append(part);
    }
    sequence->SetLoops(loops, Platform::Tween::LoopType::Yoyo);
    sequence->SetLink(*this);
    // An endless warning has no end to react to. A finite flash hands over to the check, which
    // goes on to the fatigued warning or settles the card.
    if (loops != -1) sequence->OnComplete([this] { CheckFatigue(); });
    _fatigueSequence = sequence;
}

// Kills the pulses first, as they would keep overwriting the colours and the arrow's position on
// their way back to rest.
void HUDUserInfo::StopFatiguedStateAnimation() {
    KillWarningTweens();
    _warningLoops = 0;
    // Unlike TweenColor, this reads the current colour as its start, so a pulse stopped halfway
    // fades out from where it was.
    auto settle = [this](Platform::Ui::Graphic* graphic, Color to) {
        if (!graphic) return;
        Platform::Engine::ObjectHandle<Platform::Ui::Graphic> handle(graphic);
        auto tween =
            TweenManager::Current().To<Color>([handle] { return handle ? handle.Get()->GetColor() : Color::White(); },
                                              [handle](Color value) {
                                                  if (auto* target = handle.Get()) target->SetColor(value);
                                              },
                                              to, staminaChangeDuration);
        tween->SetEase(staminaChangeEase).SetLink(*this);
    };
    settle(_fillImage.Get(), Color::White());
    settle(_backgroundImage.Get(), _staminaConfig->DefaultColorBackground);
    settle(
        staminaRefillButton ? staminaRefillButton.Get()->GetGameObject().GetComponent<Platform::Ui::Image>() : nullptr,
        Color::White());
    settle(lowStaminaArrowImage.Get(), lowStaminaArrowDefaultColor);
    if (auto* arrow = lowStaminaArrow.Get()) {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> handle(arrow);
        auto tween = TweenManager::Current().To<Vector3>(
            [handle] { return handle ? handle.Get()->GetTransform().GetLocalPosition() : Vector3{}; },
            [handle](Vector3 value) {
                if (auto* target = handle.Get()) target->GetTransform().SetLocalPosition(value);
            },
            lowStaminaArrowDefaultPosition, staminaChangeDuration);
        tween->SetEase(staminaChangeEase).SetLink(*this);
    }
}

bool HUDUserInfo::IsWarningRunning() const { return _fatigueSequence && _fatigueSequence->IsActive(); }

// Resetting the pointers makes IsWarningRunning false at once. `_warningLoops` is left alone; the
// start and the stop set it right after this call.
void HUDUserInfo::KillWarningTweens() {
    for (auto* tween : {&_fatigueSequence, &_buttonTween, &_arrowColorTween, &_arrowPositionTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

// Without a stack or a current grade the card keeps what it last showed.
void HUDUserInfo::RepaintGrade() {
    const auto* stack = _playerTower->DataContext();
    if (!stack) return;
    const auto grade = stack->GetCurrentGrade();
    if (!grade) return;
    const int earned = grade->XpDetails.Earned;
    const int max = grade->XpDetails.Max;
    if (auto* text = gradeProgressText.Get()) {
        text->SetText(Base::Utils::CompositeFormat::Format("{0} / {1} XP", earned, max));
    }
    if (auto* slider = gradeProgressSlider.Get()) {
        if (_gradeTween) _gradeTween->Kill();
        // 30 of 120 XP fills a quarter of the bar; a grade with no XP to earn shows an empty bar.
        const float progress = max > 0 ? static_cast<float>(earned) / static_cast<float>(max) : 0.0f;
        Platform::Engine::ObjectHandle<Platform::Ui::Slider> handle(slider);
        auto tween = TweenManager::Current().To<float>([handle] { return handle ? handle.Get()->GetValue() : 0.0f; },
                                                       [handle](float value) {
                                                           if (auto* target = handle.Get()) target->SetValue(value);
                                                       },
                                                       progress, gradeProgressChangeDuration);
        tween->SetEase(gradeProgressChangeEase).SetLink(*this);
        _gradeTween = tween;
    }
    if (auto* name = gradeNameText.Get()) name->SetText(grade->FormattedDisplayName);
    if (auto* label = gradeLabelText.Get()) {
        // An empty remaining time stands for a finished grade; "2 days" would read "2 days to
        // complete".
        label->SetText(grade->RemainingTime.empty() ? std::string("Grade completed")
                                                    : grade->RemainingTime + " to complete");
    }
}

// Publishes the request and changes nothing on the card; the bar moves when an energy change
// message arrives. Both energy buttons send the same trigger name.
void HUDUserInfo::RequestRefill() {
    Resolver().Resolve<Platform::Bus::IPublisher<RequestCharacterAttributeRefillEventArgs>>()->Publish(
        RequestCharacterAttributeRefillEventArgs(EnergyAttributeName, StaminaBarMcqTriggerInternalName));
}

}  // namespace Game::Hud
