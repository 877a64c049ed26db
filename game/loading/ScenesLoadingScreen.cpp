/*
 * Keeps the latest start-up text and progress value and copies them to the label and the bar when
 * those are attached, so both can still be read back without any UI.
 */
#include "game/loading/ScenesLoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/LayoutRebuilder.h"

namespace Game::Loading {

void ScenesLoadingScreen::SetText(const std::string& text) {
    // Compared before _text is overwritten. A repeated or empty text still reaches the label, but
    // is not logged.
    const bool changed = text != _text;
    _text = text;
    if (Platform::Ui::Label* shown = label.Get()) shown->SetText(text);
    // The label's new size moves what is laid out around it.
    if (Platform::Ui::RectTransform* root = layoutRoot.Get())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediateRecursive(*root);
    if (changed && !text.empty()) Platform::Log::Debug::Log(text);
}

void ScenesLoadingScreen::Report(float value) {
    // NaN is tested first because its comparisons are all false, so std::clamp would hand it back
    // unchanged.
    _progress = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    if (Platform::Ui::Image* bar = progressImage.Get()) bar->SetFillAmount(_progress);
}

}  // namespace Game::Loading
