#pragma once

#include <memory>

#include "Platform/Engine/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::Questions {

class McqLevelMasteredService;
class McqRewardDisplay;
class McqRewardsPopup;

// The mastered-level reward's share of the UI scene.
class McqRewardsContent final {
public:
    // The rewards dialog on the UI canvas: a window over a dimmer with its title, the
    // description, a row of currency displays made from BuildRewardDisplay and a button
    // that puts it away (the backdrop and the close key too). Built inactive-then-active
    // and hidden; the caller injects the returned object.
    static McqRewardsPopup& BuildRewardsPopup(Platform::Ui::RectTransform& canvas,
                                              std::shared_ptr<const Game::UI::PopupAnimationConfig> animation);
    // One currency display under the parent (a rectangle): the icon, the amount, the lock
    // and the hover listener, with the looks of coins, diamonds and pet food.
    static McqRewardDisplay* BuildRewardDisplay(Platform::Engine::Transform& parent);
    // The component that pays a mastered standard, on an object of its own in the scene;
    // the caller injects it.
    static McqLevelMasteredService& BuildLevelMasteredService(Platform::Engine::Scene& scene);
};

}  // namespace Game::Questions
