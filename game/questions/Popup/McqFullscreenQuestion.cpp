/*
 * Shows and hides the enlarged question by fading a canvas group, with one tween at a time held in
 * _fade. Show and Hide both stop the running fade first, so the later call decides the final
 * state. Without a canvas group or a tween manager they go straight to the end state.
 */
#include "game/questions/Popup/McqFullscreenQuestion.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "game/platformdata/api/DownloadableImageContext.h"
#include "game/questions/Popup/FormulaText.h"
#include "game/questions/Popup/McqQuestionImage.h"

namespace Game::Questions {

void McqFullscreenQuestion::Awake() {
    if (!_showRequested) Hide(true);
}

void McqFullscreenQuestion::Show(std::string text, std::shared_ptr<const Platform::Ui::Texture2D> texture,
                                 float textSize) {
    // Set before SetActive(true) below, since activating the object can run Awake on the spot.
    _showRequested = true;
    _shown = true;
    // A fade-out still running would switch the object off when it completes.
    StopFade();
    GetGameObject().SetActive(true);
    if (questionText) {
        questionText->SetFontSize(textSize);
        questionText->SetText(std::move(text));
    }
    if (questionImage) {
        if (texture) {
            questionImage->Repaint(Game::PlatformData::DownloadableImageContext::FromTexture(std::move(texture)));
        } else if (questionImage->containerRect) {
            // No picture: the box is switched off so that the one from an earlier question does
            // not stay.
            questionImage->containerRect->GetGameObject().SetActive(false);
        }
    }
    Platform::Ui::CanvasGroup* group = canvasGroup;
    if (!group) return;
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    if (!tweens) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
        return;
    }
    // Starts from the current alpha, so showing again halfway through a fade-out does not jump.
    auto fade = tweens->To<float>([group] { return group->GetAlpha(); },
                                  [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, FadeDuration);
    fade->SetLink(*group);
    fade->OnComplete([group] {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    });
    _fade = std::move(fade);
}

void McqFullscreenQuestion::Hide(bool instant) {
    _shown = false;
    StopFade();
    Platform::Ui::CanvasGroup* group = canvasGroup;
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    // An object already inactive has nothing to fade, so it takes the instant path too.
    if (instant || !group || !tweens || !GetGameObject().IsActiveSelf()) {
        if (group) {
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
            group->SetBlocksRaycasts(false);
        }
        GetGameObject().SetActive(false);
        return;
    }
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    auto fade = tweens->To<float>([group] { return group->GetAlpha(); },
                                  [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, FadeDuration);
    fade->SetLink(*group);
    Platform::Engine::GameObject* view = &GetGameObject();
    // Switched off only at the end; doing it now would hide the fade itself.
    fade->OnComplete([view] { view->SetActive(false); });
    _fade = std::move(fade);
}

void McqFullscreenQuestion::StopFade() {
    if (_fade) _fade->Kill();
    _fade.reset();
}

void McqFullscreenQuestion::OnDestroy() { StopFade(); }

}  // namespace Game::Questions
