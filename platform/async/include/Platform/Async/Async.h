#pragma once

#include "Platform/Async/AggregateException.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/WhenAll.h"
