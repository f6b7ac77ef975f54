// The voices sounding on the device. Lives in the sound thread, which runs its own event
// loop, so a synchronous play can block the window's thread while the sound goes on.
#pragma once

#include "device_clip.h"

#include <QObject>
#include <QSemaphore>
#include <memory>
#include <vector>

class QTimer;

namespace qx {

// Released exactly once when the sound it was given with is over: played to its end,
// failed to start, or cut off by another sound or by shutdown.
using PlayTicket = std::shared_ptr<QSemaphore>;

class AudioEngine final : public QObject {
  public:
    // Most voices sounding at once; starting another cuts off the oldest.
    static constexpr int kMaxVoices = 6;
    // A mixed play of a clip that is still sounding waits until the running one has no
    // more than this left, so a sound repeated while a button is held stays one voice and
    // the repeats overlap by about a fade, microseconds.
    static constexpr qint64 kRepeatOverlapUs = 150000;
    // How long past its own length a voice may lag before it is given up, microseconds.
    static constexpr qint64 kStallGuardUs = 500000;

    AudioEngine();
    ~AudioEngine() override;

    // Cuts every voice off, then starts `clip` (when there is one).
    void playAlone(const std::optional<DeviceClip>& clip, const PlayTicket& ticket);
    // Starts `clip` beside the voices sounding (see kRepeatOverlapUs).
    void playMixed(const DeviceClip& clip);
    void stopAll();
    int voiceCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice;
    void start(const DeviceClip& clip, const PlayTicket& ticket);
    void poll();
    void end(std::size_t index);

    std::vector<std::unique_ptr<Voice>> voices_;
    QTimer* poll_;
};

} // namespace qx
