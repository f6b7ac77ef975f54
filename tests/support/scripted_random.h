// A random source that hands out the numbers a test scripted, then either a fixed
// value or a seeded sequence, and counts how many numbers were drawn. Qt-free, so unit
// tests of the models use it as well as window tests.
#pragma once

#include "random_source.h"

#include <deque>
#include <initializer_list>
#include <optional>

namespace qx::test {

class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> script) : values(script) {}
    void push(std::initializer_list<float> script) { values.insert(values.end(), script); }

    float next() override {
        ++drawn;
        if (values.empty()) return fallback ? *fallback : seeded_.next();
        const float v = values.front();
        values.pop_front();
        return v;
    }

    std::deque<float> values;      // handed out first, front first
    std::optional<float> fallback; // after the script: this value, or else a seeded sequence
    int drawn = 0;                 // numbers handed out so far

  private:
    SeededRandom seeded_{1};
};

} // namespace qx::test
