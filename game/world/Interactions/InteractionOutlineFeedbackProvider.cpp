/*
 * Shows or hides an outline on the element's scene object as feedback events arrive, ignoring
 * those without feedback data, outline feedback or an element.
 */
#include "game/world/Interactions/InteractionOutlineFeedbackProvider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Outline.h"

namespace Game::World {

void InteractionOutlineFeedbackProvider::OnFeedbackEvent(const InteractableFeedbackEventArgs& args) {
    const auto& feedback = args.Feedback();
    if (!feedback || !feedback->UseOutlineFeedback || !args.WorldElement()) return;
    Platform::Engine::GameObject* object = args.WorldElement()->SceneObject();
    if (!object) return;
    auto* outline = object->GetComponent<Platform::Engine::Outline>();
    if (!args.IsOn()) {
        // The component is disabled and kept, so the next on event finds it again; an object that
        // has none is not given one just to turn it off.
        if (outline) outline->SetEnabled(false);
        return;
    }
    if (!outline) outline = object->AddComponent<Platform::Engine::Outline>();
    outline->SetEnabled(true);
    outline->OutlineColor = feedback->OutlineColor;
    outline->OutlineWidth = feedback->OutlineWidth;
    // The two enumerations name the same kinds with the same values.
    outline->OutlineMode = static_cast<Platform::Engine::Outline::Mode>(feedback->OutlineMode);
}

}  // namespace Game::World
