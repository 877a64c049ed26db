/*
 * Declares the async types by name, so headers can use pointers and references to them without
 * their definitions.
 */
#pragma once

namespace Platform::Async {

class AggregateException;
class CancellationToken;
class CancellationTokenRegistration;
class CancellationTokenSource;
class FrameWaitAwaiter;
class ICoroutineOwner;
class IFrameClock;
class OperationCanceledException;
class PlayerLoop;
struct PlayerLoopOptions;
class SwitchToMainThreadAwaiter;
class SwitchToThreadPoolAwaiter;
// The default argument may be given only once, so the definition in Task.h must not repeat it.
template <typename T = void>
class Task;
class TaskCanceledException;
template <typename T>
class TaskCompletionSource;
class ThreadPool;

}  // namespace Platform::Async
