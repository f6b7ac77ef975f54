// Small building blocks for synthesising sounds: a seeded noise source, filters,
// envelopes and a mono sample track, all in plain floating point.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050; // samples per second
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Noise that is the same on every build: xorshift32, not the standard library's
// distributions, whose output differs between implementations.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// One-pole low-pass; `cutoff` in Hz may change from sample to sample.
class LowPass {
  public:
    double step(double in, double cutoff) {
        const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
        y_ += a * (in - y_);
        return y_;
    }

  private:
    double y_ = 0.0;
};

// Three one-pole stages in a row: a low-pass falling 18 dB per octave, steep enough to
// turn white noise into a roar or a rumble.
class SteepLowPass {
  public:
    double step(double in, double cutoff) {
        return c_.step(b_.step(a_.step(in, cutoff), cutoff), cutoff);
    }

  private:
    LowPass a_, b_, c_;
};

// State-variable filter giving a band-pass around `centre` Hz; `q` above 0.5. It runs
// at twice the sample rate: at one rate it turns harsh above a sixth of the rate.
class BandPass {
  public:
    double step(double in, double centre, double q) {
        const double f = 2.0 * std::sin(std::numbers::pi * centre / (2.0 * kRate));
        for (int pass = 0; pass < 2; ++pass) {
            low_ += f * band_;
            const double high = in - low_ - band_ / q;
            band_ += f * high;
        }
        return band_;
    }

  private:
    double low_ = 0.0;
    double band_ = 0.0;
};

// A sine oscillator whose frequency may glide: the phase is accumulated, never recomputed.
class Oscillator {
  public:
    double step(double frequency) {
        const double v = std::sin(phase_);
        phase_ += kTwoPi * frequency / kRate;
        if (phase_ > kTwoPi) phase_ -= kTwoPi;
        return v;
    }

  private:
    double phase_ = 0.0;
};

// Raised-cosine ramp from 0 at `t` = 0 to 1 at `t` = `length`, seconds.
inline double rampUp(double t, double length) {
    if (t <= 0.0) return 0.0;
    if (t >= length) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// A mono sound being built, samples in [-1, 1].
struct Track {
    std::vector<double> samples;

    explicit Track(double seconds) : samples(static_cast<std::size_t>(seconds * kRate), 0.0) {}
    std::size_t size() const { return samples.size(); }
    static double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

    // Fades over the first `in` and the last `out` seconds, so the sound starts and ends
    // on silence and never clicks.
    void fade(double in, double out);
    // Scales so the loudest sample is `peak`.
    void normalise(double peak);
};

// 16-bit mono PCM at kRate as a complete wave file.
std::vector<std::uint8_t> waveFile(const Track& track);

} // namespace soundgen
