#pragma once

#include <memory>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Material.h"

namespace Game::Minimap {

// What draws one icon: a flat arrow of two quads lying face up under its object, in a
// colour of its own. A later order draws over an earlier one: it lifts the quads towards
// the minimap's camera, which looks straight down.
class MinimapIconImage final : public Platform::Engine::Component {
public:
    // The height gained per step of the order, far below what a camera's depth can tell
    // apart from the icons it stands above.
    static constexpr float OrderHeight = 0.05f;

    // Builds the quads under the object, on the object's layer.
    void Build();
    Platform::Engine::Color GetColor() const { return _material->color; }
    void SetColor(Platform::Engine::Color color) { _material->color = color; }
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

private:
    std::shared_ptr<Platform::Engine::Material> _material = std::make_shared<Platform::Engine::Material>();
    Platform::Engine::Transform* _quads = nullptr;
    int _sortingOrder = 0;
};

}  // namespace Game::Minimap
