// Filling and drawing the landscape Trajectories report.
#include "sims/trajectories/trajectories_report.h"

#include "number_text.h"
#include "report.h"
#include "sims/trajectories/trajectories_drawing.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

// Lays out one report page from a snapshot of the model's state. makeReport copies the values, the
// shots and the marker out of the state, so drawTrajectoryReport needs only that record and a
// page. The page gets the parameter text first, then the grid with its labels, the shot paths and
// finally the marker. Grid lines stand 90 units apart for 100 ft of height and 150 units for 200
// ft across, which has to agree with pageX and pageY.
void drawGrid(Surface& page) {
    page.setDrawWidth(2);
    page.box(kPageGridLeft, kPageGridTop, kPageGridRight, kPageGridBottom);
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Dot);
    for (int i = 1; i <= 4; ++i) {
        page.line(kPageGridLeft, kPageGridTop + 90 * i, kPageGridRight, kPageGridTop + 90 * i);
        page.line(kPageGridLeft + 150 * i, kPageGridTop, kPageGridLeft + 150 * i, kPageGridBottom);
    }
    page.setDrawStyle(DrawStyle::Solid);
    for (int i = 0; i <= 5; ++i) {
        const QString height = masked(100 * i, "###0");
        page.setCurrent(190 - page.textWidth(height),
                        kPageGridBottom - 90 * i - page.textHeight(height) / 2);
        page.printInline(height);
        const QString across = masked(200 * i, "###0");
        page.setCurrent(kPageGridLeft + 150 * i - page.textWidth(across) / 2, 760);
        page.printInline(across);
    }
}

} // namespace

TrajectoryReport makeReport(const TrajectoryState& state, const QString& header) {
    const TrajectorySettings& s = state.settings;
    TrajectoryReport r;
    r.header = header;
    r.angle = masked(s.angle, "#0.0");
    r.speed = masked(s.speed, "##0");
    r.markX = masked(s.targetX, "##0");
    r.markY = masked(s.targetY, "##0");
    // Only the first shotCount slots hold remembered shots, so the rest of the array is left out.
    r.shots.assign(state.shots.begin(), state.shots.begin() + state.shotCount);
    r.marker = {s.targetX, s.targetY};
    // Printed 30 units wide, 120 pixels give four per unit, or 400 to the inch.
    r.markerPicture = markerImage(120);
    return r;
}

void drawTrajectoryReport(Surface& page, const TrajectoryReport& r) {
    page.setCurrent(100, 100);
    page.print(r.header);
    printBlankLine(page);
    printUnderlined(page, 100, QCoreApplication::translate("TrajectoryReport", "Parameters:"));
    printBlankLine(page);
    printAt(
        page, 100,
        QCoreApplication::translate("TrajectoryReport", "Current Angle = %1 degrees").arg(r.angle));
    printAt(page, 100,
            QCoreApplication::translate("TrajectoryReport", "Current Speed = %1").arg(r.speed));
    printAt(page, 100, QCoreApplication::translate("TrajectoryReport", "Mark X = %1").arg(r.markX));
    printAt(page, 100, QCoreApplication::translate("TrajectoryReport", "Mark y = %1").arg(r.markY));

    drawGrid(page);
    for (const Shot& shot : r.shots) {
        // Each path has to start again at the launch point; otherwise lineTo would join it to the
        // end of the previous shot.
        page.setCurrent(kPageGridLeft, kPageGridBottom);
        for (const FeetPoint& p : reportPath(shot.speed, shot.angle, r.marker))
            page.lineTo(pageX(p.x), pageY(p.y));
    }
    // Taking off 15, half the printed size, centres the picture: a marker at (400, 100) ft maps to
    // (500, 660), so the corner goes to (485, 645). Painted last, it lies over the path ends.
    page.paintPicture(r.markerPicture, pageX(r.marker.x) - 15, pageY(r.marker.y) - 15, 30, 30);
}

} // namespace qx
