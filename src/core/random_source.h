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

// A whole number in 0..n-1 (the old Int(Rnd * n)); 0 when n < 1.
inline int randomBelow(RandomSource& random, int n) {
    if (n < 1) return 0;
    const int k = static_cast<int>(random.next() * static_cast<float>(n));
    return k < n ? k : n - 1; // a float product can round up to n
}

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
