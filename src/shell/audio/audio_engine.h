// The voices sounding on the device. Lives in the sound thread, which runs its own event
// loop, so a synchronous play can block the window's thread while the sound goes on.
#pragma once

#include "device_clip.h"

#include <QObject>
#include <QSemaphore>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace qx {

// Released exactly once when the sound it was given with is over: played to its end,
// failed to start, or cut off by another sound or by shutdown.
using PlayTicket = std::shared_ptr<QSemaphore>;

// Every entry point may be called from a queued call at any time: the sound back end
// runs the thread's events from inside some of its own calls (a sink being destroyed, a
// sink stopping), so work that arrives meanwhile is queued and done once the outer call is
// finished, and the voice list is never changed under a caller's feet.
class AudioEngine final : public QObject {
  public:
    // Most voices sounding at once; starting another cuts off the oldest.
    static constexpr int kMaxVoices = 6;
    // A mixed play of a clip that is still sounding waits until the running one has no
    // more than this left, so a sound repeated while a button is held stays one voice and
    // the repeats overlap by about a fade, microseconds.
    static constexpr qint64 kRepeatOverlapUs = 150000;
    // A voice whose device has played nothing more for this long is given up, as is one
    // still sounding this long after it should have ended; a busy sound server may lag by
    // a second or more, and that is no reason to cut a sound short, microseconds.
    static constexpr qint64 kStallUs = 2000000;
    static constexpr qint64 kLagLimitUs = 5000000;

    AudioEngine();
    ~AudioEngine() override;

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
    void start(const DeviceClip& clip, const PlayTicket& ticket);
    void poll();
    void end(std::size_t index);
    void endAll();

    std::vector<std::unique_ptr<Voice>> voices_;
    std::deque<std::function<void()>> pending_;
    bool busy_ = false;
    QTimer* poll_;
};

} // namespace qx
