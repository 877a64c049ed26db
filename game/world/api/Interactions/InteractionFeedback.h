#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Vector3.h"
#include "game/startup/api/Fwd.h"

namespace Game::World {

// How an outline is drawn around an object.
enum class OutlineMode : int {
    OutlineAll = 0,
    OutlineVisible = 1,
    OutlineHidden = 2,
    OutlineAndSilhouette = 3,
    SilhouetteOnly = 4,
};

// What an element shows while the pointer is over it (editor data on its feedback
// component).
struct InteractionFeedback {
    bool UseCursorFeedback = false;
    std::shared_ptr<const Game::Startup::CursorConfigMetadata> CursorFeedback;
    bool UseTextFeedback = false;
    std::string TextFeedback;
    // World units from the element's position.
    Platform::Engine::Vector3 TextFeedbackOffset;
    bool UseOutlineFeedback = false;
    World::OutlineMode OutlineMode = World::OutlineMode::OutlineAll;
    float OutlineWidth = 2.0f;
    Platform::Engine::Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Game::World
