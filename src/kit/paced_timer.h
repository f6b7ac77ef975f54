// A window's run timer: each tick stands for `periodMs` of simulated time, and the next
// interval is shortened by the time the tick took, from when it was due to when its
// handler ended (never below 1 ms), so simulated time keeps up with real time but never
// runs ahead of it.
#pragma once

#include "clock.h"

#include <QObject>
#include <QTimer>

namespace qx {

class PacedTimer : public QObject {
    Q_OBJECT
  public:
    PacedTimer(Clock& clock, int periodMs, QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }
    int period() const { return period_; }
    void setPeriod(int periodMs) { period_ = periodMs; }
    int interval() const { return timer_.interval(); }
    // Runs one tick now, as if it had come due (tests step a window this way with their
    // own clock instead of waiting). Does nothing while the timer is stopped.
    void fire();

  signals:
    void tick();

  private:
    void onTimeout();
    Clock& clock_;
    int period_;
    std::int64_t due_ = 0; // clock time the next tick is due, ms
    QTimer timer_;
};

} // namespace qx
