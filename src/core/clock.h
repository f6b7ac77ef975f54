// A monotonic millisecond counter (the old tick count), injected so tests control time.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

namespace qx {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t msecs() const = 0;
    // Returns once `ms` have passed on this clock, processing no events. A test clock
    // moves itself forward instead of sleeping.
    virtual void wait(std::int64_t ms) {
        const std::int64_t deadline = msecs() + ms;
        // Small slices keep the old blocking behaviour without burning a core.
        while (msecs() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Whether run timers tick by themselves as this clock's time passes. A clock a test
    // moves by hand says no: the test fires each tick, so a run has exactly the ticks it
    // was given however long the machine took.
    virtual bool ticksByItself() const { return true; }
};

class SteadyClock final : public Clock {
  public:
    std::int64_t msecs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace qx
