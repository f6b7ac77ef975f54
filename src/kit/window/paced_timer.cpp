#include "paced_timer.h"

#include "pacing.h"

#include <algorithm>

namespace qx {

PacedTimer::PacedTimer(Clock& clock, int periodMs, QObject* parent)
    : QObject(parent), clock_(clock), period_(periodMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (clock_.ticksByItself()) onTimeout();
    });
}

void PacedTimer::start() {
    ++starts_;
    due_ = clock_.msecs() + period_;
    timer_.start(period_);
}
void PacedTimer::stop() {
    timer_.stop();
}

void PacedTimer::fire() {
    if (timer_.isActive()) onTimeout();
}

void PacedTimer::onTimeout() {
    const unsigned starts = starts_;
    // A tick the clock shows early can only come from a clock that is not the event
    // loop's own (a test's): the grid is laid again from where the tick came.
    due_ = std::min(due_, clock_.msecs());
    emit tick();
    // A handler that stopped the run is not restarted; one that started it again has laid
    // a grid of its own.
    if (!timer_.isActive() || starts_ != starts) return;
    const int next = nextTimerInterval(period_, clock_.msecs() - due_);
    due_ += period_;
    timer_.setInterval(next);
}

void PacedTimer::follow(const fx::Timer& timer) {
    if (timer.periodMs > 0) {
        setPeriod(timer.periodMs);
        start();
    } else {
        stop();
    }
}

} // namespace qx
