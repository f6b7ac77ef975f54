// The mass range the thrust allows.
#include "sims/rocketry/rocket_settings.h"

#include "clamp.h"
#include "format.h"

namespace qx {
// Turns 20 % and 70 % of the thrust into whole grams and clamps the stored mass between them: 2 N
// allows 41 to 143 g.
int massMinimum(float thrust) {
    return static_cast<int>(roundHalfEven(1000 * 0.2f * thrust / kRocketGravity));
}

int massMaximum(float thrust) {
    return static_cast<int>(roundHalfEven(1000 * 0.7f * thrust / kRocketGravity));
}

void RocketSettings::settle() {
    massPos = clampInto(massPos, massMinimum(thrust()), massMaximum(thrust()));
}

} // namespace qx
