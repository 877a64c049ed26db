/*
 * Carries an avatar customisation into the scene: layer visibility, cameras and the model's
 * rotation. A shared base listens to the message bus and passes announcements to the virtual
 * Handle only while the last tower report carried a base; otherwise it holds a copy until one
 * does. The derived handlers branch on the announcement's state, and Start sets up what Update and
 * End then work on, such as the rotation target. The play-mode toggle at the end stands outside
 * this gate and follows a game setting instead.
 */
#include "game/avatar/Popup/AvatarCustomizationHandlers.h"

#include "Platform/Async/Task.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/VirtualCamera.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/tower/api/TowerEventArgs.h"

namespace Game::Avatar {

using Game::Startup::UserInterfaceFlags;

namespace {

// A copy of the announcement of its own class, kept while the gate is shut.
std::shared_ptr<const AvatarCustomizationStateChangeEventArgs> Copy(
    const AvatarCustomizationStateChangeEventArgs& args) {
    // Copying through the base type would slice off the derived data that Update handling casts
    // for, so the concrete class is found first.
    if (const auto* start = dynamic_cast<const AvatarCustomizationStartEventArgs*>(&args))
        return std::make_shared<AvatarCustomizationStartEventArgs>(*start);
    if (const auto* update = dynamic_cast<const AvatarCustomizationUpdateEventArgs*>(&args))
        return std::make_shared<AvatarCustomizationUpdateEventArgs>(*update);
    if (const auto* end = dynamic_cast<const AvatarCustomizationEndEventArgs*>(&args))
        return std::make_shared<AvatarCustomizationEndEventArgs>(*end);
    return nullptr;
}

constexpr UserInterfaceFlags CustomizationHiddenLayers =
    UserInterfaceFlags::DisableTowerUI | UserInterfaceFlags::DisableWorldUI | UserInterfaceFlags::DisableHUDUI;

}  // namespace

std::vector<Platform::Bus::Subscription> AvatarCustomizationBaseHandler::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerBaseReadyEventArgs>>()->Subscribe(
            [this](const Game::Tower::TowerBaseReadyEventArgs& args) {
                _hasTowerBase = args.TowerBase() != nullptr;
                if (!_hasTowerBase || !_held) return;
                // Taken out before Handle runs, so a tower report raised from inside the handler
                // finds nothing to replay, while the local pointer keeps the announcement alive
                // during the call.
                const auto held = std::move(_held);
                _held.reset();
                Handle(*held);
            }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>()->Subscribe(
            [this](const AvatarCustomizationStateChangeEventArgs& args) { OnCustomizationEvent(args); }));
    return subscriptions;
}

void AvatarCustomizationBaseHandler::OnCustomizationEvent(const AvatarCustomizationStateChangeEventArgs& args) {
    if (_hasTowerBase) {
        Handle(args);
        return;
    }
    // Overwrites what was held: a Start followed by an End before a base is ready replays the End
    // alone.
    _held = Copy(args);
}

// Handle uses the settings unchecked, so this has to run before an announcement is let through.
void AvatarCustomizationUIHandler::OnConstruct() { _settings = Resolver().Resolve<Game::Startup::IGameSettings>(); }

void AvatarCustomizationUIHandler::Handle(const AvatarCustomizationStateChangeEventArgs& args) {
    if (args.State() != AvatarCustomizationState::Start && args.State() != AvatarCustomizationState::End) return;
    const UserInterfaceFlags current = _settings->UserInterfaceFlags();
    // Start adds the three bits and End removes the same three, so a value holding only some other
    // flag becomes that flag plus the mask, then that flag alone again.
    const UserInterfaceFlags next = args.State() == AvatarCustomizationState::Start
                                        ? current | CustomizationHiddenLayers
                                        : current & ~CustomizationHiddenLayers;
    Platform::Async::Forget(_settings->SetUserInterfaceFlagsAsync(next));
}

void AvatarCustomizationCameraHandler::OnConstruct() {
    if (camerasParent) camerasParent->SetActive(false);
    for (Platform::Engine::VirtualCamera* camera : {cameraFullBody, cameraHead, cameraBack}) {
        if (camera) camera->SetPriority(cameraPriority);
    }
}

void AvatarCustomizationCameraHandler::Handle(const AvatarCustomizationStateChangeEventArgs& args) {
    switch (args.State()) {
        case AvatarCustomizationState::Start: {
            // The avatar may be absent; the cameras then get a null follow target, which replaces
            // the one from an earlier customisation.
            Platform::Engine::GameObject* avatar = args.Avatar() ? args.Avatar()->AvatarObject.Get() : nullptr;
            for (Platform::Engine::VirtualCamera* camera : {cameraFullBody, cameraHead, cameraBack}) {
                if (camera) camera->SetFollow(avatar ? &avatar->GetTransform() : nullptr);
            }
            // Selected before the parent comes on, so the rig does not come up on the camera left
            // from the last customisation.
            Select(cameraFullBody);
            if (camerasParent) camerasParent->SetActive(true);
            break;
        }
        case AvatarCustomizationState::Update: {
            const auto* update = dynamic_cast<const AvatarCustomizationUpdateEventArgs*>(&args);
            if (!update) return;
            switch (update->Section()) {
                case AvatarCustomizationUpdateSection::FullBody:
                    Select(cameraFullBody);
                    break;
                case AvatarCustomizationUpdateSection::Head:
                    Select(cameraHead);
                    break;
                case AvatarCustomizationUpdateSection::Back:
                    Select(cameraBack);
                    break;
            }
            break;
        }
        case AvatarCustomizationState::End:
            if (camerasParent) camerasParent->SetActive(false);
            break;
        case AvatarCustomizationState::None:
            break;
    }
}

void AvatarCustomizationCameraHandler::Select(Platform::Engine::VirtualCamera* camera) {
    // The chosen camera is switched off too, so that enabling it below is a fresh activation even
    // when it was already selected.
    for (Platform::Engine::VirtualCamera* each : {cameraFullBody, cameraHead, cameraBack}) {
        if (each) each->SetEnabled(false);
    }
    _selected = camera;
    if (!camera) return;
    // Enabled last among cameras of one priority, and above the game's own.
    camera->SetPriority(cameraPriority);
    camera->SetEnabled(true);
}

void AvatarCustomizationPlayerMovementHandler::Handle(const AvatarCustomizationStateChangeEventArgs& args) {
    const Platform::Engine::Vector3 forward{0.0f, 0.0f, 0.0f};
    switch (args.State()) {
        case AvatarCustomizationState::Start: {
            Platform::Engine::GameObject* avatar = args.Avatar() ? args.Avatar()->AvatarObject.Get() : nullptr;
            auto* animator = avatar ? avatar->GetComponentInChildren<Platform::Engine::Animator>() : nullptr;
            // Without an animator the target becomes null, and the Update and End that follow then
            // do nothing.
            _target = animator ? &animator->GetTransform() : nullptr;
            if (!_target.Get()) return;
            if (uiDragRotate) {
                uiDragRotate->SetTargetTransform(_target.Get());
                uiDragRotate->ForceRotation(forward);
            } else {
                _target.Get()->SetLocalEulerAngles(forward);
            }
            break;
        }
        case AvatarCustomizationState::Update: {
            Platform::Engine::Transform* target = _target.Get();
            const auto* update = dynamic_cast<const AvatarCustomizationUpdateEventArgs*>(&args);
            if (!target || !update || !uiDragRotate) return;
            float angle = frontAngle;
            float threshold = angleThreshold;
            // A changed base avatar is tested first, so it is held to the front with the tighter
            // threshold whatever the section: with the defaults, 15 degrees about 0. Otherwise
            // Back takes 80 about 320, Head takes 80 about 0, and the full body keeps its current
            // rotation.
            if (update->UpdatedAvatarComponent() == "baseAvatarName") {
                threshold = newAvatarAngleThreshold;
            } else if (update->Section() == AvatarCustomizationUpdateSection::Back) {
                angle = backAngle;
            } else if (update->Section() != AvatarCustomizationUpdateSection::Head) {
                return;
            }
            // The configured angle is relative to the parent, while the reference includes the
            // parent's rotation. With a parent turned 90 degrees about the up axis and a back
            // angle of 320, the reference stands at 410, that is 50 degrees; without a parent it
            // stays at 320.
            const Platform::Engine::Quaternion parent =
                target->GetParent() ? target->GetParent()->GetRotation() : Platform::Engine::Quaternion::Identity();
            const Platform::Engine::Quaternion reference =
                parent * Platform::Engine::Quaternion::AngleAxis(angle, Platform::Engine::Vector3::Up());
            uiDragRotate->ClampBasedOnReference(reference, threshold, false);
            break;
        }
        case AvatarCustomizationState::End:
            if (Platform::Engine::Transform* target = _target.Get()) {
                if (uiDragRotate) {
                    uiDragRotate->ForceRotation(forward);
                } else {
                    target->SetLocalEulerAngles(forward);
                }
            }
            break;
        case AvatarCustomizationState::None:
            break;
    }
}

void ToggleCustomizationUIsHandler::OnConstruct() {
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    // The event reports changes only, so the mode in force at construction is applied here.
    Apply();
}

std::vector<Platform::Bus::Subscription> ToggleCustomizationUIsHandler::SubscribeToEvents() {
    using Game::Startup::GameSettingChangedEventArgs;
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameSettingChangedEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameSettingChangedEventArgs>>(),
        [this](std::shared_ptr<const GameSettingChangedEventArgs> args, Platform::Async::CancellationToken) {
            // Other settings are ignored, and Apply reads the mode from the settings rather than
            // from the event.
            if (args && args->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) Apply();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

// A mode other than these two leaves both lists active. An object belongs in one list at most: the
// second loop has the last word, so in tower mode it would switch back on what the first switched
// off.
void ToggleCustomizationUIsHandler::Apply() {
    const Game::Startup::GameViewMode mode = _settings->GameViewMode();
    for (Platform::Engine::GameObject* object : disabledInTowerMode) {
        if (object) object->SetActive(mode != Game::Startup::GameViewMode::Tower);
    }
    for (Platform::Engine::GameObject* object : disabledInRoamingMode) {
        if (object) object->SetActive(mode != Game::Startup::GameViewMode::Roaming);
    }
}

}  // namespace Game::Avatar
