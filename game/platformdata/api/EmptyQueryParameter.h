#pragma once

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// The variables of an operation that has none: written as {}.
class EmptyQueryParameter : public Runtime::Backend::GraphQlParameters {
public:
    // One shared instance; it has nothing to change.
    static const EmptyQueryParameter& Empty() {
        static const EmptyQueryParameter empty;
        return empty;
    }
};

KORVO_RECORD_JSON(EmptyQueryParameter)

}  // namespace Runtime::Records
