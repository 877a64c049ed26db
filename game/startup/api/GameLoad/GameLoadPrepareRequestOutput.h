/*
 * Carries one prepare handler's answer: the default constructor means success, while the other
 * records a failure with its exception and whether the load must stop.
 */
#pragma once

#include <exception>
#include <utility>

#include "game/startup/api/GameLoad/GameLoadRequests.h"

namespace Base::Requests {

class GameLoadPrepareRequestOutput final : public BaseGameLoadProcessRequestHandlerOutput {
public:
    GameLoadPrepareRequestOutput() = default;
    GameLoadPrepareRequestOutput(bool abort, std::exception_ptr exception)
        : BaseGameLoadProcessRequestHandlerOutput(abort, std::move(exception)) {}
};

}  // namespace Base::Requests
