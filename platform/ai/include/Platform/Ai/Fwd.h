/*
 * Names the AI types ahead, so headers can hold pointers to the classes without their definitions.
 */
#pragma once

namespace Platform::Ai {

enum class AIBehavior;
enum class WanderType;
class AIEventsManager;
class AIRandom;
class AISystem;
class DirectNavigationAgent;
class INavigationAgent;
class NavigationAgent;

}  // namespace Platform::Ai
