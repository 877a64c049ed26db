/*
 * Runs the friend-picking window on top of a student list adapter. Construct injects the adapter
 * and subscribes to its picks; a pick is passed on through OnFriendPicked and then closes the
 * window. Cancelling takes the same path with a null student, so listeners must handle null. Show
 * opens the window, while Repaint only fills the list and swaps the views.
 */
#include "game/ui/Students/PickFriendPopup.h"

#include "game/ui/Students/StudentListAdapter.h"
#include "game/ui/api/UIPopup.h"

namespace Game::UI {

namespace {
void SetActive(const Platform::Engine::ObjectHandle<Platform::Engine::GameObject>& view, bool active) {
    if (Platform::Engine::GameObject* object = view.Get()) object->SetActive(active);
}
}  // namespace

void PickFriendPopup::Construct(Platform::Di::IObjectResolver& resolver) {
    _resolver = &resolver;
    StudentListAdapter* adapter = studentListAdapter.Get();
    if (!adapter) return;
    // Done on every injection, ahead of the check that keeps the subscription single.
    adapter->Construct(resolver);
    if (adapter == _listenedAdapter.Get()) return;  // injected twice: one subscription
    _listenedAdapter = adapter;
    _pickListener =
        adapter->OnFriendPicked.AddListener([this](StudentPtr student) { OnStudentPicked(std::move(student)); });
}

void PickFriendPopup::Show(bool loading) {
    SetActive(loadingView, loading);
    SetActive(contentView, !loading);
    if (UIPopup* window = popup.Get()) window->Toggle(true);
}

void PickFriendPopup::Repaint(const std::vector<StudentPtr>& friends) {
    SetActive(loadingView, false);
    SetActive(contentView, true);
    if (StudentListAdapter* adapter = studentListAdapter.Get()) adapter->SetData(friends);
}

// Leaves the window itself alone: (true, true) shows the loading view, (true, false) the content,
// and `show` false hides both.
void PickFriendPopup::SetActiveView(bool show, bool loading) {
    SetActive(loadingView, show && loading);
    SetActive(contentView, show && !loading);
}

void PickFriendPopup::CancelFriendPick() {
    // Listeners are called before the window is told to close.
    OnFriendPicked.Invoke(nullptr);
    Hide();
}

void PickFriendPopup::Hide() {
    if (UIPopup* window = popup.Get()) window->Toggle(false, UIElementVisibilityFlags::None);
}

void PickFriendPopup::OnStudentPicked(StudentPtr student) {
    OnFriendPicked.Invoke(std::move(student));
    Hide();
}

void PickFriendPopup::OnDestroy() {
    // The listener captures `this`, so it must not stay on an adapter that outlives the popup.
    if (StudentListAdapter* adapter = _listenedAdapter.Get()) adapter->OnFriendPicked.RemoveListener(_pickListener);
    _listenedAdapter.Reset();
    OnFriendPicked.RemoveAllListeners();
}

}  // namespace Game::UI
