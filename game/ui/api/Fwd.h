/*
 * Declares the names of the UI types so that a header can use pointers and references to them
 * without including their definitions, which keeps include chains short and lets headers refer to
 * each other. Code that creates such a type, derives from it or reads its members still needs the
 * full header.
 */
#pragma once

namespace Game::UI {

// Keep class or struct the same as in the definition: the language accepts a mismatch, but the
// Microsoft ABI encodes the keyword in symbol names, so linking can fail.
class AnimationUpdateHandlers;
class BaseInGameShopItemView;
class BaseTabViewPopup;
class CanvasGroupExtensions;
struct DialogButtonContent;
struct DialogButtonDescriptor;
class DialogContent;
class DialogService;
class DownloadableImage;
class DownloadableRawImage;
class ExtendedInputField;
class IAnimatableUIElement;
class IDialogService;
class IFloatingTextVFXService;
class IFollowable3DEntityBy2D;
class ILoadingAestheticMessagesDisplayer;
class ILoadingPopup;
class INotificationService;
class IQueueableDialog;
class ITooltip;
class IUIReferencer;
// A template is declared with its parameter list, which has to agree with the one in the
// definition.
template <class T>
class IUIRefreshable;
struct InGameShopTabToggle;
class LocalizationDatabase;
struct LocalizedText;
struct NotificationMessage;
struct PopupAnimationConfig;
class PopupContent;
struct RectTransformState;
class RichTextEscaping;
class SwitchToggle;
struct TweenAnimationColorStep;
struct TweenAnimationFloatStep;
template <class T>
struct TweenAnimationValueStep;
struct TweenAnimationVector3Step;
class UIComponent;
struct UIComponentDirectory;
class UIComponentExtension;
struct UIConfig;
class UIDialog;
struct UIDialogOptions;
class UIElementAnimateEventArgs;
class UILifetimeScope;
template <class T>
class UIPanel;
struct UIPicture;
class UIPopup;
class UIPopupCloser;
class UIPopupVisibilityChangedEventArgs;
class UIReferencer;
template <class T>
class UIRefreshable;
class UISelectListener;
class UITooltipListener;
class UserProfileChangeEventArgs;
class UserProfileImage;
class UserProfileInfoChangeEventArgs;
class UserProfilePictureChangeEventArgs;
struct ValidationLook;

// Internal to the area (the implementation): for its own headers and the composition root.
class BlocksLegends;
class IMultiDropdownRegistry;
class StudentListAdapter;
class StudentUserComponent;
class UIButtonCollectors;
struct UIIconsDirectory;
class UITooltip;

}  // namespace Game::UI
