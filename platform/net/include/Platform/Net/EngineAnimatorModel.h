#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/NetworkAnimator.h"

namespace Platform::Net {

// The engine's animator as the networked animator drives it. The engine's model holds the
// parameters and the layers but plays no states (its clips are the renderer's), so the
// state each layer plays is kept here: what Play set, or what the game set with SetState
// (its state machine entering a state). Once the animator is destroyed every read is a
// default and every write does nothing.
class EngineAnimatorModel final : public IAnimatorModel {
public:
    explicit EngineAnimatorModel(Engine::Animator& animator) : _animator(&animator) {}

    bool GetBool(std::string_view name) const override { return _animator ? _animator.Get()->GetBool(name) : false; }
    void SetBool(std::string_view name, bool value) override {
        if (auto* a = _animator.Get()) a->SetBool(name, value);
    }
    float GetFloat(std::string_view name) const override { return _animator ? _animator.Get()->GetFloat(name) : 0.f; }
    void SetFloat(std::string_view name, float value) override {
        if (auto* a = _animator.Get()) a->SetFloat(name, value);
    }
    int GetInteger(std::string_view name) const override { return _animator ? _animator.Get()->GetInteger(name) : 0; }
    void SetInteger(std::string_view name, int value) override {
        if (auto* a = _animator.Get()) a->SetInteger(name, value);
    }
    void SetTrigger(std::string_view name) override {
        if (auto* a = _animator.Get()) a->SetTrigger(name);
    }
    int GetLayerCount() const override { return _animator ? _animator.Get()->GetLayerCount() : 0; }
    AnimatorLayerState GetLayerState(int layer) const override {
        return layer >= 0 && static_cast<std::size_t>(layer) < _states.size() ? _states[static_cast<std::size_t>(layer)]
                                                                              : AnimatorLayerState{};
    }
    void Play(int layer, AnimatorLayerState state) override {
        SetState(layer, state);
        if (auto* a = _animator.Get()) a->Snap();
    }
    // The layer entered a state (the game's state machine says so); out of range: ignored.
    void SetState(int layer, AnimatorLayerState state) {
        if (layer < 0 || layer >= GetLayerCount()) return;
        if (_states.size() <= static_cast<std::size_t>(layer)) _states.resize(static_cast<std::size_t>(layer) + 1);
        _states[static_cast<std::size_t>(layer)] = state;
    }

private:
    Engine::ObjectHandle<Engine::Animator> _animator;
    std::vector<AnimatorLayerState> _states;
};

}  // namespace Platform::Net
