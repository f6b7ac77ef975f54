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

// Lays one launch record out as a page of text over three plots. drawRocketryReport sets the
// starting point, prints the header and lets printValues continue downwards from there, so the
// order of the print calls is the order on the page. The frames, side titles and curves use fixed
// page coordinates instead and do not follow the text. The record holds metric values: printValues
// converts them as it formats them, while the plots take them unconverted.
constexpr double kLeft = 150, kRight = 700; // the plots' sides, page units

void printValues(Surface& page, const LaunchRecord& r) {
    const UnitInfo u = unitInfo(r.settings.units);
    const FlightDerived& d = r.derived;
    const ParameterTexts p = parameterTexts(r.settings);
    printUnderlined(page, 100, QCoreApplication::translate("RocketryReport", "Input Parameters:"));
    printBlankLine(page);
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport", "Thrust = %1 newtons").arg(p.thrust));
    printAt(
        page, 100,
        QCoreApplication::translate("RocketryReport", "Burn Time = %1 seconds").arg(p.burnTime));
    // The unit words (" grams", " meters") begin with their space.
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport", "Mass = %1%2")
                .arg(p.mass, QCoreApplication::translate("RocketryReport", u.massWord)));
    printBlankLine(page);

    // The translated word carries its leading space, which is why the patterns below put %1%2
    // together with no gap.
    const QString distance = QCoreApplication::translate("RocketryReport", u.distanceWord);
    printUnderlined(page, 100, QCoreApplication::translate("RocketryReport", "Launch Values:"));
    printBlankLine(page);
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport", "Flight Time = %1 seconds")
                .arg(masked(d.landTime, "###0.0")));
    // The speed peaks when the motor burns out, so the time printed beside it is the burn time and
    // not a separately stored one.
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport",
                                        "Maximum Speed = %1%2/sec - Reached at %3 seconds")
                .arg(masked(d.burnoutSpeed * u.lengthFactor, "####0"), distance,
                     masked(d.burnTime, "###0.0")));
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport",
                                        "Maximum Altitude = %1%2 - Reached at %3 seconds")
                .arg(masked(d.maxAlt * u.lengthFactor, "####0"), distance,
                     masked(d.apogeeTime, "###0.0")));
    printAt(page, 100,
            QCoreApplication::translate("RocketryReport",
                                        "Descent Speed = %1%2/sec - Reached at %3 seconds")
                .arg(masked(d.descentSpeed * u.lengthFactor, "####0"), distance,
                     masked(d.limitTime, "###0.0")));
}

} // namespace

void drawRocketryReport(Surface& page, const QString& header, const LaunchRecord& r) {
    const FlightDerived& d = r.derived;
    page.setCurrent(100, 100);
    page.print(header);
    printBlankLine(page);
    printValues(page, r);

    // Width 2 applies to the frames; it goes back to 1 before the curves and zero lines are drawn.
    page.setDrawWidth(2);
    page.box(kLeft, 400, kRight, 600);
    page.box(kLeft, 625, kRight, 825);
    page.box(kLeft, 850, kRight, 1050);
    page.setDrawWidth(1);
    printDown(page, 120, 500, QCoreApplication::translate("RocketryReport", "ALTITUDE"));
    printDown(page, 120, 725, QCoreApplication::translate("RocketryReport", "SPEED"));
    printDown(page, 120, 950, QCoreApplication::translate("RocketryReport", "NET FORCE"));

    // Metric whatever the display units: the curves' shapes do not depend on them.
    const double end = d.landTime;
    // The top of the scale leaves a tenth of headroom. With a maxAlt of 200 it ends at 220, so the
    // peak lies about 18 units below the frame's top edge at 400.
    const PlotArea altitude(kLeft, 400, kRight, 600, {0, end, 0, 1.1 * d.maxAlt});
    // Speed is negative on the way down, so descentSpeed gives the lower bound: -10 puts it at
    // -12.
    const PlotArea speed(kLeft, 625, kRight, 825,
                         {0, end, 1.2 * d.descentSpeed, 1.1 * d.burnoutSpeed});
    // The bounds are the net force in free fall (-weight) and under thrust (thrust - weight), each
    // widened by a tenth. A thrust of 10 and a weight of 2 give -2.2 to 8.8.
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
    // The height of value 0 depends on the flight's own scale, so it is mapped through each plot
    // area. The altitude plot needs no such line: its zero is the bottom of the frame.
    const double speedZero = speed.map(0, 0).y();
    const double forceZero = force.map(0, 0).y();
    page.line(kLeft, speedZero, kRight, speedZero);
    page.line(kLeft, forceZero, kRight, forceZero);
    page.setDrawStyle(DrawStyle::Solid);
}

} // namespace qx
