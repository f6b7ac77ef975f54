// Busy waiting on the monotonic clock: returns after at least `seconds` have passed,
// processing no events, and ends across midnight too.
#pragma once

namespace qx {

void WaitSeconds(double seconds);

} // namespace qx
