// Short, soft sounds for children: bells and chimes built from a few sine partials, the
// motors and puffs from filtered seeded noise. Loudness stays well below full scale.
#include "sounds.h"

#include <cmath>

namespace soundgen {
namespace {

constexpr double kTonePeak = 0.7;  // bells and tunes
constexpr double kNoisePeak = 0.6; // noise sounds carry more energy at the same peak

// A struck bell of fundamental `f` Hz starting at `start` s: slightly inharmonic
// partials, the higher ones dying away sooner.
void addBell(Track& track, double start, double f, double level, double decay) {
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.01, 0.45, 1.8}, {3.02, 0.22, 2.6}, {4.17, 0.12, 3.5}};
    for (std::size_t i = 0; i < track.size(); ++i) {
        const double t = Track::timeOf(i) - start;
        if (t < 0.0) continue;
        double v = 0.0;
        for (const Partial& p : partials)
            v += p.level * std::exp(-decay * p.decay * t) * std::sin(kTwoPi * f * p.ratio * t);
        track.samples[i] += level * rampUp(t, 0.003) * v;
    }
}

// A soft horn note: odd and even harmonics falling off, a gentle vibrato.
void addHorn(Track& track, double start, double length, double f, double level) {
    Oscillator osc[4];
    for (std::size_t i = 0; i < track.size(); ++i) {
        const double t = Track::timeOf(i) - start;
        if (t < 0.0 || t > length) continue;
        const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t);
        double v = 0.0;
        for (int h = 0; h < 4; ++h)
            v += osc[h].step(f * (h + 1) * vibrato) / (h + 1.5);
        const double env =
            rampUp(t, 0.015) * rampUp(length - t, 0.06) * (0.75 + 0.25 * std::exp(-6.0 * t));
        track.samples[i] += level * env * v;
    }
}

Track ding() {
    Track t(0.3);
    addBell(t, 0.0, 1318.5, 1.0, 12.0); // E6
    t.fade(0.002, 0.04);
    t.normalise(kTonePeak);
    return t;
}

Track tada() {
    Track t(1.0);
    // "ta": a short G4 and C5 pick-up, "da": a held C major chord.
    addHorn(t, 0.00, 0.14, 392.0, 0.6);
    addHorn(t, 0.00, 0.14, 523.3, 0.5);
    addHorn(t, 0.18, 0.80, 523.3, 0.6);
    addHorn(t, 0.18, 0.80, 659.3, 0.5);
    addHorn(t, 0.18, 0.80, 784.0, 0.45);
    addBell(t, 0.18, 1046.5, 0.25, 5.0); // a sparkle on top
    t.fade(0.005, 0.12);
    t.normalise(kTonePeak);
    return t;
}

Track uhoh() {
    Track t(0.6);
    addHorn(t, 0.00, 0.24, 392.0, 1.0); // "uh", G4
    // "oh": E flat 4 sagging a little as it fades.
    Oscillator osc[3];
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = Track::timeOf(i) - 0.27;
        if (s < 0.0) continue;
        const double f = 311.1 * (1.0 - 0.06 * s);
        const double v = osc[0].step(f) + 0.4 * osc[1].step(2 * f) + 0.15 * osc[2].step(3 * f);
        t.samples[i] += 0.8 * rampUp(s, 0.02) * std::exp(-2.5 * s) * v;
    }
    t.fade(0.005, 0.08);
    t.normalise(kTonePeak);
    return t;
}

Track boing() {
    Track t(0.5);
    Oscillator osc, over;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = Track::timeOf(i);
        // A spring: the pitch swings around a slowly rising centre and settles.
        const double f = 180.0 * (1.0 + 0.8 * s) *
                         (1.0 + 0.35 * std::exp(-5.0 * s) * std::sin(kTwoPi * 12.0 * s));
        t.samples[i] = std::exp(-5.0 * s) * (osc.step(f) + 0.3 * over.step(2.0 * f));
    }
    t.fade(0.004, 0.06);
    t.normalise(kTonePeak);
    return t;
}

Track rocket() {
    Track t(1.5);
    Noise noise(0x524F434Bu);
    SteepLowPass roar, rumble;
    BandPass hiss;
    LowPass flutter;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double n = noise.next();
        const double body = roar.step(n, 700.0) * 4.0 + rumble.step(n, 120.0) * 10.0;
        const double edge = hiss.step(n, 1800.0, 0.8) * 0.12; // the jet's rush on top
        // The motor's roughness: a slow random wobble of the loudness.
        const double wobble = 0.8 + 3.0 * flutter.step(noise.next(), 8.0);
        t.samples[i] = (body + edge) * wobble;
    }
    t.fade(0.12, 0.35);
    t.normalise(kNoisePeak);
    return t;
}

Track xpoof() {
    Track t(0.4);
    Noise noise(0x504F4F46u);
    BandPass band;
    SteepLowPass soft;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = Track::timeOf(i);
        // A breath of air opening out: the colour falls as it dies away.
        const double centre = 350.0 + 1200.0 * std::exp(-8.0 * s);
        const double air = soft.step(band.step(noise.next(), centre, 0.9), 2500.0);
        t.samples[i] = air * rampUp(s, 0.015) * std::exp(-9.0 * s);
    }
    t.fade(0.002, 0.06);
    t.normalise(kNoisePeak * 0.9);
    return t;
}

Track move() {
    Track t(0.1);
    Noise noise(0x4D4F5645u);
    BandPass tick;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = Track::timeOf(i);
        const double knock = std::exp(-70.0 * s) *
                             (std::sin(kTwoPi * 1750.0 * s) + 0.6 * std::sin(kTwoPi * 830.0 * s));
        const double snap = tick.step(noise.next(), 3000.0, 2.0) * std::exp(-400.0 * s);
        t.samples[i] = knock + 2.0 * snap;
    }
    t.fade(0.001, 0.02);
    t.normalise(kTonePeak * 0.8);
    return t;
}

// A thruster's hiss for sounding while a button is held: steady, fading in and out
// softly so back-to-back repeats blend.
Track thruster(std::uint32_t seed, double centre, double q, double top, double lowMix) {
    Track t(0.5);
    Noise noise(seed);
    BandPass band;
    SteepLowPass soften, low;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double n = noise.next();
        // Above `top` the hiss is taken off: a hiss, not a sizzle.
        t.samples[i] = soften.step(band.step(n, centre, q), top) + lowMix * low.step(n, 250.0);
    }
    t.fade(0.04, 0.08);
    t.normalise(kNoisePeak * 0.8);
    return t;
}

Track thrusterUp() {
    return thruster(0x54485231u, 900.0, 0.7, 2500.0, 6.0);
}
Track thrusterSide() {
    return thruster(0x54485232u, 2600.0, 1.0, 6000.0, 0.0);
}

Track landOk() {
    Track t(1.0);
    addBell(t, 0.00, 1046.5, 0.8, 6.0); // C6
    addBell(t, 0.12, 1318.5, 0.8, 6.0); // E6
    addBell(t, 0.24, 1568.0, 0.9, 4.5); // G6
    addBell(t, 0.36, 2093.0, 0.6, 4.0); // C7
    t.fade(0.002, 0.2);
    t.normalise(kTonePeak);
    return t;
}

Track landBad() {
    Track t(1.2);
    Noise noise(0x4352534Eu);
    SteepLowPass thud, rumble;
    LowPass grit;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = Track::timeOf(i);
        const double n = noise.next();
        const double impact = thud.step(n, 1200.0) * 3.0 * std::exp(-14.0 * s);
        const double body = rumble.step(n, 110.0) * 12.0 * std::exp(-2.2 * s);
        // Bits settling: sparse little crackles in the first half.
        const double crackle = (noise.next() > 0.995 && s < 0.6) ? 0.5 * std::exp(-3.0 * s) : 0.0;
        t.samples[i] = impact + body + grit.step(crackle, 2500.0);
    }
    t.fade(0.003, 0.3);
    t.normalise(kNoisePeak);
    return t;
}

} // namespace

const std::vector<SoundRecipe>& allSounds() {
    static const std::vector<SoundRecipe> sounds = {
        {"ding.wav", ding},      {"tada.wav", tada},           {"uhoh.wav", uhoh},
        {"boing.wav", boing},    {"rocket.wav", rocket},       {"xpoof.wav", xpoof},
        {"move.wav", move},      {"THRUSTR1.WAV", thrusterUp}, {"THRUSTR2.WAV", thrusterSide},
        {"LAND_OK.WAV", landOk}, {"LAND_BAD.WAV", landBad},
    };
    return sounds;
}

} // namespace soundgen
