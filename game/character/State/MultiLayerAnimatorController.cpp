/*
 * Runs timed changes on an animator, keeping each running tween in a map by layer index or
 * parameter name. Starting one first kills the entry under the same key, and disabling the
 * component kills them all. Finished tweens stay in the maps until replaced or cleared, so queries
 * and kills test IsActive as well as presence.
 */
#include "game/character/State/MultiLayerAnimatorController.h"

#include <exception>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenManager.h"

namespace Game::Character {

using Platform::Engine::Animator;
using Platform::Engine::ObjectHandle;

void MultiLayerAnimatorController::Awake() {
    // Keeps an animator that was set before Awake.
    if (!_animator) _animator = GetGameObject().GetComponent<Animator>();
}

void MultiLayerAnimatorController::SetAnimator(Animator* animator) {
    if (_animator.Get() == animator) return;
    // Tweens already running hold their own handle and go on driving the previous animator.
    _animator = animator;
}

void MultiLayerAnimatorController::TweenLayerWeight(int layerIndex, float targetWeight, float duration) {
    if (!_animator) {
        Platform::Log::Debug::LogError("Animator is null in " + GetGameObject().GetName() + ", wont tween layer weight",
                                       this);
        return;
    }
    // Two tweens on one layer would both write its weight, so the old one goes first.
    StopLayerTween(layerIndex);
    try {
        // The callbacks outlive this call, so they capture a handle by value and look the animator
        // up at each use; once it is gone, reads give 0 and writes do nothing.
        ObjectHandle<Animator> animator = _animator;
        auto tween = Platform::Tween::TweenManager::Current().To<float>(
            [animator, layerIndex] {
                const Animator* alive = animator.Get();
                return alive ? alive->GetLayerWeight(layerIndex) : 0.0f;
            },
            [animator, layerIndex](float weight) {
                if (Animator* alive = animator.Get()) alive->SetLayerWeight(layerIndex, weight);
            },
            targetWeight, duration);
        tween->SetEase(Platform::Tween::Ease::InOutQuad);
        tween->SetLink(*this);
        // Stored last: if a step above throws, the layer is left without an entry.
        _layerTweens[layerIndex] = std::move(tween);
    } catch (const std::exception& error) {
        Platform::Log::Debug::LogError(std::string("Error tweening layer weight: ") + error.what(), this);
    }
}

void MultiLayerAnimatorController::StopLayerTween(int layerIndex) {
    const auto running = _layerTweens.find(layerIndex);
    if (running == _layerTweens.end()) return;
    if (running->second->IsActive()) running->second->Kill();
    _layerTweens.erase(running);
}

bool MultiLayerAnimatorController::IsTweeningLayer(int layerIndex) const {
    const auto running = _layerTweens.find(layerIndex);
    return running != _layerTweens.end() && running->second->IsActive();
}

void MultiLayerAnimatorController::SetInteger(const std::string& name, int value, float duration) {
    const auto running = _pulses.find(name);
    if (running != _pulses.end()) {
        // The older pulse must not reset the new value early: a 2 second pulse restarted after 1.5
        // seconds would otherwise drop to 0 at 2 seconds instead of 3.5.
        if (running->second->IsActive()) running->second->Kill();
        _pulses.erase(running);
    }
    Animator* animator = _animator.Get();
    if (!animator) {
        Platform::Log::Debug::LogError("Animator is null in " + GetGameObject().GetName() + ", cannot set " + name,
                                       this);
        return;
    }
    try {
        animator->SetInteger(name, value);
        auto sequence = Platform::Tween::TweenManager::Current().CreateSequence();
        ObjectHandle<Animator> handle = _animator;
        sequence->AppendInterval(duration);
        // The reset is always to 0, not to the value the parameter had before the pulse.
        sequence->AppendCallback([handle, name] {
            if (Animator* alive = handle.Get()) alive->SetInteger(name, 0);
        });
        sequence->SetLink(*this);
        _pulses[name] = std::move(sequence);
    } catch (const std::exception& error) {
        Platform::Log::Debug::LogError("Error setting " + name + ": " + error.what(), this);
    }
}

bool MultiLayerAnimatorController::IsPulsing(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto running = _pulses.find(name);
    return running != _pulses.end() && running->second->IsActive();
}

void MultiLayerAnimatorController::OnDisable() { KillAll(); }

void MultiLayerAnimatorController::KillAll() {
    for (auto& [layer, tween] : _layerTweens) {
        if (tween->IsActive()) tween->Kill();
    }
    _layerTweens.clear();
    for (auto& [name, pulse] : _pulses) {
        if (pulse->IsActive()) pulse->Kill();
    }
    _pulses.clear();
}

}  // namespace Game::Character
