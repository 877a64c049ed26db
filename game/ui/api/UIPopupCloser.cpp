/*
 * Brings button clicks, backdrop clicks and an input action together in Close, which hides the
 * popup only if it is visible. The action has to pass further checks first, because it is not
 * aimed at one popup the way a click is. OnConstruct must find the action before SubscribeToEvents
 * can attach the handler, and OnUnsubscribed detaches it again.
 */
#include "game/ui/api/UIPopupCloser.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/InputField.h"

namespace Game::UI {

void UIPopupCloser::OnConstruct() {
    // Without an input manager the action stays null, and the buttons and backdrop still close the
    // popup.
    _inputManager = Resolver().TryResolve<Game::Input::IInputManager>();
    if (_inputManager) _closeAction = _inputManager->FindAction(CloseActionMap, CloseActionName);
    // The buttons may outlive this component (content can move them): each click finds it
    // again, or nothing.
    const Platform::Engine::ObjectHandle<UIPopupCloser> self(this);
    for (const auto& handle : closeButtons) {
        if (Platform::Ui::Button* button = handle.Get()) {
            button->GetOnClick().AddListener([self] {
                if (UIPopupCloser* closer = self.Get()) closer->Close();
            });
        }
    }
}

std::vector<Platform::Bus::Subscription> UIPopupCloser::SubscribeToEvents() {
    // The handler sits on the action itself; the bag stays empty.
    if (_closeAction && !_closeHandler) _closeHandler = _closeAction->AddPerformedHandler([this] { OnCloseAction(); });
    return {};
}

void UIPopupCloser::OnUnsubscribed() {
    if (_closeAction && _closeHandler) _closeAction->RemovePerformedHandler(*_closeHandler);
    // Emptied so that a later subscription can register again.
    _closeHandler.reset();
}

void UIPopupCloser::Close() {
    UIPopup* target = popup.Get();
    if (target && target->IsVisible()) target->Toggle(false);
}

void UIPopupCloser::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (!closeOnBackdropClick || eventData.button != Platform::Ui::PointerEventData::InputButton::Left) return;
    Close();
}

void UIPopupCloser::OnCloseAction() {
    UIPopup* target = popup.Get();
    if (!closeOnCloseAction || !target || !target->IsVisible() || !IsInFront() || IsEditingText()) return;
    Close();
}

bool UIPopupCloser::IsInFront() const {
    const UIPopup* target = popup.Get();
    Platform::Engine::Transform* main = target ? target->MainTransform() : nullptr;
    Platform::Engine::Transform* parent = main ? main->GetParent() : nullptr;
    // Without a parent there are no siblings to compare with, so the popup counts as in front.
    if (!parent) return true;
    // Later siblings are drawn over earlier ones: at index 2 of 5 children, only 3 and 4 are
    // looked at.
    for (int i = main->GetSiblingIndex() + 1; i < parent->ChildCount(); ++i) {
        Platform::Engine::Transform* sibling = parent->GetChild(i);
        if (!sibling || !sibling->GetGameObject().IsActiveInHierarchy()) continue;
        // Searches the sibling's whole subtree, since a popup may sit deeper than its root.
        // IsVisible is still asked, as a hidden popup's own object can be active.
        for (const UIPopup* other : sibling->GetGameObject().GetComponentsInChildren<UIPopup>(false)) {
            if (other != target && other->IsVisible()) return false;
        }
    }
    return true;
}

bool UIPopupCloser::IsEditingText() {
    const Platform::Ui::EventSystem* events = Platform::Ui::EventSystem::GetCurrent();
    const Platform::Engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    const auto* field = selected ? selected->GetComponent<Platform::Ui::InputField>() : nullptr;
    // A field that is selected but not focused does not hold back the close action.
    return field && field->IsFocused();
}

}  // namespace Game::UI
