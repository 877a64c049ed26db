#pragma once

#include <vector>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"

namespace Platform::Engine {

// A light; the renderer draws with the first listed directional light, shining along
// its object's forward axis. While active and enabled it is listed (AllEnabled).
class Light final : public Component {
public:
    enum class Type { Spot = 0, Directional = 1, Point = 2 };

    Light() = default;
    ~Light() override;

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    // In the order they were enabled. Needs a running engine.
    static const std::vector<Light*>& AllEnabled();
    // The first listed directional light, null when there is none.
    static Light* MainDirectional();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    Type _type = Type::Directional;
    Color _color = Color::White();
    float _intensity = 1.0f;
};

}  // namespace Platform::Engine
