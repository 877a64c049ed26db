#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "game/economy/api/GameRewardEntry.h"
#include "game/economy/api/RewardsVisualDataDatabase.h"

namespace Game::Loading {

// One reward in a row: its icon and its amount. A reward without looks of its own
// shows no icon and keeps the text's colour.
class RewardEntryUIItemTemplate : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> view;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> rewardIconImage;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> rewardAmountText;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<const Game::Economy::RewardsVisualDataDatabase> rewardsVisualDataDatabase);

    void Repaint(const Game::Economy::GameRewardEntry& entry);
    void SetVisible(bool visible);

private:
    std::shared_ptr<const Game::Economy::RewardsVisualDataDatabase> _rewardsVisualData;
};

}  // namespace Game::Loading
