#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "game/ui/api/Dialogs/DialogButtonDescriptor.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"
#include "game/ui/api/Images/DownloadableImage.h"
#include "game/ui/api/UIEnums.h"
#include "game/ui/api/UIPopup.h"
#include "game/ui/api/UIRefreshable.h"

namespace Game::UI {

// The generic message box: painted from UIDialogOptions, shown through its popup, and
// answered by one of its buttons. One showing is pending at a time: a newer ShowAsync
// answers the older caller Abort and keeps the box open with the new content; the
// object's deactivation (the pool's release included) or destruction answers Abort and
// hides it at once, so no caller waits for a box that is gone.
class UIDialog : public UIPanel<UIDialogOptions> {
public:
    Platform::Engine::ObjectHandle<UIPopup> popup;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> layoutRoot;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> txtTitle;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> btnMinimize;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> btnClose;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> imgIcon;
    Platform::Engine::ObjectHandle<Platform::Ui::RawImage> textureIcon;
    Platform::Engine::ObjectHandle<DownloadableImage> downloadableImageComponent;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> txtContent;
    DialogButtonDescriptor btnYes;
    DialogButtonDescriptor btnNo;
    DialogButtonDescriptor btnCancel;
    // Rebuilt once the dialog has opened.
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>> rebuildableLayouts;

    ~UIDialog() override;

    Platform::Async::Task<UIDialogResult> ShowAsync(UIDialogOptions options);
    void Abort(bool instant);
    void SetVisible(bool visible, bool instant);
    void ResolveDialog(UIDialogResult result) { ResolveDialog(result, false); }
    // Completes the pending showing; hides the box only when this call completed it.
    void ResolveDialog(UIDialogResult result, bool immediate);

    bool IsShowing() const { return _tcs.has_value(); }

protected:
    // Binds the buttons, then reads the yes and no looks as the content designed them.
    void Awake() override;
    void OnDisable() override;
    void OnRefresh(const UIDialogOptions& options) override;
    virtual void BindingEvents();

private:
    std::optional<Platform::Async::TaskCompletionSource<UIDialogResult>> _tcs;
    std::shared_ptr<Platform::Ui::Sprite> _defaultYesButtonSprite;
    std::shared_ptr<Platform::Ui::Sprite> _defaultNoButtonSprite;
};

}  // namespace Game::UI
