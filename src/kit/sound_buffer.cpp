#include "sound_buffer.h"

#include "paths.h"

#include <QFile>

namespace qx {

int LoadSoundBufferFrom(const QString& fullPath, SoundBuffer& buffer) {
    buffer.clear();
    QFile file(fullPath);
    if (fullPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return 0;
    // Sound files are small; a file larger than this is not a sound we ship.
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    if (file.size() > kLimit) return 0;
    buffer = file.readAll(); // the file's exact bytes: the player reads the length from the header
    return 0;
}

SoundBuffer LoadSoundBuffer(const QString& name) {
    SoundBuffer b;
    if (name.isEmpty()) return b;
    LoadSoundBufferFrom(shippedFile(name), b);
    return b;
}

void PlaySoundBuffer(SoundService& service, const SoundBuffer& sound, int flags) {
    if (sound.isEmpty()) return;
    service.play(sound, flags & 1);
}

void PlaySoundBufferAsync(SoundService& service, const SoundBuffer& sound) {
    if (sound.isEmpty()) return;
    service.playAsync(sound);
}

} // namespace qx
