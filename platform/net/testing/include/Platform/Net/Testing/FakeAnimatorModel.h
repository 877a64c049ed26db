/*
 * Stands in for an animator in tests, with its state in public members that a test can set up or
 * inspect directly. Setters and Play overwrite what the getters then return, while triggers leave
 * a trace only in Log, next to the plays. Setting a parameter adds no line there.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/NetworkAnimator.h"

namespace Platform::Net::Testing {

// An animator that keeps what it is told: parameters by name, the state each layer plays,
// and a line per trigger fired and per state played ("trigger Attack", "play 1 <hash> 0.5").
class FakeAnimatorModel final : public IAnimatorModel {
public:
    explicit FakeAnimatorModel(int layers = 1) : Layers(static_cast<std::size_t>(layers)) {}

    bool GetBool(std::string_view name) const override { return Find(Bools, name); }
    void SetBool(std::string_view name, bool value) override { Bools[std::string(name)] = value; }
    float GetFloat(std::string_view name) const override { return Find(Floats, name); }
    void SetFloat(std::string_view name, float value) override { Floats[std::string(name)] = value; }
    int GetInteger(std::string_view name) const override { return Find(Integers, name); }
    void SetInteger(std::string_view name, int value) override { Integers[std::string(name)] = value; }
    void SetTrigger(std::string_view name) override { Log.push_back("trigger " + std::string(name)); }
    int GetLayerCount() const override { return static_cast<int>(Layers.size()); }
    // A layer outside the constructed count throws std::out_of_range, here and in Play, where it
    // throws before the log line is added.
    AnimatorLayerState GetLayerState(int layer) const override { return Layers.at(static_cast<std::size_t>(layer)); }
    void Play(int layer, AnimatorLayerState state) override {
        Layers.at(static_cast<std::size_t>(layer)) = state;
        // std::to_string writes a floating-point time with six decimals, so 0.5 is logged as
        // 0.500000; a test that compares whole lines must expect that.
        Log.push_back("play " + std::to_string(layer) + " " + std::to_string(state.StateHash) + " " +
                      std::to_string(state.NormalizedTime));
    }

    std::map<std::string, bool, std::less<>> Bools;
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, int, std::less<>> Integers;
    std::vector<AnimatorLayerState> Layers;
    std::vector<std::string> Log;

private:
    template <typename T>
    static T Find(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
        // Uses find, not operator[], so reading a name that was never set gives false or 0 and
        // adds no entry. The std::less<> in the map type lets a string_view be looked up without
        // building a string.
        auto found = values.find(name);
        return found == values.end() ? T{} : found->second;
    }
};

}  // namespace Platform::Net::Testing
