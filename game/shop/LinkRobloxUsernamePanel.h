#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/profile/api/RobloxUsernameLinkForm.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// Stores the Roblox username the student types on the platform record, through the one
// link form the link dialog uses too. The attributes service announces the new name; the
// Robux shop shows it from that announcement.
class LinkRobloxUsernamePanel : public Game::World::CompositeSubscriberComponent {
public:
    Game::UI::ExtendedInputField* robloxUsername = nullptr;
    Platform::Ui::Label* errorText = nullptr;
    Platform::Ui::Button* submitButton = nullptr;
    Platform::Engine::GameObject* loadingContainer = nullptr;

    void ResetPanel();
    bool CanSubmit() const;
    Platform::Async::Task<void> SubmitRobloxUsernameAsync();
    bool IsLoading() const { return _form && _form->IsLoading(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    std::shared_ptr<Game::Profile::RobloxUsernameLinkForm> _form;
};

}  // namespace Game::Shop
