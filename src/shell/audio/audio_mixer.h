// The voices sounding now, added together into the one stream a device plays: the sink
// pulls from this device and every voice moves on by what was pulled.
#pragma once

#include "device_clip.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <functional>
#include <memory>
#include <vector>

namespace qx {

struct MixVoice {
    DeviceClip clip;
    qint64 position = 0;    // frames handed to the device so far
    qint64 firstOutUs = -1; // when its first frames went to the device, by the mixer's clock
    std::function<void()> onFirstOut; // called once, when its first frames go out
    qint64 remainingUs() const {
        return (clip.frames - position) * 1000000 / clip.format.sampleRate();
    }
    bool done() const { return position >= clip.frames; }
};

class AudioMixer final : public QIODevice {
  public:
    explicit AudioMixer(const QAudioFormat& format, QObject* parent = nullptr);

    const QAudioFormat& format() const { return format_; }
    std::vector<std::unique_ptr<MixVoice>>& voices() { return voices_; }
    qint64 nowUs() const { return clock_.nsecsElapsed() / 1000; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QAudioFormat format_;
    std::vector<std::unique_ptr<MixVoice>> voices_;
    std::vector<float> sum_;
    QElapsedTimer clock_;
};

} // namespace qx
