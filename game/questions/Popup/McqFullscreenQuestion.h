#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Tween/Fwd.h"
#include "Platform/Ui/Fwd.h"

namespace Game::Questions {

class FormulaText;
class McqQuestionImage;

// The question enlarged over the screen: its text at the size it had and its picture. It
// fades in, and takes the pointer only once fully shown; it fades out letting go of the
// pointer at once. It starts hidden.
class McqFullscreenQuestion : public Platform::Engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    // Content.
    FormulaText* questionText = nullptr;
    McqQuestionImage* questionImage = nullptr;
    Platform::Ui::CanvasGroup* canvasGroup = nullptr;

    void Show(std::string text, std::shared_ptr<const Platform::Ui::Texture2D> texture, float textSize);
    void Hide(bool instant);
    bool IsShown() const { return _shown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFade();

    std::shared_ptr<Platform::Tween::Tween> _fade;
    bool _shown = false;
    // Show may come before the object first wakes; waking then must not hide it again.
    bool _showRequested = false;
};

}  // namespace Game::Questions
