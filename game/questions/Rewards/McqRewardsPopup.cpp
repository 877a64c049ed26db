/*
 * Turns each rewards message into one turn of the dialog queue. OnRewardsEarned stores the message
 * and asks for a turn; ShowAsync takes the oldest message, fills the description and the pooled
 * displays, and opens the window. The task it returns stays pending until the window's hide
 * completes it.
 */
#include "game/questions/Rewards/McqRewardsPopup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "base/sceneobjects/RectTransformUtil.h"
#include "base/utils/CompositeFormat.h"

namespace Game::Questions {

namespace {

// The standard's name, its id when it has none.
std::string DisplayNameOf(const McqRewardsEarnedEventArgs& rewards) {
    const GeneratedContent* question = rewards.GeneratedContent.get();
    if (question == nullptr) return {};
    // An empty name counts as missing: a name of "" with the id "S1" yields "S1", and with neither
    // the result is empty.
    if (question->StandardName && !question->StandardName->empty()) return *question->StandardName;
    return question->StandardId.value_or("");
}

}  // namespace

void McqRewardsPopup::OnConstruct() {
    _dialogService = Resolver().Resolve<Game::UI::IDialogService>();
    _rewardsEarned = Resolver().Resolve<Platform::Bus::ISubscriber<McqRewardsEarnedEventArgs>>();
    _localization = Resolver().Resolve<MCQLocalizationDatabase>();
    // A repeated call renews the services but stops here, since a second pass would replace the
    // pool and add another hide listener.
    if (_bound) return;
    _bound = true;
    _displays = std::make_unique<DisplayPool>(
        [this]() -> McqRewardDisplay* {
            Platform::Engine::Transform* parent = rewardDisplayContainer.Get();
            // Without a container the display goes under the popup's own transform.
            McqRewardDisplay* display =
                rewardDisplayTemplate ? rewardDisplayTemplate(parent ? *parent : GetTransform()) : nullptr;
            if (display == nullptr)
                throw std::runtime_error("McqRewardsPopup: the reward display template made nothing");
            // A display made at run time gets its tooltip and localization here, before
            // FillDisplays first repaints it.
            Resolver().InjectGameObject(display->GetGameObject());
            return display;
        },
        [](McqRewardDisplay* const& display) { display->GetGameObject().SetActive(true); },
        [](McqRewardDisplay* const& display) { display->GetGameObject().SetActive(false); },
        [](McqRewardDisplay* const& display) { Platform::Engine::GameObject::Destroy(display->GetGameObject()); });
    // Every way of closing ends in the window's hide, so this one listener completes the showing
    // for all of them.
    if (Game::UI::UIPopup* window = popup.Get())
        (void)window->onHide.AddListener([this] { CompleteShowing(Game::UI::UIDialogResult::Close); });
}

std::vector<Platform::Bus::Subscription> McqRewardsPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _rewardsEarned->Subscribe([this](const McqRewardsEarnedEventArgs& args) { OnRewardsEarned(args); }));
    return subscriptions;
}

const std::vector<McqRewardDisplay*>& McqRewardsPopup::ActiveDisplays() const {
    // Gives callers a valid empty list to refer to before the pool exists.
    static const std::vector<McqRewardDisplay*> none;
    return _displays ? _displays->GetActiveItems() : none;
}

void McqRewardsPopup::OnRewardsEarned(const McqRewardsEarnedEventArgs& args) {
    // Stored before the turn is requested, so a queue that calls ShowAsync at once already finds
    // the message.
    _waiting.push_back(args);
    // Not awaited: the queue shows it when its turn comes.
    Platform::Async::Forget(_dialogService->ShowDialogAsync(this));
}

Platform::Async::Task<Game::UI::UIDialogResult> McqRewardsPopup::ShowAsync() {
    // Begun before any early exit, because CompleteShowing needs a pending showing to finish and
    // the queue needs its task back.
    Platform::Async::Task<Game::UI::UIDialogResult> showing = BeginShowing();
    if (_waiting.empty()) {
        Platform::Log::Debug::LogWarning("McqRewardsPopup: a turn came with no rewards left to show", this);
        CompleteShowing(Game::UI::UIDialogResult::Abort);
        return showing;
    }
    // The message leaves the waiting list before the enabled check, so one whose turn comes while
    // the component is off is used up, not kept for later.
    _shown.emplace(std::move(_waiting.front()));
    _waiting.pop_front();
    if (!IsActiveAndEnabled()) {
        // A window switched off shows nothing and must not hold the queue.
        CompleteShowing(Game::UI::UIDialogResult::Abort);
        return showing;
    }
    if (Platform::Ui::Label* description = descriptionText.Get()) {
        description->SetText(Base::Utils::CompositeFormat::Format(_localization->McqRewardsPopupDescription.GetValue(),
                                                                  DisplayNameOf(*_shown)));
    }
    // Filled before the window opens, so it never appears with the previous message's displays.
    FillDisplays(*_shown);
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(true);
    return showing;
}

void McqRewardsPopup::FillDisplays(const McqRewardsEarnedEventArgs& rewards) {
    if (!_displays) return;
    // Hands back the previous displays first so they can be reused: after three, a message with
    // two leaves one idle.
    _displays->ReleaseAll();
    for (const McqReward& reward : rewards.Rewards) {
        // Amounts of 50, 0 and 2 give two displays.
        if (reward.Amount <= 0) continue;
        McqRewardDisplay* display = _displays->Get();
        // A reused display keeps its old place among its siblings; moving it to the end makes the
        // row follow the order of the rewards.
        display->GetTransform().SetAsLastSibling();
        display->Repaint(reward, false);
    }
    // Displays were switched on and texts changed just now, so the layout is rebuilt at once
    // instead of showing old positions.
    if (Platform::Ui::RectTransform* container = popupContainer.Get())
        Base::SceneObjects::RectTransformUtil::RebuildLayoutsRecursively(*container);
}

}  // namespace Game::Questions
