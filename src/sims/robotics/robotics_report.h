// The printed Robotics report: the mode, the joint angles and resolutions, the link
// lengths and the tip, in Inverse and Path mode the start and desired points and the
// move rules, then the picture of the grid.
#pragma once

#include "sims/robotics/arm_effects.h"

#include <QImage>
#include <QString>
#include <vector>

namespace qx {
class Surface;
}

namespace qx {

// The text lines under the header, in order; an empty text is an empty line.
struct ReportLine {
    QString text;
    bool underlined = false;
};
std::vector<ReportLine> reportLines(const ArmState& state);

// The whole page: `header` at (100, 100), the lines from x = 150, and `grid` 550 x 550
// at x = 150, 25 units below the last line.
void drawRoboticsReport(Surface& page, const QString& header, const ArmState& state,
                        const QImage& grid);

} // namespace qx
