/*
 * Switches a character's question pose on and off as question runs start and end. Phase events
 * pass through OnPhaseChanged, which drops ends of runs that are no longer open, and then reach
 * Toggle, which changes something only when the pose really flips. Toggle drives the book, the
 * status request, the equipment and the animation layer together, so each has to be handled in
 * both directions there.
 */
#include "game/character/State/CharacterMCQStateController.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/WorldEnums.h"

namespace Game::Character {

using Game::Questions::McqPhase;
using Game::Questions::McqPhaseChangeEventArgs;
using Game::World::PlayerCustomState;
using Game::World::PlayerStatusChangeRequestEventArgs;

void CharacterMCQStateController::OnConstruct() {
    _equipment = Resolver().Resolve<IEquipmentController>();
    _statusRequests = Resolver().Resolve<Platform::Bus::IPublisher<PlayerStatusChangeRequestEventArgs>>();
    _phases = Resolver().Resolve<Platform::Bus::ISubscriber<McqPhaseChangeEventArgs>>();
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    // A controller assigned beforehand wins; the character's own is only the fallback.
    if (!animationOverrideController) {
        animationOverrideController = GetGameObject().GetComponent<MultiLayerAnimatorController>();
    }
}

std::vector<Platform::Bus::Subscription> CharacterMCQStateController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_phases->Subscribe([this](const McqPhaseChangeEventArgs& args) { OnPhaseChanged(args); }));
    return subscriptions;
}

void CharacterMCQStateController::OnPhaseChanged(const McqPhaseChangeEventArgs& args) {
    if (dynamic_cast<const Game::Questions::McqStartEventArgs*>(&args)) {
        _openRun = args.SourceId;
    } else if (dynamic_cast<const Game::Questions::McqEndEventArgs*>(&args)) {
        // If run A starts, then B, the open run is B. A's end does not match and is ignored; B's
        // end matches, clears the id and goes on to Toggle.
        if (args.SourceId != _openRun) return;
        _openRun.clear();
    }
    Toggle(args.McqPhase == McqPhase::InProgress);
}

void CharacterMCQStateController::Toggle(bool enable) {
    if (enable) {
        // A run taking the popup over finds the pose on: nothing more to take.
        if (_posed || _settings->GameViewMode() != Game::World::GameViewMode::Roaming) return;
    } else if (!_posed) {
        // Nothing was switched on (a run of the tower view, or no run): nothing to undo.
        return;
    }
    // The view mode is tested only when switching on, so a pose taken in roaming view is also
    // undone after a change to another view.
    _posed = enable;

    MultiLayerAnimatorController* layers = animationOverrideController.Get();
    Game::Vfx::BookVFX* book = bookVFX.Get();
    Platform::Engine::Animator* animator = layers ? layers->GetAnimator() : nullptr;
    // The book gets its animator before it is activated further down, and only on the way in.
    if (enable && book) book->SetAnimator(animator);
    RequestStatus(enable);
    _equipment->SetPlayerEquipmentVisibility(&GetGameObject(), !enable);
    const int layer = animator ? animator->GetLayerIndex(LayerName) : -1;
    // A missing controller, animator or layer all give -1: the blend is skipped with a warning,
    // while the other parts of the pose still switch. A valid index implies that layers is not
    // null.
    if (layer >= 0) {
        layers->TweenLayerWeight(layer, enable ? 1.0f : 0.0f, TweenDuration);
    } else {
        Platform::Log::Debug::LogWarning(
            std::string("CharacterMCQStateController: no animator layer \"") + LayerName + "\" to blend", this);
    }
    if (book) {
        // On the way out the book is deactivated while its object is still active, and the object
        // is switched off last.
        book->Activate(enable);
        book->GetGameObject().SetActive(enable);
    }
}

bool CharacterMCQStateController::HasNetworkInputAuthority() const {
    // The multiplayer area has no network runner yet, so the character is never a live
    // networked object: every peer is a single-player game and asks locally.
    return false;
}

void CharacterMCQStateController::RequestStatus(bool enable) {
    if (!HasNetworkInputAuthority()) {
        _statusRequests->Publish(
            PlayerStatusChangeRequestEventArgs(&GetGameObject(), PlayerCustomState::Interaction, enable));
        return;
    }
    RPC_PublishStatusRequest(PlayerCustomState::Interaction, enable);
}

void CharacterMCQStateController::RPC_PublishStatusRequest(PlayerCustomState status, bool enable) {
    _statusRequests->Publish(PlayerStatusChangeRequestEventArgs(&GetGameObject(), status, enable));
}

}  // namespace Game::Character
