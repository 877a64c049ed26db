/*
 * Keeps global shader values in a table belonging to the current engine. A name is turned into an
 * id once, and the id is then an index into the table. Each set raises a version number, so a
 * reader can tell from it whether values may have changed.
 */
#include "Platform/Engine/Shader.h"

#include <stdexcept>
#include <unordered_map>

#include "Platform/Engine/Engine.h"

namespace Platform::Engine {

namespace {

// The running engine's global shader properties.
struct ShaderGlobals {
    std::vector<Shader::GlobalProperty> properties;
    std::unordered_map<std::string, int> ids;
    std::uint64_t version = 0;
};

ShaderGlobals& Globals() { return Engine::Current().Extension<ShaderGlobals>(); }

Shader::GlobalProperty& PropertyOf(int id) {
    ShaderGlobals& globals = Globals();
    if (id < 0 || static_cast<std::size_t>(id) >= globals.properties.size())
        throw std::out_of_range("no shader property has the id " + std::to_string(id));
    return globals.properties[static_cast<std::size_t>(id)];
}

void Set(int id, Shader::PropertyKind kind, Vector4 value) {
    Shader::GlobalProperty& property = PropertyOf(id);
    property.kind = kind;
    property.value = value;
    // Raised even when the new value equals the old one. Registering a name does not raise it.
    ++Globals().version;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    ShaderGlobals& globals = Globals();
    // The new id is the table's size before the append, so ids run 0, 1, 2 and match the
    // positions; entries must not be removed or reordered.
    const auto [found, added] = globals.ids.try_emplace(std::string(name), static_cast<int>(globals.properties.size()));
    if (added) globals.properties.push_back({std::string(name), PropertyKind::Unset, {}});
    return found->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
void Shader::SetGlobalFloat(int id, float value) { Set(id, PropertyKind::Float, {value, 0.0f, 0.0f, 0.0f}); }
void Shader::SetGlobalVector(std::string_view name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
void Shader::SetGlobalVector(int id, Vector4 value) { Set(id, PropertyKind::Vector, value); }

// Asking for an unknown name registers it as Unset.
float Shader::GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
// The kind is not checked: a property set as a vector gives its x.
float Shader::GetGlobalFloat(int id) { return PropertyOf(id).value.x; }
Vector4 Shader::GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
Vector4 Shader::GetGlobalVector(int id) { return PropertyOf(id).value; }

const std::vector<Shader::GlobalProperty>& Shader::GlobalProperties() { return Globals().properties; }
std::uint64_t Shader::GlobalsVersion() { return Globals().version; }

}  // namespace Platform::Engine
