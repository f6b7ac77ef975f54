// A monotonic millisecond counter (the old tick count), injected so tests control time.
#pragma once

#include <chrono>
#include <cstdint>

namespace qx {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t msecs() const = 0;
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
