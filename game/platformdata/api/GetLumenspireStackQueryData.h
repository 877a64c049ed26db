/*
 * Receives the answer of the stack queries by mapping the "getLumenspireStack" field to a shared
 * stack object.
 */
#pragma once

#include <memory>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the stack queries.
class GetLumenspireStackQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Null until a stack has been read. Copies of this record share the same stack object, so a
    // change through one is seen through the others.
    std::shared_ptr<Game::PlatformData::LumenspireStack> Stack;
};

KORVO_RECORD_JSON(GetLumenspireStackQueryData,
    Platform::Json::Member("getLumenspireStack", &GetLumenspireStackQueryData::Stack))

}  // namespace Game::PlatformData
