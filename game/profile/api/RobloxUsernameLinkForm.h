#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/profile/api/IStudentAttributesService.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Profile {

// The one submit of a Roblox username, behind every form that links one (the Robux shop's
// panel, the link dialog): the name as typed goes to the student's attributes, a success
// is told with a toast, a failure shows the platform's text in the form's error line.
//
// One link at a time: the submit button stays disabled from the click until the answer,
// whatever is typed meanwhile, so two links never race and the older name never lands
// last. The link itself is not cancelled (a name the platform took is announced); an
// answer arriving after its form went touches nothing of it.
class RobloxUsernameLinkForm {
public:
    struct Widgets {
        Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> Field;
        Platform::Engine::ObjectHandle<Platform::Ui::Label> ErrorText;
        Platform::Engine::ObjectHandle<Platform::Ui::Button> SubmitButton;
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> LoadingContainer;
        // The shop's panel puts the loading notice where its button was.
        bool HideSubmitWhileLoading = false;
    };

    RobloxUsernameLinkForm(Widgets widgets, std::shared_ptr<IStudentAttributesService> attributes,
                           std::shared_ptr<Game::UI::INotificationService> notifications,
                           std::shared_ptr<const Game::UI::LocalizationDatabase> localization);

    // The field holds more than white space.
    bool CanSubmit() const;
    bool IsLoading() const { return _loading; }
    // The loading notice shows exactly while loading; starting to load clears the error
    // first. The button is interactable when the field may be submitted and no link runs.
    void SetLoading(bool loading);
    // The error line shows the text as typed, exactly when it is not empty.
    void SetError(std::string_view text);
    // After every edit of the field.
    void OnInputChange();
    // The field emptied; a link still running keeps its button disabled.
    void Clear();

    // One link of the field's text: false at once when the field is blank or a link runs.
    // `life` is the form owner's: once it is cancelled the answer touches nothing. True
    // when the platform took the name (the toast is shown).
    static Platform::Async::Task<bool> SubmitAsync(std::shared_ptr<RobloxUsernameLinkForm> form,
                                                   Platform::Async::CancellationToken life);

private:
    void RefreshButton();

    Widgets _widgets;
    std::shared_ptr<IStudentAttributesService> _attributes;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localization;
    bool _loading = false;
    bool _linking = false;
};

}  // namespace Game::Profile
