/*
 * Carries one handler's answer to the local player preparation: the base's defaults, or an abort
 * flag with the exception that goes with it.
 */
#pragma once

#include <exception>
#include <utility>

#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Base::Requests {

class PrepareLocalPlayerRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    PrepareLocalPlayerRequestOutput() = default;
    PrepareLocalPlayerRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

}  // namespace Base::Requests
