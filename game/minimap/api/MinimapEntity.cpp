/*
 * Decides whether a minimap entry names anything and turns a list of entries into one log line.
 */
#include "game/minimap/api/MinimapEntity.h"

#include <cmath>
#include <cstdio>

#include "base/utils/StringUtils.h"

namespace Game::Minimap {

bool MinimapEntity::IsValid() const { return !Base::Utils::StringUtils::IsNullOrWhiteSpace(Id); }

namespace {

// Rounded half away from zero, and never "-0".
double Whole(float value) { return std::round(static_cast<double>(value)) + 0.0; }

}  // namespace

std::string FormatMinimapEntries(const std::vector<MinimapEntity>& entities) {
    std::string line = "Minimap entries (" + std::to_string(entities.size()) + "):";
    char number[64];
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const MinimapEntity& entity = entities[i];
        // Output stops at 63 characters, so huge coordinates shorten the text instead of
        // overrunning the buffer.
        std::snprintf(number, sizeof number, " %.0f %.0f %.0f", Whole(entity.Position.x), Whole(entity.Position.y),
                      Whole(entity.Rotation));
        // The separator precedes each entry, so an empty list ends at the colon.
        line += (i == 0 ? " " : "; ") + entity.Id + number + (entity.IsLocal ? " local" : "");
    }
    return line;
}

}  // namespace Game::Minimap
