/*
 * Assembles the notification objects in code: two toast columns, the service that fills them and,
 * on request, a single toast. BuildNotifications creates the columns and hands the service
 * BuildNotificationItem as a function, so no toast exists until the service calls it. The toast's
 * parts are linked to its component through public fields.
 */
#include "game/hud/api/NotificationsContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/audio/api/UISoundEffect.h"
#include "game/hud/api/UINotificationItemTemplate.h"
#include "game/hud/api/UINotificationService.h"

namespace Game::Hud {

namespace {

// Toast size and the column's spacing, in canvas units.
constexpr float ItemWidth = 420.0f;
constexpr float ItemHeight = 72.0f;
constexpr float ColumnSpacing = 8.0f;
constexpr float ColumnTopInset = 24.0f;

// Anchors and pivot all sit at the top centre, so the position is measured from the canvas's top
// edge: -24 puts the column's top 24 units below it, and the column stays centred at any width.
Platform::Ui::RectTransform& BuildContainer(Platform::Ui::RectTransform& canvas, const char* name) {
    Platform::Ui::RectTransform& column = Platform::Ui::UIObjects::Create(name, canvas);
    column.SetAnchorMin({0.5f, 1.0f});
    column.SetAnchorMax({0.5f, 1.0f});
    column.SetPivot({0.5f, 1.0f});
    column.SetSizeDelta({ItemWidth, ItemHeight * 4.0f});
    column.SetAnchoredPosition({0.0f, -ColumnTopInset});
    auto* layout = column.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    layout->SetSpacing(ColumnSpacing);
    // Toasts keep their own height instead of sharing out the column's spare space.
    layout->SetChildForceExpandHeight(false);
    return column;
}

}  // namespace

UINotificationItemTemplate* NotificationsContent::BuildNotificationItem(Platform::Ui::RectTransform& parent) {
    Platform::Ui::RectTransform& root = Platform::Ui::UIObjects::Create("NotificationItem", parent);
    // Switched off before components are added, because the toast's Awake reads dismissButton,
    // which is set only at the end of this method.
    root.GetGameObject().SetActive(false);
    root.SetSizeDelta({ItemWidth, ItemHeight});
    // The column lays its toasts out: without a height of its own a toast would get none
    // and only its text and button would show, not its plate.
    auto* size = root.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
    size->SetMinHeight(ItemHeight);
    size->SetPreferredHeight(ItemHeight);
    auto* group = root.GetGameObject().AddComponent<Platform::Ui::CanvasGroup>();
    // The first fade-in starts from this value; an opaque start would show the toast without a
    // fade.
    group->SetAlpha(0.0f);
    auto* plate = root.GetGameObject().AddComponent<Platform::Ui::Image>();

    Platform::Ui::RectTransform& textRect = Platform::Ui::UIObjects::Create("Text", root);
    Platform::Ui::UIObjects::Stretch(textRect);
    // The text fills the plate less these margins, 356 x 56 units of 420 x 72. The 48 on the right
    // clears the close button, which takes 32 plus its inset of 8 and leaves a gap of 8.
    textRect.SetOffsetMin({16.0f, 8.0f});
    textRect.SetOffsetMax({-48.0f, -8.0f});
    auto* label = textRect.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(22.0f);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);

    Platform::Ui::RectTransform& closeRect = Platform::Ui::UIObjects::Create("DismissButton", root);
    // Anchored to the middle of the right edge, so the button stays there if the column changes
    // the toast's width.
    closeRect.SetAnchorMin({1.0f, 0.5f});
    closeRect.SetAnchorMax({1.0f, 0.5f});
    closeRect.SetPivot({1.0f, 0.5f});
    closeRect.SetSizeDelta({32.0f, 32.0f});
    closeRect.SetAnchoredPosition({-8.0f, 0.0f});
    // A faint square with a cross, over whichever colour the toast's type gives its plate.
    closeRect.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.2f});
    auto* close = closeRect.GetGameObject().AddComponent<Platform::Ui::Button>();
    closeRect.GetGameObject().AddComponent<Game::Audio::UISoundEffect>();
    Platform::Ui::RectTransform& cross = Platform::Ui::UIObjects::Create("Cross", closeRect);
    Platform::Ui::UIObjects::Stretch(cross);
    auto* crossLabel = cross.GetGameObject().AddComponent<Platform::Ui::Label>();
    crossLabel->SetFontSize(20.0f);
    crossLabel->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    // The press has to reach the button's image beneath the cross.
    crossLabel->SetRaycastTarget(false);
    crossLabel->SetText("✕");

    // Added last, when the parts it refers to exist. Awake uses the button, Paint the plate, label
    // and button, and the fades the alpha group.
    auto* item = root.GetGameObject().AddComponent<UINotificationItemTemplate>();
    item->background = plate;
    item->text = label;
    item->dismissButton = close;
    item->canvasGroup = group;
    return item;
}

// The service's fields are set after its component is added, so its constructor cannot rely on
// them.
UINotificationService& NotificationsContent::BuildNotifications(Platform::Ui::RectTransform& canvas) {
    Platform::Ui::RectTransform& preGame = BuildContainer(canvas, "PreGameNotifications");
    Platform::Ui::RectTransform& inGame = BuildContainer(canvas, "InGameNotifications");
    Platform::Ui::RectTransform& serviceRect = Platform::Ui::UIObjects::Create("UINotificationService", canvas);
    auto& service = *serviceRect.GetGameObject().AddComponent<UINotificationService>();
    service.preGameContainer = &preGame;
    service.inGameContainer = &inGame;
    // Both columns are listed since a pooled toast can move from one to the other when the game
    // state changes.
    service.rebuildableLayouts = {&preGame, &inGame};
    service.notificationItemTemplate = &NotificationsContent::BuildNotificationItem;
    return service;
}

}  // namespace Game::Hud
