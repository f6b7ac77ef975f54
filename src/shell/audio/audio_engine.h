// The voices sounding on the device. Lives in the sound thread, which runs its own event
// loop, so a synchronous play can block the window's thread while the sound goes on.
// One long-lived sink per device plays the mixer's stream: voices come and go inside the
// stream, so no sink is created or destroyed per sound (a sink destroyed while the sound
// server still had a callback due for it crashed the program).
#pragma once

#include "audio_mixer.h"
#include "device_clip.h"

#include <QObject>
#include <QSemaphore>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QAudioSink;
class QTimer;

namespace qx {

// Released exactly once when the sound it was given with is over: heard to its end,
// failed to start, or cut off by another sound or by shutdown.
class PlayTicketState {
  public:
    void release() {
        if (!released_.exchange(true)) semaphore_.release();
    }
    bool wait(int ms) { return semaphore_.tryAcquire(1, ms); }

  private:
    QSemaphore semaphore_;
    std::atomic<bool> released_{false};
};
using PlayTicket = std::shared_ptr<PlayTicketState>;

// Every entry point may be called from a queued call at any time: the sound back end
// runs the thread's events from inside some of its own calls, so work that arrives
// meanwhile is queued and done once the outer call is finished.
class AudioEngine final : public QObject {
  public:
    // Most voices sounding at once; starting another cuts off the oldest.
    static constexpr int kMaxVoices = 6;
    // A mixed play of a clip that is still sounding waits until the running one has no
    // more than this left, so a sound repeated while a button is held stays one voice and
    // the repeats overlap by about a fade, microseconds.
    static constexpr qint64 kRepeatOverlapUs = 150000;
    // The stream's buffer: what the sink pulls ahead of what it plays, microseconds. The
    // sink pulls in whole 20 ms periods and only while a whole period is free, and the
    // sound server starts a stream only once its prebuffer (about two thirds of the
    // buffer) is full: a buffer under about three periods never fills its prebuffer and
    // the stream never starts. 100 ms leaves room for late pulls on a busy machine.
    static constexpr qint64 kStreamBufferUs = 100000;
    // A synchronous sound is over this long after its length has passed from when its
    // first frames went out (the device's own delay), microseconds.
    static constexpr qint64 kDeviceLatencyUs = 20000;
    // A voice still in the mix this long after it should have ended (a stalled sound
    // server) is given up, microseconds.
    static constexpr qint64 kLagLimitUs = 5000000;
    // With nothing to play for this long the stream is paused, ms: long enough that sounds
    // in quick succession (a click every tick) keep it running, short enough that it does
    // not stream a second of silence after each sound (its cost, on the sound thread and
    // the server, was most of a Trajectories shot).
    static constexpr int kIdleSuspendMs = 400;

    AudioEngine();
    ~AudioEngine() override;

    // Opens the stream on `device` in `format` ahead of the first sound: a sound server
    // may take a second or two to start a new stream's first frames.
    void prepare(const QAudioDevice& device, const QAudioFormat& format);
    // Cuts every voice off, then starts `clip` (when there is one).
    void playAlone(const std::optional<DeviceClip>& clip, const PlayTicket& ticket);
    // Starts `clip` beside the voices sounding (see kRepeatOverlapUs).
    void playMixed(const DeviceClip& clip);
    void stopAll();
    // Calls `reply` with the number of voices once everything asked before is done.
    void countVoices(std::function<void(int)> reply);

  private:
    struct Voice;
    void submit(std::function<void()> work);
    bool ensureStream(const QAudioDevice& device, const QAudioFormat& format);
    void start(const DeviceClip& clip, const PlayTicket& ticket);
    void sweep();
    void cutAll();

    QAudioSink* sink_ = nullptr;  // lives as long as the engine (or until the device changes)
    AudioMixer* mixer_ = nullptr; // the sink's stream, owned by the sink
    QAudioDevice device_;
    std::deque<std::function<void()>> pending_;
    bool busy_ = false;
    QTimer* sweep_;
    qint64 idleSinceUs_ = -1;
    std::vector<PlayTicket> tickets_; // of the voices in the mix, to release when cut
};

} // namespace qx
