// A window's run timer: each tick stands for `periodMs` of simulated time, and the ticks
// keep to a grid of real time laid at start(): tick n is due n periods after it. The next
// interval runs from the end of a tick to the next grid point, so the time a tick takes,
// and the lateness of the event loop in delivering it, come off that interval.
//
// Missed ticks are caught up: after a stall (a loaded machine, a synchronous sound, a
// handler that blocks) the ticks that came due meanwhile fire back to back, 1 ms apart,
// until the grid is reached again. Every model counts its time in ticks (a Pendulum run is
// 200 of them, a lander step half a second of flight), so a tick dropped would be
// simulated time lost from the run for good. Simulated time never runs ahead of real
// time: no tick fires before its grid point. A handler that always takes longer than the
// period keeps the timer at 1 ms intervals, the run then as slow as the machine.
#pragma once

#include "clock.h"
#include "effects.h"

#include <QObject>
#include <QTimer>

namespace qx {

class PacedTimer : public QObject {
    Q_OBJECT
  public:
    PacedTimer(Clock& clock, int periodMs, QObject* parent = nullptr);

    // Lays a new grid from now; a timer already running starts over.
    void start();
    void stop();
    // What a model's fx::Timer asks: ticking every periodMs from now, or stopped.
    void follow(const fx::Timer& timer);
    bool isActive() const { return timer_.isActive(); }
    int period() const { return period_; }
    // Takes effect at start(), or on a running timer after its next tick.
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
    unsigned starts_ = 0;  // counts start(), so a tick can tell it was restarted
    QTimer timer_;
};

} // namespace qx
