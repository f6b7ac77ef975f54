// How long a wave file in memory plays, so the crash text can stay up for the crash
// sound's length even where no sound device holds the window that long.
#pragma once

#include <QByteArray>

namespace qx {

// Playing time of a PCM wave file, ms (the data chunk's bytes over the format's bytes
// per second, clipped to what the buffer holds); 0 for anything else.
int landerSoundLengthMs(const QByteArray& wave);

} // namespace qx
