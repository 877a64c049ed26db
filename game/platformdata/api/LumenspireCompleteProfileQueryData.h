/*
 * Picks the profile completion's answer out of the response data.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireCompleteProfileOutput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the profile-completion mutation.
class LumenspireCompleteProfileQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileOutput> Output;
};

// GraphQL returns a result under its field's name or alias, so this key has to match the one in
// the operation's document.
KORVO_RECORD_JSON(LumenspireCompleteProfileQueryData,
    Platform::Json::Member("lumenspireCompleteProfile", &LumenspireCompleteProfileQueryData::Output))

}  // namespace Game::PlatformData
