#pragma once

namespace Platform::Engine {

// The one source of real time the engine reads at the start of every frame.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds from an arbitrary origin; never goes backwards.
    virtual double Now() const = 0;
};

}  // namespace Platform::Engine
