// A random source that hands out chosen values, then a fixed one.
#pragma once

#include "random_source.h"

#include <deque>

namespace qx::test {

class ScriptedRandom final : public RandomSource {
  public:
    std::deque<float> values;
    float fallback = 0.5f;
    int drawn = 0; // numbers handed out so far
    float next() override {
        ++drawn;
        if (values.empty()) return fallback;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

} // namespace qx::test
