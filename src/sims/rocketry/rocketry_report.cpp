// Drawing the launch report from the model's record.
#include "sims/rocketry/rocketry_report.h"

#include "number_text.h"
#include "plot.h"
#include "report.h"
#include "sims/rocketry/rocket_units.h"
#include "sims/rocketry/rocketry_texts.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RocketryReport", text);
}

constexpr double kLeft = 150, kRight = 700; // the plots' sides, page units

void printValues(Surface& page, const LaunchRecord& r) {
    const UnitInfo u = unitInfo(r.settings.units);
    const FlightDerived& d = r.derived;
    const ParameterTexts p = parameterTexts(r.settings);
    printUnderlined(page, 100, tr("Input Parameters:"));
    printBlankLine(page);
    printAt(page, 100, tr("Thrust = ") + p.thrust + tr(" newtons"));
    printAt(page, 100, tr("Burn Time = ") + p.burnTime + tr(" seconds"));
    printAt(page, 100, tr("Mass = ") + p.mass + tr(u.massWord));
    printBlankLine(page);

    const QString distance = tr(u.distanceWord);
    printUnderlined(page, 100, tr("Launch Values:"));
    printBlankLine(page);
    printAt(page, 100, tr("Flight Time = ") + masked(d.landTime, "###0.0") + tr(" seconds"));
    printAt(page, 100,
            tr("Maximum Speed = ") + masked(d.burnoutSpeed * u.lengthFactor, "####0") + distance +
                tr("/sec - Reached at ") + masked(d.burnTime, "###0.0") + tr(" seconds"));
    printAt(page, 100,
            tr("Maximum Altitude = ") + masked(d.maxAlt * u.lengthFactor, "####0") + distance +
                tr(" - Reached at ") + masked(d.apogeeTime, "###0.0") + tr(" seconds"));
    printAt(page, 100,
            tr("Descent Speed = ") + masked(d.descentSpeed * u.lengthFactor, "####0") + distance +
                tr("/sec - Reached at ") + masked(d.limitTime, "###0.0") + tr(" seconds"));
}

} // namespace

void drawRocketryReport(Surface& page, const QString& header, const LaunchRecord& r) {
    const FlightDerived& d = r.derived;
    page.setCurrent(100, 100);
    page.print(header);
    printBlankLine(page);
    printValues(page, r);

    page.setDrawWidth(2);
    page.box(kLeft, 400, kRight, 600);
    page.box(kLeft, 625, kRight, 825);
    page.box(kLeft, 850, kRight, 1050);
    page.setDrawWidth(1);
    printDown(page, 120, 500, tr("ALTITUDE"));
    printDown(page, 120, 725, tr("SPEED"));
    printDown(page, 120, 950, tr("NET FORCE"));

    // Metric whatever the display units: the curves' shapes do not depend on them.
    const double end = d.landTime;
    const PlotArea altitude(kLeft, 400, kRight, 600, {0, end, 0, 1.1 * d.maxAlt});
    const PlotArea speed(kLeft, 625, kRight, 825,
                         {0, end, 1.2 * d.descentSpeed, 1.1 * d.burnoutSpeed});
    const PlotArea force(kLeft, 850, kRight, 1050,
                         {0, end, -1.1 * d.weight, 1.1 * d.thrust - 1.1 * d.weight});
    std::vector<QPointF> h, v, f;
    for (const FlightPoint& p : r.points) {
        h.emplace_back(p.time, p.altitude);
        v.emplace_back(p.time, p.speed);
        f.emplace_back(p.time, p.netForce);
    }
    drawCurve(page, altitude, h);
    drawCurve(page, speed, v);
    drawCurve(page, force, f);

    page.setDrawStyle(DrawStyle::Dot);
    const double speedZero = speed.map(0, 0).y();
    const double forceZero = force.map(0, 0).y();
    page.line(kLeft, speedZero, kRight, speedZero);
    page.line(kLeft, forceZero, kRight, forceZero);
    page.setDrawStyle(DrawStyle::Solid);
}

} // namespace qx
