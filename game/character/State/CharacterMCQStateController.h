#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/character/State/MultiLayerAnimatorController.h"
#include "game/character/api/IEquipmentController.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/vfx/api/Book/BookVFX.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/StatusEventArgs.h"

namespace Game::Character {

// Puts its character into the question pose while a question run is open in the roaming
// view: the book in its left hand, its equipment hidden, the override animation layer
// blended in and its "Interaction" status requested; the run's end undoes it. Nothing
// happens for a run opened in the tower view.
//
// The pose is taken once: a run that takes the popup over while the pose is on adds
// nothing (no second status hold, no second hiding), and the end undoes exactly what the
// start did, also when the view changed in between. So the character's status holds are
// back where they were after every run, however runs follow each other.
//
// The status request goes to every peer of a networked game through
// RPC_PublishStatusRequest, sent by the peer with input authority over the character.
// A character that is no live networked object under this peer's input authority (single
// player: there is no network runner) publishes the request locally instead.
class CharacterMCQStateController final : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr const char* LayerName = "Custom Override Layer";
    // Seconds the layer takes to blend in or out.
    static constexpr float TweenDuration = 1.0f;

    // Set on the character; the layer controller defaults to the character's own.
    Platform::Engine::ObjectHandle<MultiLayerAnimatorController> animationOverrideController;
    Platform::Engine::ObjectHandle<Game::Vfx::BookVFX> bookVFX;

    // The remote call's body, run on every peer (the sender too, never while re-simulating):
    // the peer's copy of the character asks for the status.
    void RPC_PublishStatusRequest(Game::World::PlayerCustomState status, bool enable);

    // The pose is on.
    bool InQuestionPose() const { return _posed; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnPhaseChanged(const Game::Questions::McqPhaseChangeEventArgs& args);
    void Toggle(bool enable);
    void RequestStatus(bool enable);
    // Whether the character is a live networked object under this peer's input authority.
    bool HasNetworkInputAuthority() const;

    std::shared_ptr<IEquipmentController> _equipment;
    std::shared_ptr<Platform::Bus::IPublisher<Game::World::PlayerStatusChangeRequestEventArgs>> _statusRequests;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Questions::McqPhaseChangeEventArgs>> _phases;
    std::shared_ptr<Game::Startup::IGameSettings> _settings;
    bool _posed = false;
    // The trigger of the run open now. A run taking the popup over ends the earlier one only
    // after its own start: that end is stale and keeps the pose.
    std::string _openRun;
};

}  // namespace Game::Character
