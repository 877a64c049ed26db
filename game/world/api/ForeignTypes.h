#pragma once

// Types that the shared gameplay messages point at but that belong to the engine or to
// subsystems built on top of the core; each is defined by its own layer or subsystem
// (the engine, the learning tower, the platform records, the character controller).
// The messages only hold pointers to them and never own them.

namespace Platform::Engine {
class GameObject;
class Transform;
class Component;
}  // namespace Platform::Engine

namespace Game::Tower {
class IKorvoTower;       // a student's tower in the world; IsMyTower() tells the local student's own
class IPlayerTowerBase;  // the tower-base component of a player
}  // namespace Game::Tower

namespace Game::PlatformData {
class LumenspireStudent;  // the learning platform's student record
}  // namespace Game::PlatformData

namespace Game::World {
class CharacterAbility;    // an ability of the character controller (polymorphic)
class CharacterAttribute;  // an attribute of the character controller (energy, luck, ...)
}  // namespace Game::World
