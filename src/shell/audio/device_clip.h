// A wave file from memory turned into samples a given sound device accepts.
#pragma once

#include "services.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace qx {

struct DeviceClip {
    QAudioDevice device;
    QAudioFormat format;
    QByteArray pcm;        // the samples, then a short silence so the device never starves
    qint64 durationUs = 0; // of the samples alone, microseconds
};

// Silence appended after the samples, microseconds.
inline constexpr qint64 kTailSilenceUs = 60000;

// Playing time of `sound` in microseconds; 0 when it is not a playable PCM wave file.
qint64 waveDurationUs(const SoundBuffer& sound);

// The samples of `sound` in the clip's own format when `device` takes it, else in the
// device's preferred format; nothing for a null device, an unplayable or silent file.
std::optional<DeviceClip> makeDeviceClip(const SoundBuffer& sound, const QAudioDevice& device);

} // namespace qx
