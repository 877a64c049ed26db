#pragma once

#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Fwd.h"

namespace Game::UI {

// The legend of block colours on the UI canvas, as an editor would have laid it out.
class BlocksLegendsContent {
public:
    // In the lower-left corner: one row per block look (learned, learned and confirmed,
    // learning, not started, recommended), a colour swatch and a name, each row hovered
    // for its tooltip; the recommended row's halo pulses. Its component takes injection.
    static BlocksLegends& BuildBlocksLegends(Platform::Ui::RectTransform& canvas);
};

}  // namespace Game::UI
