/*
 * Fills a row with one student and passes clicks on its button to the row's listeners. Construct
 * and Awake both hook the button, in whichever order they run, and Repaint stores the student that
 * a later click sends along.
 */
#include "game/ui/Students/StudentUserComponent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::UI {

void StudentUserComponent::Construct(Platform::Di::IObjectResolver& resolver) {
    if (UserProfileImage* avatar = avatarImage.Get()) avatar->Construct(resolver);
    ListenToButton();
}

void StudentUserComponent::Awake() { ListenToButton(); }

void StudentUserComponent::ListenToButton() {
    Platform::Ui::Button* button = actionButton.Get();
    // A missing button changes nothing, so a later call can still hook it; a button already hooked
    // is skipped, so one click does not fire twice.
    if (!button || button == _listenedButton.Get()) return;
    _listenedButton = button;
    _buttonListener = button->GetOnClick().AddListener([this] {
        // DataContext is read at the click, not at hooking time, so a repainted row sends the
        // student it now shows.
        if (OnActionButtonClicked.ListenerCount() > 0) OnActionButtonClicked.Invoke(DataContext);
    });
}

void StudentUserComponent::Repaint(StudentPtr student, const std::string& actionButtonText) {
    if (!student) {
        Platform::Log::Debug::LogError("StudentUserComponent.Repaint: no student to show", this);
        return;
    }
    DataContext = student;
    // The name is the student's own text: it may hold brackets that must not become tags.
    if (Platform::Ui::Label* name = studentNameLabel.Get())
        RichTextEscaping::SetOutsideText(*name, student->GetFullName());
    if (UserProfileImage* avatar = avatarImage.Get()) avatar->Repaint(student);
    if (Platform::Ui::Label* label = actionButtonLabel.Get()) label->SetText(actionButtonText);
}

void StudentUserComponent::OnDestroy() {
    OnActionButtonClicked.RemoveAllListeners();
    // The listener captures this, so it has to leave the button before the component is gone.
    if (Platform::Ui::Button* button = _listenedButton.Get()) button->GetOnClick().RemoveListener(_buttonListener);
    _listenedButton.Reset();
}

}  // namespace Game::UI
