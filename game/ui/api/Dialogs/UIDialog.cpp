/*
 * Paints a message box from its options, opens its popup and turns the first button click into the
 * result of the pending showing. ShowAsync creates the completion source in _tcs, and
 * ResolveDialog, reached from the buttons, Abort and OnDisable, takes it out, completes it and
 * hides the popup. An empty _tcs means no caller is waiting, so later clicks have no effect. Awake
 * must have run before the first refresh, because OnRefresh uses the button sprites saved there.
 */
#include "game/ui/api/Dialogs/UIDialog.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "base/utils/StringUtils.h"

namespace Game::UI {

namespace {

void SetActive(Platform::Engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

void BindButton(Platform::Ui::Button* button, UIDialog& dialog, UIDialogResult result) {
    if (!button) return;
    button->GetOnClick().AddListener([&dialog, result] { dialog.ResolveDialog(result, false); });
}

}  // namespace

// Does not go through ResolveDialog, which would also try to hide the popup during destruction.
UIDialog::~UIDialog() {
    // A box destroyed while it waits answers its caller instead of leaving it waiting.
    if (_tcs) _tcs->TrySetResult(UIDialogResult::Abort);
}

void UIDialog::Awake() {
    UIPanel<UIDialogOptions>::Awake();
    BindingEvents();
    if (Platform::Ui::Image* yes = btnYes.ButtonImage.Get()) _defaultYesButtonSprite = yes->GetSprite();
    if (Platform::Ui::Image* no = btnNo.ButtonImage.Get()) _defaultNoButtonSprite = no->GetSprite();
}

void UIDialog::BindingEvents() {
    BindButton(btnMinimize.Get(), *this, UIDialogResult::Minimize);
    BindButton(btnClose.Get(), *this, UIDialogResult::Close);
    BindButton(btnYes.Button.Get(), *this, UIDialogResult::Yes);
    BindButton(btnNo.Button.Get(), *this, UIDialogResult::No);
    BindButton(btnCancel.Button.Get(), *this, UIDialogResult::Cancel);
}

void UIDialog::OnDisable() {
    UIPanel<UIDialogOptions>::OnDisable();
    ResolveDialog(UIDialogResult::Abort, true);
}

Platform::Async::Task<UIDialogResult> UIDialog::ShowAsync(UIDialogOptions options) {
    // The older caller is answered; the box stays and takes the new content in place.
    if (_tcs) _tcs->TrySetResult(UIDialogResult::Abort);
    _tcs.emplace();
    // Fetched now because _tcs may be empty again by the return, should the box be disabled while
    // it is painted or opened.
    Platform::Async::Task<UIDialogResult> showing = _tcs->GetTask();
    Refresh(std::move(options));
    if (UIPopup* window = popup.Get()) window->Toggle(true);
    for (const auto& handle : rebuildableLayouts) {
        if (Platform::Ui::RectTransform* rect = handle.Get()) {
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    return showing;
}

void UIDialog::Abort(bool instant) { ResolveDialog(UIDialogResult::Abort, instant); }

void UIDialog::SetVisible(bool visible, bool instant) {
    UIPopup* window = popup.Get();
    if (!window) return;
    window->Toggle(visible, instant ? UIElementVisibilityFlags::DontAnimate : UIElementVisibilityFlags::None);
}

void UIDialog::ResolveDialog(UIDialogResult result, bool immediate) {
    if (!_tcs) return;
    // Forgotten before completing: the caller may resume inside and show this box again.
    Platform::Async::TaskCompletionSource<UIDialogResult> pending = std::move(*_tcs);
    _tcs.reset();
    // Example: Yes is clicked, _tcs is emptied and the resumed caller calls ShowAsync at once.
    // _tcs is then set again, so the hide is skipped and the new content stays visible.
    if (pending.TrySetResult(result) && !_tcs) SetVisible(false, immediate);
}

void UIDialog::OnRefresh(const UIDialogOptions& options) {
    if (Platform::Ui::Label* title = txtTitle.Get()) title->SetText(options.title);
    SetActive(btnMinimize.Get(), options.minimizeButton);
    SetActive(btnClose.Get(), options.closeButton);
    if (Platform::Ui::Image* icon = imgIcon.Get()) {
        // Without a sprite the old one stays assigned, but the icon is switched off, so it is not
        // seen.
        if (options.iconSprite) icon->SetSprite(options.iconSprite);
        SetActive(icon, options.iconSprite != nullptr);
    }
    if (Platform::Ui::RawImage* icon = textureIcon.Get()) {
        if (options.iconTexture) icon->SetTexture(options.iconTexture);
        SetActive(icon, options.iconTexture != nullptr);
    }
    if (DownloadableImage* download = downloadableImageComponent.Get()) {
        const bool hasUrl = !Base::Utils::StringUtils::IsNullOrWhiteSpace(options.iconUrl);
        SetActive(download, hasUrl);
        if (hasUrl) download->Repaint(Game::PlatformData::DownloadableImageContext::FromUrl(options.iconUrl));
    }
    if (Platform::Ui::Label* content = txtContent.Get()) content->SetText(options.content);
    btnYes.SetContent(options.yesButton);
    btnNo.SetContent(options.noButton);
    btnCancel.SetContent(options.cancelButton);
    // Runs after the texts, icons and buttons are set, so that it measures the parts that are
    // actually switched on.
    if (Platform::Ui::RectTransform* root = layoutRoot.Get()) {
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(*root);
    }
    // Set on every refresh, not just for switched boxes, because a reused box still wears the
    // overrides of its last showing. The defaults stay intact since only the override sprite is
    // changed.
    const auto& yesLook = options.switchButtonsLooks ? _defaultNoButtonSprite : _defaultYesButtonSprite;
    const auto& otherLook = options.switchButtonsLooks ? _defaultYesButtonSprite : _defaultNoButtonSprite;
    if (Platform::Ui::Image* look = btnYes.ButtonImage.Get()) look->SetOverrideSprite(yesLook);
    if (Platform::Ui::Image* look = btnNo.ButtonImage.Get()) look->SetOverrideSprite(otherLook);
    if (Platform::Ui::Image* look = btnCancel.ButtonImage.Get()) look->SetOverrideSprite(otherLook);
}

}  // namespace Game::UI
