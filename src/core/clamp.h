// Pulling a stored value into its range: a settings file may hold anything, NaN too,
// and a value that is not a number becomes the range's minimum.
#pragma once

#include <cmath>
#include <type_traits>

namespace qx {

template <class T> constexpr T clampInto(T value, T lo, T hi) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) return lo;
    }
    return value < lo ? lo : hi < value ? hi : value;
}

// A whole number stored in 16 bits pulled into [lo, hi], returned in the store's type.
template <class Int> constexpr Int clampIndex(Int value, int lo, int hi) {
    return static_cast<Int>(clampInto<int>(static_cast<int>(value), lo, hi));
}

} // namespace qx
