#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/tower/api/IGlobalShaderProperties.h"

namespace Game::Tower::Testing {

// Global shader properties kept in maps: ids are handed out per name from 1 on, and the
// last value set under each id stays readable by name.
class FakeGlobalShaderProperties final : public IGlobalShaderProperties {
public:
    struct Vector {
        Platform::Engine::Vector3 xyz;
        float w = 0;
    };

    int PropertyToID(std::string_view name) override {
        ++lookups;
        auto [entry, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
        return entry->second;
    }
    void SetGlobalVector(int id, Platform::Engine::Vector3 xyz, float w) override { vectors[id] = {xyz, w}; }
    void SetGlobalFloat(int id, float value) override { floats[id] = value; }

    const Vector* VectorNamed(const std::string& name) const {
        const auto id = ids.find(name);
        if (id == ids.end()) return nullptr;
        const auto value = vectors.find(id->second);
        return value == vectors.end() ? nullptr : &value->second;
    }
    const float* FloatNamed(const std::string& name) const {
        const auto id = ids.find(name);
        if (id == ids.end()) return nullptr;
        const auto value = floats.find(id->second);
        return value == floats.end() ? nullptr : &value->second;
    }

    std::map<std::string, int> ids;
    std::map<int, Vector> vectors;
    std::map<int, float> floats;
    int lookups = 0;
};

}  // namespace Game::Tower::Testing
