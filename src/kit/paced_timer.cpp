#include "paced_timer.h"

#include "pacing.h"

#include <algorithm>

namespace qx {

PacedTimer::PacedTimer(Clock& clock, int periodMs, QObject* parent)
    : QObject(parent), clock_(clock), period_(periodMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTimer::onTimeout);
}

void PacedTimer::start() {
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
    const auto started = clock_.msecs();
    // The event loop may deliver a tick late; counting that lateness with the tick's own
    // time keeps a run from drifting behind real time tick by tick.
    const auto late = std::max<std::int64_t>(0, started - due_);
    emit tick();
    if (!timer_.isActive()) return;
    const auto now = clock_.msecs();
    const int next = nextTimerInterval(period_, (now - started) + late);
    due_ = now + next;
    timer_.setInterval(next);
}

} // namespace qx
