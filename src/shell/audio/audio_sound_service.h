// Wave playback from memory on the sound device.
#pragma once

#include "services.h"

#include <QAudioDevice>
#include <functional>
#include <memory>

namespace qx {

// Plays on its own thread: a synchronous play blocks the caller without running its
// event loop, and the device keeps being fed meanwhile. With no device, or a buffer that
// is not a PCM wave file (8 or 16 bits, mono or stereo), every play is silent and returns
// at once. Asynchronous plays mix with the sounds already playing.
class AudioSoundService final : public SoundService {
  public:
    // The device to play on, asked at every play; the default output unless told otherwise.
    using DeviceChooser = std::function<QAudioDevice()>;

    // Longest a synchronous play waits beyond its clip's length, ms.
    static constexpr int kGuardMs = 500;
    // Longest a synchronous play blocks whatever the clip's length, ms; a longer sound
    // plays on after the call has returned.
    static constexpr int kMaxBlockMs = 10000;

    AudioSoundService();
    explicit AudioSoundService(DeviceChooser chooser);
    ~AudioSoundService() override;
    AudioSoundService(const AudioSoundService&) = delete;
    AudioSoundService& operator=(const AudioSoundService&) = delete;

    // An empty or unplayable `sound` still stops the sound in progress.
    void play(const SoundBuffer& sound, PlayReturn returns) override;
    void playAsync(const SoundBuffer& sound) override;
    void beep() override;

    // Starts the sound thread and opens the stream now rather than at the first sound
    // (the program does it once its launcher is on the screen).
    void warmUp();

    // Voices sounding once every play asked for so far has been dealt with; 0 when the
    // sound thread does not answer.
    int activeVoices() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace qx
