/*
 * Builds the connection status object and the player count pill as UI objects in code. The root
 * stretches over the canvas and carries both components, while the pill's graphics hang under the
 * HUD. The display on the root reaches its label and pill through the fields set here, so the HUD
 * has to exist before the build.
 */
#include "game/multiplayer/UI/ConnectionStatusContent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/hud/api/Display/HudLooks.h"
#include "game/multiplayer/UI/GameServerConnectionStatusUI.h"
#include "game/multiplayer/UI/PlayerCountDisplay.h"

namespace Game::Multiplayer {

using Game::Hud::HudLooks;
using Platform::Engine::Vector2;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

namespace {

// As the HUD lays out its top right on the 1920 x 1080 canvas: its margin, its gap, and
// the two rows of counter pills; the pill stands under them, left of the frame counter's
// place there.
constexpr float Margin = 24.0f;
constexpr float Gap = 16.0f;
// Two rows of 56 with one gap of 16 between them: 128.
constexpr float CountersHeight = 56.0f * 2.0f + Gap;
constexpr float FrameCounterWidth = 160.0f;
constexpr Vector2 PillSize{200.0f, 36.0f};

PlayerCountDisplay& BuildPlayerCount(Platform::Engine::GameObject& owner, RectTransform& hud) {
    RectTransform& pill = UIObjects::Create("PlayerCount", hud);
    pill.SetAnchorMin({1.0f, 1.0f});
    pill.SetAnchorMax({1.0f, 1.0f});
    pill.SetPivot({1.0f, 1.0f});
    pill.SetSizeDelta(PillSize);
    // Pivot and anchors are all the top right corner, so the offsets are negative: -(24 + 160 +
    // 16) = -200 across and -(24 + 128 + 16) = -168 down.
    pill.SetAnchoredPosition({-(Margin + FrameCounterWidth + Gap), -(Margin + CountersHeight + Gap)});
    auto* panel = pill.GetGameObject().AddComponent<Platform::Ui::Image>();
    panel->SetSprite(HudLooks::RoundedPanel(PillSize, PillSize.y / 2.0f, HudLooks::Panel));
    panel->SetRaycastTarget(false);
    RectTransform& text = UIObjects::Create("PlayerCountLabel", pill);
    UIObjects::Stretch(text);
    text.SetOffsetMin({14.0f, 0.0f});
    text.SetOffsetMax({-14.0f, 0.0f});
    auto* label = text.GetGameObject().AddComponent<Platform::Ui::Label>();
    label->SetFontSize(HudLooks::SmallLabelSize);
    label->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    label->SetColor(HudLooks::Text);
    label->SetEnableWordWrapping(false);
    label->SetRaycastTarget(false);
    // Only the pill is switched off. The display sits on the owner, so it stays active and can
    // switch the pill on in its Repaint.
    pill.GetGameObject().SetActive(false);

    auto* display = owner.AddComponent<PlayerCountDisplay>();
    display->playerCountLabel = label;
    display->labelPrefix = ConnectionStatusContent::PlayerCountPrefix;
    display->view = &pill.GetGameObject();
    return *display;
}

}  // namespace

Platform::Engine::GameObject& ConnectionStatusContent::BuildConnectionStatus(RectTransform& canvas) {
    RectTransform& rect = UIObjects::Create("GameServerConnectionStatus", canvas);
    UIObjects::Stretch(rect);
    Platform::Engine::GameObject& root = rect.GetGameObject();
    root.AddComponent<GameServerConnectionStatusUI>();
    Platform::Engine::Transform* hud = canvas.GetTransform().Find("HUD");
    // Without a HUD the pill goes under the status root instead, and PlayerCountPath does not lead
    // to it.
    RectTransform* hudRect = hud ? hud->GetGameObject().GetComponent<RectTransform>() : nullptr;
    BuildPlayerCount(root, hudRect ? *hudRect : rect);
    return root;
}

}  // namespace Game::Multiplayer
