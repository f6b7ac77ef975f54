// The value of pi the simulations compute with. The original program took pi as 3.14159,
// and the simulations' results (tilt limits, joint angles, can areas, wheel torques) are
// matched to its numbers, so that value is kept instead of the true one.
#pragma once

namespace qx {

inline constexpr double kLegacyPi = 3.14159;
// The same value for the models that compute in single precision.
inline constexpr float kLegacyPiSingle = static_cast<float>(kLegacyPi);
// Radians per degree with that pi.
inline constexpr double kLegacyDegToRad = kLegacyPi / 180;

} // namespace qx
