#pragma once

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The variables of an operation that has none: written as {}.
class EmptyQueryParameter : public Game::PlatformData::GraphQlParameters {
public:
    // One shared instance; it has nothing to change.
    static const EmptyQueryParameter& Empty() {
        static const EmptyQueryParameter empty;
        return empty;
    }
};

KORVO_RECORD_JSON(EmptyQueryParameter)

}  // namespace Game::PlatformData
