#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/UIEvent.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// A window that lets the user pick one friend from a student list, with a loading view
// while the friends are fetched. It answers once per pick: the student, or none when the
// user cancelled.
class PickFriendPopup : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    using StudentPtr = std::shared_ptr<const Game::PlatformData::LumenspireStudent>;

    Platform::Engine::ObjectHandle<UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> contentView;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> loadingView;
    Platform::Engine::ObjectHandle<StudentListAdapter> studentListAdapter;
    // None when the pick was cancelled.
    Platform::Ui::UIEvent<StudentPtr> OnFriendPicked;

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Show(bool loading);
    void Repaint(const std::vector<StudentPtr>& friends);
    void SetActiveView(bool show, bool loading);
    void CancelFriendPick();
    void Hide();

protected:
    void OnDestroy() override;

private:
    void OnStudentPicked(StudentPtr student);

    Platform::Di::IObjectResolver* _resolver = nullptr;
    Platform::Engine::ObjectHandle<StudentListAdapter> _listenedAdapter;
    Platform::Ui::UIEvent<StudentPtr>::ListenerId _pickListener = 0;
};

}  // namespace Game::UI
