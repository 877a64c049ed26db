#include "game/loading/LoadingSpinner.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Time.h"

namespace Game::Loading {

float LoadingSpinner::DotAlpha(double time, int index, int count, float period, float dimAlpha) {
    if (count <= 0) return 1.0f;
    // A ring that never turns still shows which dot leads.
    const double turns = period > 0.0f ? time / static_cast<double>(period) : 0.0;
    const double head = (turns - std::floor(turns)) * static_cast<double>(count);
    // How many dots behind the head this one is, 0 up to count (exclusive).
    double behind = head - static_cast<double>(index);
    behind -= std::floor(behind / static_cast<double>(count)) * static_cast<double>(count);
    const float fade = static_cast<float>(behind / static_cast<double>(count));
    const float lowest = std::clamp(dimAlpha, 0.0f, 1.0f);
    return 1.0f - (1.0f - lowest) * fade;
}

// Painted on enable too, so the first frame after the screen shows the ring already lit.
void LoadingSpinner::OnEnable() { Paint(); }

void LoadingSpinner::Update() { Paint(); }

void LoadingSpinner::Paint() {
    const double now = Platform::Engine::Time::UnscaledTimeAsDouble();
    const int count = static_cast<int>(dots.size());
    for (int i = 0; i < count; ++i) {
        Platform::Ui::Image* dot = dots[static_cast<std::size_t>(i)].Get();
        if (!dot) continue;
        Platform::Engine::Color color = dot->GetColor();
        color.a = DotAlpha(now, i, count, period, dimAlpha);
        dot->SetColor(color);
    }
}

}  // namespace Game::Loading
