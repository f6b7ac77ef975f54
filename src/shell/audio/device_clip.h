// A wave file from memory turned into the float samples the mixer adds together, in the
// layout (channels, rate) of the device's mixing format.
#pragma once

#include "services.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <optional>
#include <vector>

namespace qx {

struct DeviceClip {
    QAudioDevice device;
    QAudioFormat format;        // the device's mixing format (see mixFormatFor)
    std::vector<float> samples; // interleaved in the format's channels and rate
    qint64 frames = 0;
    qint64 durationUs = 0; // of the samples, microseconds
    SoundBuffer source;    // the wave file it came from (to know a repeat of it)
};

// Playing time of `sound` in microseconds; 0 when it is not a playable PCM wave file.
qint64 waveDurationUs(const SoundBuffer& sound);

// The one format a device's voices are mixed and played in: the suite's own sounds'
// layout (22,050 Hz, mono, 16 bits) where the device takes it, else the device's
// preferred format. Invalid for a null device.
QAudioFormat mixFormatFor(const QAudioDevice& device);

// The samples of `sound` for `device`; nothing for a null device, an unplayable or
// silent file.
std::optional<DeviceClip> makeDeviceClip(const SoundBuffer& sound, const QAudioDevice& device);

} // namespace qx
