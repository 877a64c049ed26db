#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkProperty.h"

namespace Platform::Net {

enum class AnimatorParameterType : std::uint8_t { Bool, Float, Int, Trigger };

// One parameter the networked animator carries, by its name.
struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Float;
};

// What one layer of an animator plays: its state (by the hash of the state's name) and how
// far through it it is (0 at its start, 1 at its end).
struct AnimatorLayerState {
    std::int32_t StateHash = 0;
    float NormalizedTime = 0;
};

// The hash a state or parameter name is known by: 32-bit FNV-1a of its UTF-8 bytes.
std::int32_t AnimatorHash(std::string_view name);

// The animator as the networked animator drives it: parameters by name, and per layer the
// state it plays. The game adapts its own animator to this.
class IAnimatorModel {
public:
    virtual ~IAnimatorModel() = default;
    virtual bool GetBool(std::string_view name) const = 0;
    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual float GetFloat(std::string_view name) const = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
    virtual int GetInteger(std::string_view name) const = 0;
    virtual void SetInteger(std::string_view name, int value) = 0;
    virtual void SetTrigger(std::string_view name) = 0;
    virtual int GetLayerCount() const = 0;
    virtual AnimatorLayerState GetLayerState(int layer) const = 0;
    // Plays the state from that point at once.
    virtual void Play(int layer, AnimatorLayerState state) = 0;
};

// Carries an animator from the state authority (the server) to every other peer, in three
// networked properties that travel only when they change: the declared bools, floats and
// ints; a count per declared trigger (a receiver fires a trigger whose count went up, so a
// late joiner fires none of the past); and each layer's state, sent when a layer enters
// another state (with where in it it is). Triggers are fired through the networked
// animator; without state authority a trigger does nothing.
class NetworkAnimator : public INetworkBehaviour {
public:
    static constexpr const char* DefaultProperty = "Animator";

    // Declares the three properties "<prefix>.Parameters", "<prefix>.Triggers" and
    // "<prefix>.Layers" on the type, every peer alike.
    static void Declare(NetworkObjectTypeInfo& type, std::string_view prefix = DefaultProperty);

    NetworkAnimator(NetworkObject& object, IAnimatorModel& model, std::vector<AnimatorParameter> parameters,
                    std::string_view prefix = DefaultProperty);

    // A disabled animator neither sends nor applies; enabled again, a receiver takes the
    // networked state whole at the next tick.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    // State authority only: fires the trigger here and on every peer. False (logged once)
    // elsewhere, for a trigger not declared, or while disabled; nothing is fired.
    bool SetTrigger(std::string_view name);
    // Forgets what was applied and sent: at the next tick a receiver applies the networked
    // parameters and layer states whole, and the authority sends its model's whole state.
    void ResetState();

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }

    void Spawned(NetworkObject& object) override;
    void FixedUpdateNetwork(NetworkObject& object) override;

private:
    std::vector<std::uint8_t> EncodeParameters() const;
    std::vector<std::uint8_t> EncodeLayers() const;
    void ApplyParameters(const std::vector<std::uint8_t>& encoded);
    void ApplyLayers(const std::vector<std::uint8_t>& encoded, bool whole);
    void FireTriggers(const std::vector<std::int32_t>& counts);
    void Send();
    void Receive(bool whole);
    void WarnOnce(const std::string& line);

    NetworkObject* _object;
    IAnimatorModel* _model;
    std::vector<AnimatorParameter> _parameters;
    std::vector<std::size_t> _triggers;  // indexes of the trigger parameters
    NetworkProperty<std::vector<std::uint8_t>> _values;
    NetworkProperty<std::vector<std::int32_t>> _triggerCounts;
    NetworkProperty<std::vector<std::uint8_t>> _layers;
    bool _enabled = true;
    bool _whole = false;
    bool _warned = false;
    // What this peer last applied (receiver) or sent (authority).
    std::vector<std::uint8_t> _lastValues;
    std::vector<std::int32_t> _lastCounts;
    std::vector<AnimatorLayerState> _lastLayers;
};

}  // namespace Platform::Net
