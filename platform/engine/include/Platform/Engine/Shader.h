#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Vector4.h"

namespace Platform::Engine {

// Global shader properties: values set by name (or by the id of the name) that every
// program of the renderer reads when it declares a uniform of that name, a float or a
// vec4. The world's wind, set once a frame by the game, is one. They belong to the
// running engine (std::logic_error without one) and start unset: an unset property
// reads as 0 and reaches no program.
class Shader {
public:
    // The same id for the same name (ordinal) for the engine's life; ids count up from 0.
    static int PropertyToID(std::string_view name);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static void SetGlobalVector(int id, Vector4 value);
    // A float reads a vector's x; a vector reads a float as (value, 0, 0, 0).
    static float GetGlobalFloat(std::string_view name);
    static float GetGlobalFloat(int id);
    static Vector4 GetGlobalVector(std::string_view name);
    static Vector4 GetGlobalVector(int id);

    // What a renderer reads: every property by id, and a count that goes up at each set.
    enum class PropertyKind : std::uint8_t { Unset, Float, Vector };
    struct GlobalProperty {
        std::string name;
        PropertyKind kind = PropertyKind::Unset;
        Vector4 value;
    };
    static const std::vector<GlobalProperty>& GlobalProperties();
    static std::uint64_t GlobalsVersion();
};

}  // namespace Platform::Engine
