// The sky and the profile plots.
#include "sims/rocketry/rocketry_drawing.h"

#include "palette.h"
#include "surface.h"

namespace qx {

// Draws the three plots and the sky on a Surface that the caller supplies. A plot must go through
// startProfile, which clears it, sets its range and puts the current point at the origin, before
// plotTo adds segments; drawProfile does both for a finished list of points. The Profile value
// picks the colour and the plotted quantity, and it is also the index into the array returned
// here.
std::array<PlotRange, 3> profileRanges(const PlotScales& s) {
    return {PlotRange{0, s.timeEnd, s.altitudeBottom, s.altitudeTop},
            PlotRange{0, s.timeEnd, s.speedBottom, s.speedTop},
            PlotRange{0, s.timeEnd, s.forceBottom, s.forceTop}};
}

QColor profileColour(Profile p) {
    switch (p) {
    case AltitudeProfile:
        return qbColor(1);
    case SpeedProfile:
        return qbColor(4);
    case ForceProfile:
        return qbColor(2);
    }
    return qbColor(0);
}

double profileValue(Profile p, const FlightPoint& point) {
    switch (p) {
    case AltitudeProfile:
        return point.altitude;
    case SpeedProfile:
        return point.speed;
    case ForceProfile:
        return point.netForce;
    }
    return 0;
}

void startProfile(Surface& plot, Profile p, const PlotRange& range) {
    plot.cls();
    scalePlot(plot, range);
    plot.setForeColor(profileColour(p));
    plot.setCurrent(0, 0);
}

// Only the new end point is passed on; the start is the surface's current point, so points must
// arrive in time order.
void plotTo(Surface& plot, Profile p, const FlightPoint& point) {
    plot.lineTo(point.time, profileValue(p, point));
}

void drawProfile(Surface& plot, Profile p, const PlotRange& range,
                 const std::vector<FlightPoint>& points) {
    startProfile(plot, p, range);
    for (const FlightPoint& point : points)
        plotTo(plot, p, point);
}

void drawSky(Surface& sky) {
    // In pixels: the pictures above it are placed in pixels too.
    sky.scalePixels();
    const QSizeF size = sky.deviceSize();
    const double w = size.width(), h = size.height();
    sky.setBackColor(QColor(150, 205, 250));
    sky.cls();
    sky.setFillStyle(FillStyle::Solid);
    sky.setFillColor(Qt::white);
    // Each cloud is three overlapping circles. Offsets across and radii follow the width, so they
    // keep overlapping at any size.
    for (const QPointF c : {QPointF(0.25 * w, 0.18 * h), QPointF(0.7 * w, 0.42 * h)}) {
        sky.circle(c.x(), c.y(), 0.09 * w, Qt::white);
        sky.circle(c.x() + 0.1 * w, c.y() + 4, 0.07 * w, Qt::white);
        sky.circle(c.x() - 0.1 * w, c.y() + 5, 0.06 * w, Qt::white);
    }
    sky.setFillStyle(FillStyle::Transparent);
    sky.box(0, h - 6, w, h, qbColor(2), BoxMode::Filled);
    // Drawn after the ground so that the pad, 40 pixels wide and centred, lies on top of it.
    sky.box(w / 2 - 20, h - 4, w / 2 + 20, h, qbColor(8), BoxMode::Filled);
}

} // namespace qx
