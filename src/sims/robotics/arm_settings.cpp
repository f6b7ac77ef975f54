// Loading and saving the arm's parameters.
#include "sims/robotics/arm_settings.h"

#include "clamp.h"
#include "format.h"

namespace qx {

std::int16_t quantiseAngle(int degrees, int res) {
    int a = res * static_cast<int>(roundHalfEven(static_cast<double>(degrees) / res));
    // Only 24 does not divide 180: 180 and -180 round to +-192, a whole turn from -+168.
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return static_cast<std::int16_t>(a);
}

void ArmSettings::settle() {
    for (std::size_t j = 0; j < 2; ++j)
        angle[j] = quantiseAngle(angle[j], res(static_cast<int>(j)));
    l2 = static_cast<std::int16_t>(kReach - l1);
}

} // namespace qx
