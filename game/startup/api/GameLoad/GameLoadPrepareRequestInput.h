#pragma once

#include "game/startup/api/GameLoad/BaseGameLoadProcessRequestHandlerInput.h"

namespace Base::Requests {

// Asked of every registered handler before the platform data loads: may the load go on?
class GameLoadPrepareRequestInput final : public BaseGameLoadProcessRequestHandlerInput {
public:
    GameLoadPrepareRequestInput() = default;
};

}  // namespace Base::Requests
