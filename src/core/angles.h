// Degrees and radians, in the precision of the caller's numbers.
#pragma once

#include <numbers>

namespace qx {

template <class T> constexpr T degToRad(T degrees) {
    return degrees * (std::numbers::pi_v<T> / T(180));
}
template <class T> constexpr T radToDeg(T radians) {
    return radians * (T(180) / std::numbers::pi_v<T>);
}

} // namespace qx
