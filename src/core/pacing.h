// Timer pacing: a tick standing for `periodMs` of simulated time asks for the next
// interval shortened by the time the tick itself took, never below 1 ms, so simulated
// time follows real time and never runs ahead of it.
#pragma once

#include <cstdint>

namespace qx {

inline int nextTimerInterval(int periodMs, std::int64_t tickElapsedMs) {
    const std::int64_t next = periodMs - tickElapsedMs;
    return next < 1 ? 1 : static_cast<int>(next);
}

} // namespace qx
