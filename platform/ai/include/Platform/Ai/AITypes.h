#pragma once

namespace Platform::Ai {

// The temperament of an agent: which behaviour its step runs. Only Pet is stepped so far;
// the combat temperaments join with the behaviour states.
enum class AIBehavior { Passive = 0, Cautious = 1, Companion = 2, Aggressive = 3, Pet = 4 };

// Where an agent goes when it has nothing to follow. Dynamic wanders within WanderRadius of
// the starting destination; Stationary stays where it is. Waypoints and Destination come
// with the combat behaviours and stand still until then.
enum class WanderType { Dynamic = 0, Waypoints = 1, Stationary = 2, Destination = 3 };

}  // namespace Platform::Ai
