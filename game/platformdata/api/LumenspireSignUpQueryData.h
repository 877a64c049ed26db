/*
 * Picks the sign-up's answer out of the response data.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireSignUpOutput.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the sign-up mutation.
class LumenspireSignUpQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireSignUpOutput> Output;
};

// The key follows the field name or alias in the operation's document; the C++ member can be
// renamed freely.
KORVO_RECORD_JSON(LumenspireSignUpQueryData,
    Platform::Json::Member("lumenspireSignUp", &LumenspireSignUpQueryData::Output))

}  // namespace Game::PlatformData
