// Unit systems and the conversion constants every window uses. Values are stored
// metric (cm, g, m, N) and converted only for display and entry.
#pragma once

namespace qx {

enum UnitSystem : int { UnitsUS = 0, UnitsMetric = 1 };

inline constexpr double kCmPerInch = 2.54;
inline constexpr double kOuncesPerKg = 16 * 2.205; // 35.28; grams = 1000 x oz / 35.28
inline constexpr double kOuncesPerGramRocketry = 0.03527;
inline constexpr double kMetresPerFoot = 0.3048;

} // namespace qx
