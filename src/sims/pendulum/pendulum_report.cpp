// The printed Pendulum report.
#include "sims/pendulum/pendulum_report.h"

#include "legacy_pi.h"
#include "plot.h"
#include "report.h"
#include "sims/pendulum/pendulum_model.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

// Plot frames on the page.
constexpr double kLeft = 150, kRight = 700, kMid = 425;
// Zero lies halfway down each frame, so the half-height that carries the full range is 425 - 300 =
// 125 for the angle and 800 - 625 = 175 for the speed.
constexpr double kAngleTop = 300, kAngleBottom = 550, kAngleZero = 425;
constexpr double kPhaseTop = 625, kPhaseBottom = 975, kPhaseZero = 800;

double degrees(float radians) {
    return radians / kLegacyDegToRad;
}

} // namespace

void drawPendulumReport(Surface& page, const PendulumReport& r) {
    page.setCurrent(100, 100);
    page.print(r.header);
    printBlankLine(page);

    printUnderlined(page, 100, QCoreApplication::translate("PendulumReport", "Parameters:"));
    printBlankLine(page);
    for (size_t i = 0; i < r.captions.size(); ++i)
        printAt(page, 100, r.captions[i] + QStringLiteral(" = ") + r.values[i]);

    page.setDrawWidth(2);
    page.box(kLeft, kAngleTop, kRight, kAngleBottom);
    page.box(kLeft, kPhaseTop, kRight, kPhaseBottom);
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Dot);
    page.line(kLeft, kAngleZero, kRight, kAngleZero);
    page.line(kLeft, kPhaseZero, kRight, kPhaseZero);
    page.line(kMid, kPhaseTop, kMid, kPhaseBottom);
    page.setDrawStyle(DrawStyle::Solid);

    printCentred(page, kMid, 560, r.timeText);
    printCentred(page, kMid, 985, QCoreApplication::translate("PendulumReport", "ANGLE"));
    printDown(page, 120, kAngleZero, QCoreApplication::translate("PendulumReport", "ANGLE"));
    printDown(page, 120, kPhaseZero, QCoreApplication::translate("PendulumReport", "SPEED"));

    // With the release alone there is no curve to draw; the parameters, frames and axis names are
    // on the page by now.
    if (r.samples.size() < 2) return;
    // The first sample is the release: the top-left corner of the angle plot and the
    // right end of the phase plot's zero line.
    std::vector<QPointF> angle{{kLeft, kAngleTop}}, phase{{kRight, kPhaseZero}};
    // Starts at 1 because sample 0 is already in both lists as a corner and an axis end.
    for (size_t i = 1; i < r.samples.size(); ++i) {
        const auto& s = r.samples[i];
        // Time 10 s lands at 150 + 10 * 550 / 20 = 425, mid-frame. Page y grows downward, so a
        // positive angle is subtracted: the release angle itself gives 425 - 125 = 300, the top
        // edge. The release angle must not be zero, since it divides here and below.
        angle.emplace_back(kLeft + s.time * (kRight - kLeft) / PendulumModel::kRunLimit,
                           kAngleZero - degrees(s.theta) * (kAngleZero - kAngleTop) / r.angle);
        // The angle runs across this plot: plus the release angle reaches 425 + 275 = 700, minus
        // it reaches 150. A speed equal to phaseScale touches the top at 625, so phaseScale must
        // not be zero either.
        phase.emplace_back(kMid + degrees(s.theta) * (kRight - kMid) / r.angle,
                           kPhaseZero - degrees(s.omega) * (kPhaseZero - kPhaseTop) / r.phaseScale);
    }
    drawCurve(page, angle);
    drawCurve(page, phase);
}

} // namespace qx
