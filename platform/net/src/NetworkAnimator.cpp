/*
 * Mirrors an animator's parameters, layer states and triggers from the side with state authority
 * to the others through three networked properties. On each network tick FixedUpdateNetwork either
 * sends, comparing the model with what was last written, or receives, applying what differs from
 * what was last applied. Triggers travel as counters, because a momentary event has no value that
 * could be compared later. The _whole flag makes the next tick send or apply everything, and both
 * sides must declare the same parameters in the same order.
 */
#include "Platform/Net/NetworkAnimator.h"

#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/NetworkRunner.h"

namespace Platform::Net {

namespace {

std::string PropertyName(std::string_view prefix, const char* part) { return std::string(prefix) + "." + part; }

}  // namespace

// 32-bit FNV-1a: xor first, then multiply. The arithmetic is unsigned so that overflow wraps, and
// only the result is reinterpreted as signed.
std::int32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// These names must equal the ones the constructor binds to, so both need the same prefix.
void NetworkAnimator::Declare(NetworkObjectTypeInfo& type, std::string_view prefix) {
    type.Properties.push_back({PropertyName(prefix, "Parameters"), 0});
    type.Properties.push_back({PropertyName(prefix, "Triggers"), 0});
    type.Properties.push_back({PropertyName(prefix, "Layers"), 0});
}

NetworkAnimator::NetworkAnimator(NetworkObject& object, IAnimatorModel& model,
                                 std::vector<AnimatorParameter> parameters, std::string_view prefix)
    : _object(&object),
      _model(&model),
      _parameters(std::move(parameters)),
      _values(object, PropertyName(prefix, "Parameters")),
      _triggerCounts(object, PropertyName(prefix, "Triggers")),
      _layers(object, PropertyName(prefix, "Layers")) {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        // A trigger's slot is its position in _triggers, not in _parameters: if parameters 1 and 3
        // are triggers, slot 1 is parameter 3.
        if (_parameters[i].Type == AnimatorParameterType::Trigger) _triggers.push_back(i);
    }
}

void NetworkAnimator::SetEnabled(bool enabled) {
    // Only a switch from off to on asks for the whole state, since changes made while disabled
    // were neither sent nor applied.
    if (enabled && !_enabled) _whole = true;
    _enabled = enabled;
}

void NetworkAnimator::ResetState() {
    _whole = true;
    _lastValues.clear();
    _lastLayers.clear();
}

void NetworkAnimator::WarnOnce(const std::string& line) {
    // One flag covers every warning of this animator, so the first silences later ones even on
    // another subject.
    if (_warned) return;
    _warned = true;
    Log::Debug::LogWarning(line);
}

bool NetworkAnimator::SetTrigger(std::string_view name) {
    if (!_object->IsSpawned() || !_object->HasStateAuthority()) {
        WarnOnce("The trigger " + std::string(name) + " of object " + std::to_string(_object->Id()) +
                 " is fired without state authority; it does nothing");
        return false;
    }
    if (!_enabled) return false;
    for (std::size_t slot = 0; slot < _triggers.size(); ++slot) {
        if (_parameters[_triggers[slot]].Name != name) continue;
        // The authority plays the trigger itself, because Receive does not run on its side.
        _model->SetTrigger(name);
        std::vector<std::int32_t> counts = _triggerCounts.Get();
        // Before the first trigger the list may be shorter than the slots; new entries are 0,
        // which is also what FireTriggers assumes for a missing one.
        counts.resize(_triggers.size());
        // Counts wrap: a receiver fires on any change of one.
        counts[slot] = static_cast<std::int32_t>(static_cast<std::uint32_t>(counts[slot]) + 1u);
        _triggerCounts.Set(counts);
        return true;
    }
    WarnOnce("Object " + std::to_string(_object->Id()) + " has no networked trigger " + std::string(name));
    return false;
}

// Writes neither names nor types, so the reader depends on its own parameter list. Triggers take
// no bytes here.
std::vector<std::uint8_t> NetworkAnimator::EncodeParameters() const {
    ByteWriter w;
    for (const AnimatorParameter& parameter : _parameters) {
        switch (parameter.Type) {
            case AnimatorParameterType::Bool:
                w.Bool(_model->GetBool(parameter.Name));
                break;
            case AnimatorParameterType::Float:
                w.F32(_model->GetFloat(parameter.Name));
                break;
            case AnimatorParameterType::Int:
                w.I32(_model->GetInteger(parameter.Name));
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
    }
    return w.Take();
}

std::vector<std::uint8_t> NetworkAnimator::EncodeLayers() const {
    ByteWriter w;
    const int count = _model->GetLayerCount();
    // The count, then 8 bytes a layer: two layers take 20 bytes.
    w.U32(static_cast<std::uint32_t>(count));
    for (int layer = 0; layer < count; ++layer) {
        AnimatorLayerState state = _model->GetLayerState(layer);
        w.I32(state.StateHash);
        w.F32(state.NormalizedTime);
    }
    return w.Take();
}

// Values that do not decode whole (none sent yet, another declaration) are left alone.
void NetworkAnimator::ApplyParameters(const std::vector<std::uint8_t>& encoded) {
    // A first pass checks the size before the model is touched, so a mismatch cannot apply half
    // the values. A Bool, a Float and an Int need exactly 1 + 4 + 4 = 9 bytes.
    ByteReader check(encoded);
    for (const AnimatorParameter& parameter : _parameters) {
        if (parameter.Type == AnimatorParameterType::Bool) check.U8();
        if (parameter.Type == AnimatorParameterType::Float || parameter.Type == AnimatorParameterType::Int) check.U32();
    }
    if (encoded.empty() || !check.Ok() || !check.AtEnd()) return;
    ByteReader r(encoded);
    for (const AnimatorParameter& parameter : _parameters) {
        switch (parameter.Type) {
            case AnimatorParameterType::Bool:
                _model->SetBool(parameter.Name, r.Bool());
                break;
            case AnimatorParameterType::Float:
                _model->SetFloat(parameter.Name, r.F32());
                break;
            case AnimatorParameterType::Int:
                _model->SetInteger(parameter.Name, r.I32());
                break;
            case AnimatorParameterType::Trigger:
                break;
        }
    }
}

void NetworkAnimator::ApplyLayers(const std::vector<std::uint8_t>& encoded, bool whole) {
    if (encoded.empty()) return;
    ByteReader r(encoded);
    std::uint32_t count = r.U32();
    std::vector<AnimatorLayerState> states;
    // The count comes from the data, so it sizes nothing up front; a count too large ends the loop
    // once the reader runs out.
    for (std::uint32_t i = 0; i < count && r.Ok(); ++i) {
        AnimatorLayerState state;
        state.StateHash = r.I32();
        state.NormalizedTime = r.F32();
        states.push_back(state);
    }
    if (!r.Ok() || !r.AtEnd()) return;
    const int layers = _model->GetLayerCount();
    for (std::size_t layer = 0; layer < states.size() && static_cast<int>(layer) < layers; ++layer) {
        // A layer already in the same state is not played again, which would restart it at the
        // received time.
        bool entered = whole || layer >= _lastLayers.size() || _lastLayers[layer].StateHash != states[layer].StateHash;
        // Hash 0 names no state: a layer the authority never played.
        if (entered && states[layer].StateHash != 0) _model->Play(static_cast<int>(layer), states[layer]);
    }
    _lastLayers = std::move(states);
}

void NetworkAnimator::FireTriggers(const std::vector<std::int32_t>& counts) {
    for (std::size_t slot = 0; slot < counts.size() && slot < _triggers.size(); ++slot) {
        std::int32_t before = slot < _lastCounts.size() ? _lastCounts[slot] : 0;
        // Any difference fires once: a count going from 3 to 5 between two ticks sets the trigger
        // a single time.
        if (counts[slot] != before) _model->SetTrigger(_parameters[_triggers[slot]].Name);
    }
}

// Inputs: the model's parameters and layer states at each tick; state: what was sent last;
// output: the properties that changed (the runner sends only those).
void NetworkAnimator::Send() {
    std::vector<std::uint8_t> values = EncodeParameters();
    if (_whole || values != _lastValues) {
        _values.Set(values);
        _lastValues = std::move(values);
    }
    const int count = _model->GetLayerCount();
    bool entered = _whole || static_cast<int>(_lastLayers.size()) != count;
    for (int layer = 0; !entered && layer < count; ++layer) {
        // Compares the state alone. NormalizedTime moves constantly while playing, and comparing
        // it would send the layers every tick.
        entered = _model->GetLayerState(layer).StateHash != _lastLayers[static_cast<std::size_t>(layer)].StateHash;
    }
    if (entered) {
        _layers.Set(EncodeLayers());
        _lastLayers.clear();
        for (int layer = 0; layer < count; ++layer) _lastLayers.push_back(_model->GetLayerState(layer));
    }
    _whole = false;
}

// Inputs: the networked properties at each tick; state: what was applied last; output: the
// model's changed parameters, the layers that entered another state, the triggers fired
// since. Taking the state whole (a spawn, an enable, a reset) fires no past trigger.
void NetworkAnimator::Receive(bool whole) {
    std::vector<std::uint8_t> values = _values.Get();
    if (whole || values != _lastValues) {
        ApplyParameters(values);
        _lastValues = std::move(values);
    }
    ApplyLayers(_layers.Get(), whole);
    std::vector<std::int32_t> counts = _triggerCounts.Get();
    if (!whole) FireTriggers(counts);
    // Stored even when taken whole, so that past counts do not look like new triggers on the next
    // tick.
    _lastCounts = std::move(counts);
}

void NetworkAnimator::Spawned(NetworkObject& object) {
    if (object.HasStateAuthority()) return;
    Receive(true);
}

void NetworkAnimator::FixedUpdateNetwork(NetworkObject& object) {
    if (!_enabled) return;
    if (object.HasStateAuthority()) {
        Send();
        return;
    }
    const bool whole = _whole;
    // Cleared before Receive, so the whole state is taken once and later ticks go back to applying
    // changes.
    _whole = false;
    Receive(whole);
}

}  // namespace Platform::Net
