#include "sound_buffer.h"

#include "paths.h"

#include "regular_file.h"

namespace qx {

int LoadSoundBufferFrom(const QString& fullPath, SoundBuffer& buffer) {
    buffer.clear();
    // Sound files are small; a file larger than this is not a sound we ship.
    constexpr qint64 kLimit = 16 * 1024 * 1024;
    RegularFileRead read = readRegularFile(fullPath, kLimit);
    // The file's exact bytes: the player reads the length from the header.
    if (read.outcome == RegularFileRead::Read && !read.truncated) buffer = std::move(read.bytes);
    return 0;
}

SoundBuffer LoadSoundBuffer(const QString& name) {
    SoundBuffer b;
    if (name.isEmpty()) return b;
    LoadSoundBufferFrom(shippedFile(name), b);
    return b;
}

void PlaySoundBuffer(SoundService& service, const SoundBuffer& sound, PlayReturn returns) {
    if (sound.isEmpty()) return;
    service.play(sound, returns);
}

void PlaySoundBufferAsync(SoundService& service, const SoundBuffer& sound) {
    if (sound.isEmpty()) return;
    service.playAsync(sound);
}

} // namespace qx
