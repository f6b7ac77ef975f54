#include "paced_timer.h"

#include "pacing.h"

namespace qx {

PacedTimer::PacedTimer(Clock& clock, int periodMs, QObject* parent)
    : QObject(parent), clock_(clock), period_(periodMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTimer::onTimeout);
}

void PacedTimer::start() {
    timer_.start(period_);
}
void PacedTimer::stop() {
    timer_.stop();
}

void PacedTimer::onTimeout() {
    const auto started = clock_.msecs();
    emit tick();
    if (timer_.isActive()) timer_.setInterval(nextTimerInterval(period_, clock_.msecs() - started));
}

} // namespace qx
