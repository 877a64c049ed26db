/*
 * Carries the answer to a join request: the default form keeps the base's values, the other passes
 * on an abort flag and exception.
 */
#pragma once

#include <exception>
#include <utility>

#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Base::Requests {

class JoinGameWorldRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    JoinGameWorldRequestOutput() = default;
    JoinGameWorldRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

}  // namespace Base::Requests
