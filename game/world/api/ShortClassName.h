#pragma once

#include <string>
#include <typeinfo>

namespace Game::World {

// The class name of a type without its namespaces or enclosing classes:
// "Game::World::DashAbility" gives "DashAbility", "a::Box<b::C>" gives "Box<b::C>".
std::string ShortClassName(const std::type_info& type);

}  // namespace Game::World
