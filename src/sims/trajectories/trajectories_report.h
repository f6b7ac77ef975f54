// The printed Trajectories report, filled from the model's record: the launch
// parameters and the marker, the grid with every remembered shot, and the marker picture.
#pragma once

#include "sims/trajectories/trajectory_effects.h"

#include <QImage>
#include <QString>

namespace qx {
class Surface;
}

namespace qx {

struct TrajectoryReport {
    QString header;          // first line, begins "Trajectories"
    QString angle;           // launch angle as the window shows it ("#0.0"), degrees
    QString speed;           // launch speed ("##0"), ft/s
    QString markX, markY;    // the marker's centre ("##0"), ft
    std::vector<Shot> shots; // the remembered shots, oldest first
    MarkerPosition marker;   // where the shots end if they pass it, ft
    QImage markerPicture;    // the marker, printed 30 × 30 page units
};

TrajectoryReport makeReport(const TrajectoryState& state, const QString& header);

// Page units are hundredths of an inch on a landscape page, 1100 × 850.
inline constexpr double kPageGridLeft = 200, kPageGridTop = 300;
inline constexpr double kPageGridRight = 950, kPageGridBottom = 750;
// A grid point in feet on the page.
inline double pageX(double feetX) {
    return kPageGridLeft + feetX * 3 / 4;
}
inline double pageY(double feetY) {
    return kPageGridBottom - feetY * 9 / 10;
}

void drawTrajectoryReport(Surface& page, const TrajectoryReport& report);

} // namespace qx
