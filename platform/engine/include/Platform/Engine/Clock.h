#pragma once

namespace Platform::Engine {

// The one source of real time the engine reads at the start of every frame.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds from an arbitrary origin; never goes backwards.
    virtual double Now() const = 0;
};

// A clock that moves only when told to: tests step the engine frame by frame with it.
class SteppedClock final : public IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

// Monotonic wall time (std::chrono::steady_clock).
class SystemClock final : public IClock {
public:
    double Now() const override;
};

}  // namespace Platform::Engine
