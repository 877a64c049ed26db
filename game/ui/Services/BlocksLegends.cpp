/*
 * Ties each legend entry to the shared tooltip and, where it names a graphic, to an endless alpha
 * pulse. Injection resolves the tooltip and passes it to the second Construct, which walks
 * `legends` once and keeps the started tweens in `_glows`. That list is what GlowCount reads and
 * what StopGlows empties, both on a repeated Construct and on destruction. `legends` has to be
 * filled before Construct runs, since entries added later are not bound.
 */
#include "game/ui/Services/BlocksLegends.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "Platform/Tween/TweenEnums.h"
#include "Platform/Tween/TweenManager.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "game/ui/GraphicTweens.h"

namespace Game::UI {

void BlocksLegends::Construct(Platform::Di::IObjectResolver& resolver) { Construct(resolver.Resolve<ITooltip>()); }

void BlocksLegends::Construct(std::shared_ptr<ITooltip> tooltip) {
    StopGlows();
    // The glows only show: a program without a display (the server) runs none.
    Platform::Tween::TweenManager* tweens =
        Base::Utils::RuntimeBuildUtils::IsServerBuild() ? nullptr : Platform::Tween::TweenManager::TryCurrent();
    Platform::Engine::ObjectHandle<BlocksLegends> self(this);
    for (std::size_t index = 0; index < legends.size(); ++index) {
        const LegendDescriptor& legend = legends[index];
        if (UITooltipListener* listener = legend.tooltipListener.Get()) {
            // Read when hovered, so a tip changed after the binding is the one shown.
            listener->Repaint(
                tooltip,
                [self, index] {
                    // Owner and entry are looked up again at each call: a reference to the
                    // descriptor would dangle once `legends` reallocates. A destroyed owner or a
                    // shortened list gives an empty tip.
                    BlocksLegends* owner = self.Get();
                    return owner && index < owner->legends.size() ? owner->legends[index].tip : std::string();
                },
                false);
        } else {
            Platform::Log::Debug::LogWarning(fmt::format("BlocksLegends: legend {} has no tooltip listener", index),
                                             this);
        }

        Platform::Ui::Graphic* graphic = legend.glowingGraphic.Get();
        // Skips the pulse alone; the tooltip above is already bound by now.
        if (!graphic || !tweens) continue;
        auto glow = GraphicTweens::Fade(*tweens, *graphic, 1.0f, std::max(legend.glowDuration, 0.0f));
        glow->SetEase(legend.glowEase);
        // Yoyo plays every second loop backwards, so a duration of 0.8 gives a full cycle of 1.6
        // seconds.
        glow->SetLoops(-1, Platform::Tween::LoopType::Yoyo);
        _glows.push_back(std::move(glow));
    }
}

std::size_t BlocksLegends::GlowCount() const {
    // Asks each tween, because one that has ended stays in the list until the next StopGlows.
    return static_cast<std::size_t>(
        std::count_if(_glows.begin(), _glows.end(), [](const auto& glow) { return glow && glow->IsActive(); }));
}

void BlocksLegends::StopGlows() {
    for (const auto& glow : _glows) {
        if (glow) glow->Kill();
    }
    _glows.clear();
}

}  // namespace Game::UI
