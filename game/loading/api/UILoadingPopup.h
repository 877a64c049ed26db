#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Loading {

// The one modal waiting window. One operation is current at a time; only the caller
// that opened it can dismiss it (by its id), so a stale dismissal never closes a newer
// operation's popup. Show replaces the current operation: the old one is dismissed and
// the popup is shown again with the new text.
class UILoadingPopup : public Game::World::CompositeSubscriberComponent, public UI::ILoadingPopup {
public:
    struct LoadingPopupOperation {
        std::string OperationId;
        Platform::Async::TaskCompletionSource<> CompletionSource;
    };

    Platform::Engine::ObjectHandle<UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> contentLabel;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> cancellationButton;
    // Catches the pointer for the cancel button; enabled only for a cancellable showing.
    Platform::Engine::ObjectHandle<Platform::Ui::Image> cancelSensor;

    std::string Show(const std::string& content, bool cancellable) override;
    void Dismiss(const std::string& operationId) override;
    void Abort() override;

    // The current operation's id, empty when idle.
    std::string CurrentOperationId() const { return _currentOperation ? _currentOperation->OperationId : ""; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    Platform::Async::Task<void> WatchOperationAsync(std::string operationId, Platform::Async::Task<void> completion);
    void HidePopup();

    std::optional<LoadingPopupOperation> _currentOperation;
    bool _cancelBound = false;
};

}  // namespace Game::Loading
