#pragma once

#include "Platform/Engine/Component.h"

namespace Game::Tower {

// A sensor of the tower base that knows whether the local character stands in it. The
// play modes' sensor logic reports into it; the base only reads it.
class TowerBaseSensor : public Platform::Engine::Component {
public:
    bool IsLocalCharacterInsideSensor() const { return _inside; }
    void SetLocalCharacterInsideSensor(bool inside) { _inside = inside; }

private:
    bool _inside = false;
};

// The sensor inside the base, around the tower.
class TowerInteriorSensor final : public TowerBaseSensor {};

// The sensor at the base's open door.
class TowerOpenDoorSensor final : public TowerBaseSensor {};

}  // namespace Game::Tower
