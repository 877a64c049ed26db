#pragma once

#include "app/Fwd.h"

namespace App {

// While it lives, SIGTERM and SIGINT ask `program` to stop (GameProgram::RequestStop);
// the handlers that were there before come back when it goes. One at a time: a signal
// handler can only reach the program through the one pointer this keeps.
class StopSignals {
public:
    explicit StopSignals(GameProgram& program);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
};

}  // namespace App
