#pragma once

#include <memory>
#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIEvent.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// One student in a list: the avatar, the name as the student typed it, and an action
// button that hands the student to whoever listens.
class StudentUserComponent : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    using StudentPtr = std::shared_ptr<const Game::PlatformData::LumenspireStudent>;

    Platform::Engine::ObjectHandle<Platform::Ui::Button> actionButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> actionButtonLabel;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> studentNameLabel;
    Platform::Engine::ObjectHandle<UserProfileImage> avatarImage;

    StudentPtr DataContext;
    // Every handler is dropped when the component is removed.
    Platform::Ui::UIEvent<StudentPtr> OnActionButtonClicked;

    // The nested avatar takes the same resolver, so it gets its services.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    // A missing student is logged and leaves the row as it was.
    void Repaint(StudentPtr student, const std::string& actionButtonText);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ListenToButton();

    Platform::Engine::ObjectHandle<Platform::Ui::Button> _listenedButton;
    Platform::Ui::UIEvent<>::ListenerId _buttonListener = 0;
};

}  // namespace Game::UI
