#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/UIPopup.h"
#include "game/update/api/UpdateCheckEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Update {

// Asks the player to install a newer version. Shown through the dialog queue, it holds
// the queue (and the update check that awaits it) while it stands: a showing ends only
// when the popup is hidden (Close), on a game-state message or on an up-to-date result
// (Abort). Each showing completes exactly once. On a platform with no store page the
// texts show without the update button, and the load stays stopped.
class ForceUpdatePopup : public Game::World::CompositeSubscriberComponent, public UI::IQueueableDialog {
public:
    enum class ForceUpdatePopupState { BeforeUpdate = 0, PostUpdate = 1 };

    Platform::Engine::ObjectHandle<UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> titleText;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> messageText;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> updateButton;

    Platform::Async::Task<UI::UIDialogResult> ShowAsync() override;

    bool IsShowing() const { return _tcs.has_value(); }
    ForceUpdatePopupState State() const { return _state; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void SetState(ForceUpdatePopupState state);
    void OnUpdateButton();
    // Completes the pending showing, forgetting it first; false when none was pending.
    bool Complete(UI::UIDialogResult result);
    static Platform::Async::Task<UI::UIDialogResult> ShowCoreAsync(
        Platform::Engine::ObjectHandle<ForceUpdatePopup> self, Platform::Async::Task<UI::UIDialogResult> completion);

    std::optional<Platform::Async::TaskCompletionSource<UI::UIDialogResult>> _tcs;
    std::optional<Platform::Async::CancellationTokenSource> _repaintCts;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Update::UpdateCheckEventArgs>> _updateChecks;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Game::Startup::AppUpdateConfig> _appUpdateConfig;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<UI::IDialogService> _dialogService;
    std::shared_ptr<Game::Startup::IApplicationUrlService> _urlService;
    ForceUpdatePopupState _state = ForceUpdatePopupState::BeforeUpdate;
    bool _bound = false;
};

}  // namespace Game::Update
