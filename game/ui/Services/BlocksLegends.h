#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Graphic.h"
#include "game/ui/api/Tooltips/ITooltip.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"

namespace Game::UI {

// The legend of block colours: each entry explains one colour in the shared tooltip
// while hovered (plain text, read at hover time), and may pulse a graphic's alpha up to
// 1 and back for good. Constructed again, it rebinds and restarts the pulses: a running
// pulse is killed, never doubled. A program without a display (the server) binds the
// tips and pulses nothing.
class BlocksLegends : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    struct LegendDescriptor {
        Platform::Engine::ObjectHandle<UITooltipListener> tooltipListener;
        std::string tip;
        // Optional.
        Platform::Engine::ObjectHandle<Platform::Ui::Graphic> glowingGraphic;
        // Seconds of one way of the pulse.
        float glowDuration = 1.0f;
        Platform::Tween::Ease glowEase = Platform::Tween::Ease::InOutSine;
    };

    std::vector<LegendDescriptor> legends;

    // Resolves the shared tooltip.
    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void Construct(std::shared_ptr<ITooltip> tooltip);

    // The pulses running now.
    std::size_t GlowCount() const;

protected:
    void OnDestroy() override { StopGlows(); }

private:
    void StopGlows();

    std::vector<std::shared_ptr<Platform::Tween::Tween>> _glows;
};

}  // namespace Game::UI
