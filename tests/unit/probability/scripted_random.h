// A random source that first hands out the values a test lists, then seeded ones.
#pragma once

#include "random_source.h"

#include <deque>
#include <initializer_list>

namespace qx::test {

class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : values_(values) {}
    void push(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    float next() override {
        if (values_.empty()) return fallback_.next();
        const float v = values_.front();
        values_.pop_front();
        return v;
    }

  private:
    std::deque<float> values_;
    SeededRandom fallback_{2024};
};

} // namespace qx::test
