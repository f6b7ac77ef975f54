// Loading wave files into memory once, when a window opens, and playing them later
// from memory, so no file is opened while an animation runs.
#pragma once

#include "services.h"

namespace qx {

// The file `name` from the base folder (or the data folder); empty on any failure.
SoundBuffer LoadSoundBuffer(const QString& name);
// The file at `fullPath` into `buffer`; empty on any failure. Always returns 0.
int LoadSoundBufferFrom(const QString& fullPath, SoundBuffer& buffer);
// Stops the sound in progress and plays this one; nothing for an empty buffer.
void PlaySoundBuffer(SoundService& service, const SoundBuffer& sound, PlayReturn returns);
// Starts this sound without stopping the current one.
void PlaySoundBufferAsync(SoundService& service, const SoundBuffer& sound);

} // namespace qx
