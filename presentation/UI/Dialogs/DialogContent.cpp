/*
 * Assembles the message box as a tree of UI objects and returns its dialog component. The root
 * carries the popup and the dialog, the view under it holds the visible parts, and the dialog's
 * fields are pointed at each part as it is made. The root is activated as the last step, so
 * components wake with their references set.
 */
#include "presentation/UI/Dialogs/DialogContent.h"

#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/UIObjects.h"
#include "presentation/UI/Dialogs/UIDialog.h"
#include "presentation/UI/Images/DownloadableRawImage.h"
#include "presentation/UI/UIPopup.h"

namespace Runtime::UI {

namespace {

using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// Returns the component and not the new child, for parts whose rectangle needs no further setup.
template <class T>
T* Add(RectTransform& parent, const char* name) {
    return UIObjects::Create(name, parent).GetGameObject().AddComponent<T>();
}

// A tool-bar button with its look, icon and label.
DialogButtonDescriptor MakeButton(RectTransform& parent, const char* name, std::shared_ptr<Platform::Ui::Sprite> look) {
    RectTransform& rect = UIObjects::Create(name, parent);
    DialogButtonDescriptor descriptor;
    auto* image = rect.GetGameObject().AddComponent<Platform::Ui::Image>();
    image->SetSprite(std::move(look));
    descriptor.ButtonImage = image;
    auto* button = rect.GetGameObject().AddComponent<Platform::Ui::Button>();
    // The look image doubles as the button's target graphic, so the icon has to be a separate
    // child with an image of its own.
    button->SetTargetGraphic(image);
    descriptor.Button = button;
    descriptor.Icon = Add<Platform::Ui::Image>(rect, "Icon");
    descriptor.Text = Add<Platform::Ui::Label>(rect, "Text");
    return descriptor;
}

}  // namespace

UIDialog& DialogContent::BuildDialog(RectTransform& parent, std::shared_ptr<const PopupAnimationConfig> animation,
                                     std::shared_ptr<Platform::Ui::Sprite> yesLook,
                                     std::shared_ptr<Platform::Ui::Sprite> noLook) {
    // Inactive while it is put together: the box reads its buttons' looks when it wakes.
    RectTransform& root = UIObjects::Create("Dialog", parent);
    root.GetGameObject().SetActive(false);
    RectTransform& view = UIObjects::Create("View", root);
    auto* popup = root.GetGameObject().AddComponent<UIPopup>();
    popup->animationConfig = std::move(animation);
    popup->mainTransform = &root.GetTransform();
    popup->viewTransform = &view.GetTransform();
    auto* dialog = root.GetGameObject().AddComponent<UIDialog>();
    dialog->popup = popup;
    dialog->layoutRoot = &view;
    dialog->txtTitle = Add<Platform::Ui::Label>(view, "Title");
    dialog->btnMinimize = Add<Platform::Ui::Button>(view, "Minimize");
    dialog->btnClose = Add<Platform::Ui::Button>(view, "Close");
    dialog->imgIcon = Add<Platform::Ui::Image>(view, "Icon");
    dialog->textureIcon = Add<Platform::Ui::RawImage>(view, "TextureIcon");
    RectTransform& urlIcon = UIObjects::Create("UrlIcon", view);
    auto* download = urlIcon.GetGameObject().AddComponent<DownloadableRawImage>();
    // The download component writes into this raw image; without the link its SetImage finds no
    // target and drops the texture.
    download->image = urlIcon.GetGameObject().AddComponent<Platform::Ui::RawImage>();
    dialog->downloadableImageComponent = download;
    dialog->txtContent = Add<Platform::Ui::Label>(view, "Content");
    dialog->btnYes = MakeButton(view, "Yes", yesLook);
    dialog->btnNo = MakeButton(view, "No", noLook);
    // Cancel shares the no look. The pointer is copied for No and moved for Cancel, its last use;
    // moving it here would leave Cancel without a sprite.
    dialog->btnCancel = MakeButton(view, "Cancel", std::move(noLook));
    root.GetGameObject().SetActive(true);
    return *dialog;
}

}  // namespace Runtime::UI
