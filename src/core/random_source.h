// The random numbers of every experiment come through this interface so tests can
// seed them: uniform single-precision values in [0, 1), like the old Rnd().
#pragma once

#include <cstdint>
#include <random>

namespace qx {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0; // uniform in [0, 1)
};

// A seeded generator; the application seeds it from the time of day, tests with a number.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float next() override {
        // 24 random bits: every value is exact in single precision and below 1.
        return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    }
    void reseed(std::uint32_t seed) { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

} // namespace qx
