#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Character/CharacterEvent.h"
#include "Platform/Character/ILookSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/ICharacterCamera.h"
#include "game/world/Cameras/ViewType.h"
#include "game/world/api/Cameras/ICharacterCameraController.h"

namespace Game::World {

// An axis of the character's player input that raises a named event on the camera's
// controller with its amount, each frame it is not at rest.
struct ActiveInputEvent {
    std::string AxisName;
    std::string EventName;
};

// The character camera controller on the world camera: it knows the character it serves,
// owns the view types and keeps one active, places its own object (the camera) from the
// active view each late update, and answers the character's look direction from it. The
// character's locomotion looks through it while it is attached. It also carries the named
// events its input handler raises and the pool of input events that views borrow.
// inputs: the character, the rotation input of the frame, the active view;
// state:  the character, initialised, the views, the pool;
// output: the camera's transform, the look direction, OnAttachCharacter.
class CameraController final : public Platform::Engine::Component,
                               public Platform::Character::ILookSource,
                               public Platform::Input::ICharacterCamera,
                               public ICharacterCameraController {
public:
    ~CameraController() override;

    Platform::Engine::GameObject* Character() const { return _character.Get(); }
    Platform::Engine::GameObject* AttachedCharacter() const override { return Character(); }
    // None detaches. The previous character's locomotion stops looking through this one.
    void SetCharacter(Platform::Engine::GameObject* character);
    // A character is attached and alive.
    bool IsInitialized() const override { return _initialized && _character.Get() != nullptr; }
    // The new character, or null when it was taken away.
    [[nodiscard]] Platform::Engine::EventConnection OnAttachCharacter(
        std::function<void(Platform::Engine::GameObject*)> handler) override {
        return _attached.Connect(std::move(handler));
    }

    // The first view added is active until another is set.
    template <class T, class... A>
    T& AddViewType(A&&... args) {
        auto view = std::make_unique<T>(std::forward<A>(args)...);
        T& result = *view;
        Adopt(std::move(view));
        return result;
    }
    const std::vector<std::unique_ptr<ViewType>>& ViewTypes() const { return _viewTypes; }
    ViewType* ActiveViewType() const { return _active; }
    template <class T>
    T* GetViewType() const {
        for (const auto& view : _viewTypes) {
            if (auto* found = dynamic_cast<T*>(view.get())) return found;
        }
        return nullptr;
    }
    // False (logged) for a view that is not this controller's.
    bool SetViewType(ViewType& view);

    // The rotation input of this frame, taken by the next late update.
    void SetRotationInput(float horizontal, float vertical) { _rotationInput = {horizontal, vertical}; }

    Platform::Engine::Vector3 LookDirection() const override;
    // How far the player's aim reaches from the camera (units), told to the other peers.
    float lookDirectionDistance = 100.0f;
    float LookDirectionDistance() const override { return lookDirectionDistance; }
    // Degrees below the horizontal the camera looks (negative above).
    float Pitch() const override;
    // The active view's look position.
    Platform::Engine::Vector3 LookPosition(bool characterLookPosition) const override;

    // Named events with an amount, raised by the input handler for its input events.
    [[nodiscard]] Platform::Engine::EventConnection SubscribeEvent(const std::string& name,
                                                                   std::function<void(float)> handler);
    void RaiseEvent(const std::string& name, float amount) const;
    bool HasEventSubscribers(const std::string& name) const;

    // The pool of input events the views borrow and give back.
    ActiveInputEvent* GetPooledInputEvent();
    void ReturnPooledInputEvent(ActiveInputEvent* inputEvent);

protected:
    void LateUpdate() override;

private:
    void Adopt(std::unique_ptr<ViewType> view);
    void SetLookSourceOf(Platform::Engine::GameObject* character, bool attach);

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _character;
    bool _initialized = false;
    Platform::Character::CharacterEvent<Platform::Engine::GameObject*> _attached;
    std::vector<std::unique_ptr<ViewType>> _viewTypes;
    ViewType* _active = nullptr;
    std::pair<float, float> _rotationInput{0.0f, 0.0f};
    std::map<std::string, Platform::Character::CharacterEvent<float>> _events;
    std::vector<std::unique_ptr<ActiveInputEvent>> _pool;
    std::vector<std::unique_ptr<ActiveInputEvent>> _lent;
};

}  // namespace Game::World
