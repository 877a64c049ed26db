/*
 * Turns Robux metadata into a JSON document.
 */
#include "game/platformdata/api/RobuxMetadata.h"

namespace Game::PlatformData {

// Converts implicitly through the to_json that KORVO_RECORD_JSON generates for this type.
Platform::Json::Document RobuxMetadata::ToJson() const { return *this; }

}  // namespace Game::PlatformData
