#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/profile/api/IStudentAttributesService.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// Stores the Roblox username the student types on the platform record. The attributes
// service announces the new name; the Robux shop shows it from that announcement.
class LinkRobloxUsernamePanel : public Game::World::CompositeSubscriberComponent {
public:
    Game::UI::ExtendedInputField* robloxUsername = nullptr;
    Platform::Ui::Label* errorText = nullptr;
    Platform::Ui::Button* submitButton = nullptr;
    Platform::Engine::GameObject* loadingContainer = nullptr;

    void ResetPanel();
    bool CanSubmit() const;
    Platform::Async::Task<void> SubmitRobloxUsernameAsync();
    bool IsLoading() const { return _loading; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    static Platform::Async::Task<void> Submit(LinkRobloxUsernamePanel* self, Platform::Async::CancellationToken life);
    void SetLoading(bool loading);

    std::shared_ptr<Game::Profile::IStudentAttributesService> _attributes;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    bool _loading = false;
};

}  // namespace Game::Shop
