// A click played on a bare QAudioSink, timed from start() to the sink's report that it
// is done (idle) and to the moment the device had taken every frame.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace qxref {

struct ClickTiming {
    qint64 lengthMs = 0;         // of the click
    qint64 idleMs = -1;          // until the sink reported IdleState; -1 when it never did
    qint64 processedMs = -1;     // until processedUSecs() reached the click's length
    qint64 processedAtEndMs = 0; // what processedUSecs() had counted when the wait ended
};

// Plays `wave` once on a new sink of the default output; runs the event loop meanwhile.
ClickTiming playBareClick(const QByteArray& wave, int timeoutMs = 5000);

} // namespace qxref
