#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/auth/api/IDataValidator.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/profile/api/RobloxUsernameLinkForm.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Account {

// The small window that links a Roblox username to the student, opened by a link request
// on the Roblox-username channel. Its submit is the Robux shop's (RobloxUsernameLinkForm):
// one link at a time, the platform's error kept in the window until the next submit, a
// success told with a toast and the window closed.
//
// The window belongs to the student who opened it: when the game leaves GameReady (a
// sign-out, a reload, an error) it closes and its field is emptied, so the next student
// never finds the last one's text.
class LinkRobloxUsernameDialog : public Game::World::CompositeSubscriberComponent {
public:
    Platform::Engine::ObjectHandle<Game::UI::UIPopup> popup;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> robloxUsername;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> errorText;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> submitButton;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> loadingContainer;

    void ClearPopup();
    void SetLoading(bool loading);
    void SetError(std::string_view text);
    bool CanSubmit() const;
    void OnInputChange();
    bool IsLoading() const;
    // One link of the field's text; nothing when the field is blank or a link runs.
    Platform::Async::Task<void> SubmitRobloxUsernameAsync();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void InitializePopup();
    void OnLinkRobloxUsernameRequested(const Game::Profile::BaseLinkRobloxUsernameEventArgs& args);
    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken token);
    static Platform::Async::Task<void> SubmitAndCloseAsync(
        Platform::Engine::ObjectHandle<LinkRobloxUsernameDialog> self,
        std::shared_ptr<Game::Profile::RobloxUsernameLinkForm> form, Platform::Async::CancellationToken life);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::Profile::BaseLinkRobloxUsernameEventArgs>> _links;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<const Game::Auth::IDataValidator<std::string>> _dataExistsValidator;
    std::shared_ptr<Game::Profile::RobloxUsernameLinkForm> _form;
};

}  // namespace Game::Account
