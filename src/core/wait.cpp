#include "wait.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace qx {

void WaitSeconds(double seconds) {
    if (!(seconds > 0)) return;
    using clock = std::chrono::steady_clock;
    const auto deadline =
        clock::now() + std::chrono::duration_cast<clock::duration>(
                           std::chrono::duration<double>(std::fmin(seconds, 3600.0)));
    // Sleeping in small slices keeps the old blocking behaviour without burning a core.
    while (clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

} // namespace qx
