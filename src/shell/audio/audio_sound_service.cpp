#include "audio_sound_service.h"

#include <QApplication>

namespace qx {

AudioSoundService::AudioSoundService() = default;
AudioSoundService::~AudioSoundService() = default;
void AudioSoundService::play(const SoundBuffer&, int) {}
void AudioSoundService::playAsync(const SoundBuffer&) {}
void AudioSoundService::beep() { QApplication::beep(); }

} // namespace qx
