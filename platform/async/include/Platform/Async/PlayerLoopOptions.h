#pragma once

namespace Platform::Async {

// How a frame loop's thread pool is sized and how long its shutdown waits for it.
struct PlayerLoopOptions {
    // Worker threads of the pool, made at the first switch to it. The pool only parses
    // responses, decodes images and bakes meshes, a few at a time; two keep one long
    // bake from holding up the rest.
    int WorkerThreads = 2;
    // Seconds of real time, counted from the start of the shutdown, that it waits for
    // the pool's work (clean-up switched there when its wait ended cancelled, and what
    // that hands back to the main thread). Then the pool is closed and work still
    // running is left behind, with a log line, so that a stuck worker cannot hold the
    // exit. Clean-up takes milliseconds; a service manager kills a program some 10 s
    // after asking it to stop, and the game may hold the stop for most of that first.
    double ShutdownGraceSeconds = 2.0;
};

}  // namespace Platform::Async
