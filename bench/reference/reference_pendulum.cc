/*
 * Simulates a damped pendulum and draws it with two plots, one of angle against time and one of
 * angular speed against angle. Each timer tick advances the motion by two steps, redraws the
 * pendulum on a hidden image that is copied to the visible one, and adds a segment to each plot
 * from the last point kept. EdgedPicture holds such an image and paints it inside a border. A run
 * ends after a fixed number of ticks, and the next tick begins a new one.
 */
#include "reference_pendulum.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace qxref {
namespace {
// The suite's Pendulum window, pixels: pictures with their edges, the label below the
// angle plot, and the shipped settings (30 degrees, 100 cm, 1000 g, friction 0.1).
constexpr QRect kPendulumAt(8, 8, 273, 265);
constexpr QRect kAngleAt(304, 8, 265, 129);
constexpr QRect kPhaseAt(303, 168, 265, 177);
constexpr QRect kTimeAt(306, 139, 265, 25);
// Border width on each side, so a 273 x 265 picture holds a 269 x 261 image.
constexpr int kEdge = 2;
constexpr float kAngle = 30, kLength = 100, kMass = 1000, kFriction = 0.1f;
constexpr int kBobRadius = 9; // cm
constexpr float kStep = 0.05f;
// 200 ticks of two 0.05 s steps make 20 s, the time span that tick() fits to the width of the
// angle plot.
constexpr int kTicksPerRun = 200;
constexpr double kDegToRad = 0.017453277777777776;
constexpr double kHalfWidth = 168, kDepth = 220.5; // the pendulum picture, cm

const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);

float degrees(float radians) {
    return static_cast<float>(radians / kDegToRad);
}
} // namespace

EdgedPicture::EdgedPicture(QRect geometry, QWidget* parent)
    : QWidget(parent), image_(geometry.size() - QSize(2 * kEdge, 2 * kEdge), QImage::Format_RGB32) {
    // Qt no longer clears the background with this set, so paintEvent has to cover the whole
    // widget with border and image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    image_.fill(Qt::white);
}

// Takes a rectangle in image coordinates and shifts it past the border into widget coordinates.
void EdgedPicture::changed(const QRect& r) {
    update(r.translated(kEdge, kEdge));
}

// A negative position means no line. The lines are painted over the image and are not part of it,
// so they survive when newRun() fills the plot white.
void EdgedPicture::setZeroLines(int y, int x) {
    zeroY_ = y;
    zeroX_ = x;
}

void EdgedPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(QRect(0, 0, r.width(), 1), QColor(128, 128, 128));
    p.fillRect(QRect(0, 0, 1, r.height()), QColor(128, 128, 128));
    p.fillRect(QRect(1, 1, r.width() - 2, 1), Qt::black);
    p.fillRect(QRect(1, 1, 1, r.height() - 2), Qt::black);
    p.fillRect(QRect(0, r.height() - 1, r.width(), 1), Qt::white);
    p.fillRect(QRect(r.width() - 1, 0, 1, r.height()), Qt::white);
    p.fillRect(QRect(1, r.height() - 2, r.width() - 2, 1), QColor(160, 160, 160));
    p.fillRect(QRect(r.width() - 2, 1, 1, r.height() - 2), QColor(160, 160, 160));
    const QRect inside(QPoint(kEdge, kEdge), image_.size());
    // Copies just the damaged parts of the image, so a short plot segment doesn't cost a full
    // redraw.
    for (const QRect& dirty : event->region()) {
        const QRect target = dirty.intersected(inside);
        if (!target.isEmpty()) p.drawImage(target, image_, target.translated(-kEdge, -kEdge));
    }
    if (zeroY_ >= 0) p.fillRect(QRect(kEdge, kEdge + zeroY_, image_.width(), 1), Qt::black);
    if (zeroX_ >= 0) p.fillRect(QRect(kEdge + zeroX_, kEdge, 1, image_.height()), Qt::black);
}

PendulumReference::PendulumReference(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Reference Pendulum"));
    setFixedSize(580, 442);
    pendulum_ = new EdgedPicture(kPendulumAt, this);
    hidden_ = QImage(pendulum_->image().size(), QImage::Format_RGB32);
    anglePlot_ = new EdgedPicture(kAngleAt, this);
    phasePlot_ = new EdgedPicture(kPhaseAt, this);
    time_ = new QLabel(QStringLiteral("0.00 Seconds"), this);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(12);
    time_->setFont(arial);
    time_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    time_->setGeometry(kTimeAt);
    anglePlot_->setZeroLines(qRound(anglePlot_->image().height() / 2.0));
    phasePlot_->setZeroLines(qRound(phasePlot_->image().height() / 2.0),
                             qRound(phasePlot_->image().width() / 2.0));
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &PendulumReference::tick);
    // Comes last because it fills both plots and draws into the hidden image, which must exist by
    // then.
    newRun();
}

void PendulumReference::startRun() {
    timer_->start();
}

void PendulumReference::newRun() {
    ticks_ = 0;
    simTime_ = 0;
    theta_ = static_cast<float>(kAngle * kDegToRad);
    omega_ = 0;
    const float rootGL = static_cast<float>(std::sqrt(980 / kLength));
    // Half the height of the phase plot in degrees per second: 30 * sqrt(9.8) is about 93.9.
    phaseScale_ = kAngle * rootGL;
    // Mass and squared length are multiplied in here and divided out again in acceleration(),
    // which leaves friction * rootGL * omega.
    dampCoef_ = kFriction * rootGL * kMass * kLength * kLength;
    for (EdgedPicture* plot : {anglePlot_, phasePlot_}) {
        plot->image().fill(Qt::white);
        plot->update();
    }
    const QSize p = phasePlot_->image().size();
    lastAngle_ = QPointF(0, 0); // the release angle is the top of the angle plot
    // The release angle maps to the right edge, (30 + 30) * 261 / 60 = 261, and zero speed to the
    // middle height.
    lastPhase_ = QPointF(std::round(p.width() * (degrees(theta_) + kAngle) / (2 * kAngle)),
                         std::round(p.height() / 2.0));
    drawFrame();
}

// Angular acceleration in radians per second squared: damping against the motion plus gravity's
// pull to the centre. At rest at 30 degrees it is about -980 * 0.5 / 100 = -4.9.
float PendulumReference::acceleration(float theta, float omega) const {
    const float friction = dampCoef_ * omega / (kMass * kLength * kLength);
    return -friction - static_cast<float>(980 * std::sin(static_cast<double>(theta)) / kLength);
}

// Midpoint method: speed and acceleration are estimated half a step ahead and then used for the
// full step. Both half values must be computed before theta_ and omega_ are overwritten. From rest
// at 30 degrees, omegaHalf is about -0.1225, so theta_ drops by about 0.0061.
void PendulumReference::step() {
    const float a1 = acceleration(theta_, omega_);
    const float thetaHalf = theta_ + kStep * omega_ / 2;
    const float omegaHalf = omega_ + kStep * a1 / 2;
    const float a2 = acceleration(thetaHalf, omegaHalf);
    theta_ = theta_ + kStep * omegaHalf;
    omega_ = omega_ + kStep * a2;
}

void PendulumReference::drawFrame() {
    const double a = degrees(theta_) * kDegToRad;
    // The bob snaps to whole centimetres: 30 degrees gives (50, -87), which map() puts at pixel
    // (175, 103).
    const double bobX = std::nearbyint(kLength * std::sin(a));
    const double bobY = std::nearbyint(-kLength * std::cos(a));
    const QSize size = hidden_.size();
    const auto map = [size](double x, double y) {
        return QPointF(std::round((x + kHalfWidth) * size.width() / (2 * kHalfWidth)),
                       std::round(-y * size.height() / kDepth));
    };
    hidden_.fill(Qt::white);
    {
        QPainter p(&hidden_);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(map(0, 0), map(bobX, bobY));
        const double r = kBobRadius * size.width() / (2 * kHalfWidth);
        p.setBrush(kCyan);
        p.drawEllipse(map(bobX, bobY), r, r);
        const double half = 0.05 * 210, depth = 0.03 * 210;
        p.fillRect(QRectF(map(-half, 0), map(half, -depth)).adjusted(0, 0, 1, 1), kRed);
    }
    {
        QPainter p(&pendulum_->image());
        // Replaces the old pixels outright instead of blending with them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, hidden_);
    }
    pendulum_->changed(hidden_.rect());
}

void PendulumReference::drawSegment(EdgedPicture* plot, QPointF from, QPointF to) {
    {
        QPainter p(&plot->image());
        p.setPen(QPen(kRed, 1));
        p.drawLine(from, to);
    }
    // Normalized because a segment may run left or up; the 2 pixel margin covers the pen's width.
    plot->changed(QRectF(from, to).normalized().adjusted(-2, -2, 2, 2).toAlignedRect());
}

void PendulumReference::tick() {
    // Checked before stepping, so the finished run stays in view until the tick after its last.
    if (ticks_ == kTicksPerRun) newRun();
    ++ticks_;
    simTime_ += kStep;
    step();
    simTime_ += kStep;
    step();
    drawFrame();
    const QSize a = anglePlot_->image().size(), p = phasePlot_->image().size();
    // +30 degrees is the top and -30 the bottom; angle 0 gives 30 * 125 / 60 = 62.5, rounded to
    // 63, the row of the zero line.
    const QPointF angle(std::round(simTime_ * a.width() / 20.0),
                        std::round((kAngle - degrees(theta_)) * a.height() / (2 * kAngle)));
    const QPointF phase(
        std::round((degrees(theta_) + kAngle) * p.width() / (2 * kAngle)),
        std::round((phaseScale_ - degrees(omega_)) * p.height() / (2 * phaseScale_)));
    drawSegment(anglePlot_, lastAngle_, angle);
    drawSegment(phasePlot_, lastPhase_, phase);
    lastAngle_ = angle;
    lastPhase_ = phase;
    time_->setText(QString::number(simTime_, 'f', 2) + QStringLiteral(" Seconds"));
}

} // namespace qxref
