// Wave playback from memory on the sound device.
#pragma once

#include "services.h"

namespace qx {

class AudioSoundService final : public SoundService {
public:
    AudioSoundService();
    ~AudioSoundService() override;
    void play(const SoundBuffer& sound, int flags) override;
    void playAsync(const SoundBuffer& sound) override;
    void beep() override;
};

} // namespace qx
