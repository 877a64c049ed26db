/*
 * Fills, places and fades the shared tooltip. SetContent stores the mode and the placement before
 * it refreshes, since OnRefresh picks its label by the stored mode. ToggleActive is independent of
 * the content and keeps at most one fade running.
 */
#include "game/ui/Tooltips/UITooltip.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/LayoutRebuilder.h"

namespace Game::UI {

void UITooltip::SetContent(const std::string& content, bool useTex) {
    SetContent(content, defaultAnchor, defaultOffset, defaultPadding, defaultMaxWidth, useTex);
}

void UITooltip::SetContent(const std::string& content, Platform::Ui::TextAnchor anchor,
                           Platform::Engine::Vector2 offset, Platform::Ui::RectOffset padding, float maxWidth,
                           bool useTex) {
    _useTex = useTex;
    _placement = {anchor, offset, padding};
    if (pointerFollower) pointerFollower(_placement);
    if (useTex) {
        if (Platform::Ui::Label* formula = texText.Get()) {
            // The formula view is declared as a plain Label, so the width cap applies only when
            // the object is really a UIText.
            if (auto* bounded = dynamic_cast<UIText*>(formula)) bounded->SetTextMaxWidth(maxWidth);
        }
    } else if (UIText* label = text.Get()) {
        label->SetTextMaxWidth(maxWidth);
    }
    Refresh(content);
}

void UITooltip::OnRefresh(const std::string& content) {
    Platform::Ui::Label* formula = texText.Get();
    UIText* label = text.Get();
    // The label not in use is emptied; otherwise text from an earlier call in the other mode would
    // stay on the plate and take up room.
    if (_useTex) {
        if (label) label->SetText("");
        if (formula) formula->SetText(content);
    } else {
        if (formula) formula->SetText("");
        if (label) label->SetText(content);
    }
    for (const auto& handle : rebuildableLayouts) {
        if (Platform::Ui::RectTransform* rect = handle.Get()) {
            // Rebuilding at once gives the plate its new size now instead of at the next layout
            // pass.
            Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void UITooltip::ToggleActive(bool isActive) {
    isVisible = isActive;
    if (isActive) {
        GetGameObject().SetActive(true);
        GetGameObject().GetTransform().SetAsLastSibling();
    }
    Platform::Ui::CanvasGroup* group = tooltipView.Get();
    // The old fade is stopped first, so two tweens never write the alpha together. The new one
    // starts from the alpha reached: a hide that got to 0.4 turns into a fade from 0.4 to 1.
    if (_fade) _fade->Kill();
    _fade.reset();
    const float target = isActive ? 1.0f : 0.0f;
    // Without a tween manager (the program is shutting down) the change is immediate.
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    if (!group || !tweens) {
        if (group) group->SetAlpha(target);
        if (!isActive) GetGameObject().SetActive(false);
        return;
    }
    auto fade = tweens->To<float>([group] { return group->GetAlpha(); },
                                  [group](float alpha) { group->SetAlpha(alpha); }, target, fadeDuration);
    fade->SetUpdate(true);
    // The tween's lambdas hold a raw pointer to the group, so the fade is tied to the group's
    // lifetime.
    fade->SetLink(*group);
    if (!isActive) {
        Platform::Engine::ObjectHandle<UITooltip> self(this);
        fade->OnComplete([self] {
            UITooltip* tooltip = self.Get();
            if (tooltip && !tooltip->isVisible) tooltip->GetGameObject().SetActive(false);
        });
    }
    _fade = std::move(fade);
}

}  // namespace Game::UI
