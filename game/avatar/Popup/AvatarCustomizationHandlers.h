#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/ui/api/UIDragRotate.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Avatar {

// What the scene does around a customisation, acted on only while a tower base is ready.
//   inputs: the customisation announcements, the tower bases reported ready (any
//           player's; a report without a base shuts the gate again);
//   state:  whether the last report carried a base, and the latest announcement that
//           came while it did not;
//   output: Handle for each announcement while the gate is open, and once for the held
//           one when a base is next reported ready (then it is dropped).
class AvatarCustomizationBaseHandler : public Game::World::CompositeSubscriberComponent {
public:
    bool HasTowerBase() const { return _hasTowerBase; }

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    // The base handles none.
    virtual void Handle(const AvatarCustomizationStateChangeEventArgs&) {}

private:
    void OnCustomizationEvent(const AvatarCustomizationStateChangeEventArgs& args);

    bool _hasTowerBase = false;
    std::shared_ptr<const AvatarCustomizationStateChangeEventArgs> _held;
};

// Hides the tower, world and HUD layers from a customisation's start to its end; the
// other layers stay as they are. The setting is written without waiting.
class AvatarCustomizationUIHandler : public AvatarCustomizationBaseHandler {
protected:
    void OnConstruct() override;
    void Handle(const AvatarCustomizationStateChangeEventArgs& args) override;

private:
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
};

// Frames the character with the camera of the body region being edited: the three
// cameras outrank the game's own at cameraPriority, follow the avatar from the start,
// and their parent is on from the start to the end. Selecting one switches the other
// two off and the chosen one on, activated last, so it is live among equals.
class AvatarCustomizationCameraHandler : public AvatarCustomizationBaseHandler {
public:
    // Content.
    Platform::Engine::GameObject* camerasParent = nullptr;
    Platform::Engine::VirtualCamera* cameraFullBody = nullptr;
    Platform::Engine::VirtualCamera* cameraHead = nullptr;
    Platform::Engine::VirtualCamera* cameraBack = nullptr;
    int cameraPriority = 100;

    Platform::Engine::VirtualCamera* SelectedCamera() const { return _selected; }

protected:
    void OnConstruct() override;
    void Handle(const AvatarCustomizationStateChangeEventArgs& args) override;

private:
    void Select(Platform::Engine::VirtualCamera* camera);

    Platform::Engine::VirtualCamera* _selected = nullptr;
};

// Turns the character's model back towards the camera of the region being edited, and
// lets the player turn it by dragging; the model faces forward again at the end.
class AvatarCustomizationPlayerMovementHandler : public AvatarCustomizationBaseHandler {
public:
    // Content, in degrees.
    float backAngle = 320.0f;
    float frontAngle = 0.0f;
    float angleThreshold = 80.0f;
    float newAvatarAngleThreshold = 15.0f;
    Game::UI::UIDragRotate* uiDragRotate = nullptr;

    Platform::Engine::Transform* Target() const { return _target.Get(); }

protected:
    void Handle(const AvatarCustomizationStateChangeEventArgs& args) override;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> _target;
};

// Objects that have no place in one play mode: each of disabledInTowerMode is active
// exactly outside tower mode, each of disabledInRoamingMode exactly outside roaming
// mode; set when constructed and after every change of the mode.
class ToggleCustomizationUIsHandler : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    std::vector<Platform::Engine::GameObject*> disabledInTowerMode;
    std::vector<Platform::Engine::GameObject*> disabledInRoamingMode;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void Apply();

    std::shared_ptr<Game::Startup::IGameSettings> _settings;
};

}  // namespace Game::Avatar
