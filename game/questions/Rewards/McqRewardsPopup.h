#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/questions/Rewards/McqRewardDisplay.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/Dialogs/QueueableDialogComponent.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Questions {

// The rewards of a mastered standard, shown as a dialog of the queue: a description that
// names the standard and one display per rewarded currency.
//   inputs: McqRewardsEarnedEventArgs (each enqueues one showing), the queue's turns
//           (ShowAsync), the window's hide, the component's disabling;
//   state:  the messages not shown yet, in arrival order, the one on screen, the pending
//           showing, and the pool of displays;
//   output: each showing presents the oldest message not shown yet and ends Close when
//           the window hides, Abort when the component is disabled or a newer showing
//           takes the window.
// Keeping every message, rather than only the last, makes two standards mastered in a row
// show one after the other instead of the later one twice.
class McqRewardsPopup : public Game::UI::QueueableDialogComponent {
public:
    // Builds one fresh display under the parent; the popup injects it.
    using DisplayTemplate = std::function<McqRewardDisplay*(Platform::Engine::Transform& parent)>;

    Platform::Engine::ObjectHandle<Game::UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> popupContainer;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> descriptionText;
    DisplayTemplate rewardDisplayTemplate;
    Platform::Engine::ObjectHandle<Platform::Engine::Transform> rewardDisplayContainer;

    Platform::Async::Task<Game::UI::UIDialogResult> ShowAsync() override;

    // The message on screen, none before the first showing.
    const std::optional<McqRewardsEarnedEventArgs>& ShownRewards() const { return _shown; }
    std::size_t WaitingRewards() const { return _waiting.size(); }
    // The displays taken for the message on screen, in order.
    const std::vector<McqRewardDisplay*>& ActiveDisplays() const;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    using DisplayPool = Base::Pools::ExtendedObjectPool<McqRewardDisplay*>;

    void OnRewardsEarned(const McqRewardsEarnedEventArgs& args);
    void FillDisplays(const McqRewardsEarnedEventArgs& rewards);

    std::shared_ptr<Game::UI::IDialogService> _dialogService;
    std::shared_ptr<Platform::Bus::ISubscriber<McqRewardsEarnedEventArgs>> _rewardsEarned;
    std::shared_ptr<const MCQLocalizationDatabase> _localization;
    std::unique_ptr<DisplayPool> _displays;
    std::deque<McqRewardsEarnedEventArgs> _waiting;
    std::optional<McqRewardsEarnedEventArgs> _shown;
    bool _bound = false;
};

}  // namespace Game::Questions
