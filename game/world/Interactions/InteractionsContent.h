#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/world/Interactions/FeedbackText.h"

namespace Game::World {

// The world scene's share of the element interactions: the module's scope, the three
// feedback providers (cursor, outline, text) and the overlay that holds the floating
// texts. Returns the objects the world's injector injects.
class InteractionsContent {
public:
    static constexpr const char* ModuleObjectName = "WorldElementsInteractionsModuleLifetimeScope";
    static constexpr const char* ProvidersObjectName = "InteractionFeedbackProviders";
    static constexpr const char* TextsContainerName = "InteractionFeedbackTexts";

    static std::vector<Platform::Engine::GameObject*> Build(Platform::Engine::Scene& scene);
    // One floating text under the container: a label centred on its point.
    static FeedbackText* CreateFeedbackText(Platform::Engine::Transform& container);
};

}  // namespace Game::World
