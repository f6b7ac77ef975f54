// Drawing the grid and the arm.
#include "sims/robotics/robotics_drawing.h"

#include "palette.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

const QColor kLink1(0, 0, 255);
const QColor kLink2(255, 0, 0);
// Dark green: the pure green of old is lost on the white grid (1.4:1), this one stands out.
const QColor kPathLine(0, 128, 0);
constexpr double kMarkRadius = 0.15; // tip marks, grid units
constexpr double kMarkerHalf = 0.2;  // half the end-point marker's side, grid units

// Here y grows upward, so half the text height is added to reach the text's top left corner, which
// leaves the text centred on (x, y).
void printCentredOn(Surface& grid, double x, double y, const QString& text) {
    grid.setCurrent(x - grid.textWidth(text) / 2, y + grid.textHeight(text) / 2);
    grid.printInline(text);
}

} // namespace

const char* RoboticsDrawing::prompt(int mode) {
    switch (mode) {
    case kInverse:
        return QT_TRANSLATE_NOOP("RoboticsDrawing", "Click Grid To Set Desired Point");
    case kPath:
        return QT_TRANSLATE_NOOP("RoboticsDrawing", "Click Grid To Establish Path Endpoint");
    default:
        return "";
    }
}

// Draws nothing. The scale puts (-11, 11) at the top left corner and (11, -11) at the bottom
// right, and the stored pose tells the first drawArm what to erase.
void RoboticsDrawing::attach(Surface& grid, const ArmPose& pose) {
    grid.scale(-kExtent, kExtent, kExtent, -kExtent);
    drawn_ = pose;
}

void RoboticsDrawing::redrawGrid(Surface& grid, const ArmScene& scene) {
    grid.cls();
    grid.setForeColor(Qt::black);
    printCentredOn(grid, 10.5, 0, QStringLiteral("X"));
    printCentredOn(grid, 0, 10.5, QStringLiteral("Y"));
    if (scene.mode != kForward)
        printCentredOn(grid, 0, -10.5,
                       QCoreApplication::translate("RoboticsDrawing", prompt(scene.mode)));
    // After the clear there is no old mark to keep, so the old tip is circled in the background
    // colour.
    drawArm(grid, scene, false);
}

void RoboticsDrawing::drawArm(Surface& grid, const ArmScene& scene, bool trail) {
    const QColor back = grid.backColor();
    grid.setDrawStyle(DrawStyle::Solid);
    grid.setDrawWidth(3);
    // The old arm goes first, in the background colour and at the width it was drawn with, so that
    // no edge of it stays behind. This also cuts through grid lines, which is why they are drawn
    // again below.
    grid.line(0, 0, drawn_.elbowX, drawn_.elbowY, back);
    grid.lineTo(drawn_.tipX, drawn_.tipY, back);
    const ArmPose& p = scene.pose;
    grid.line(0, 0, p.elbowX, p.elbowY, kLink1);
    grid.lineTo(p.tipX, p.tipY, kLink2);

    grid.setDrawWidth(1);
    grid.circle(drawn_.tipX, drawn_.tipY, kMarkRadius, trail ? qbColor(12) : back);

    grid.setDrawStyle(DrawStyle::Dot);
    for (int v = -8; v <= 8; v += 2) {
        grid.line(-10, v, 10, v, Qt::black);
        grid.line(v, 10, v, -10, Qt::black);
    }
    grid.setDrawStyle(DrawStyle::Solid);
    grid.box(-10, 10, 10, -10, QColor(Qt::black));
    grid.line(-10, 0, 10, 0, Qt::black);
    grid.line(0, 10, 0, -10, Qt::black);

    grid.circle(p.tipX, p.tipY, kMarkRadius, qbColor(12));
    if (scene.mode != kForward)
        grid.box(scene.endX - kMarkerHalf, scene.endY - kMarkerHalf, scene.endX + kMarkerHalf,
                 scene.endY + kMarkerHalf, QColor(Qt::black));
    // Stored last, since the erasing and the trail mark above need the previous pose.
    drawn_ = p;
}

// Uses the same size and pen width as drawArm's marker. Gaps this leaves in the grid lines are
// filled by the next drawArm.
void RoboticsDrawing::eraseEndMarker(Surface& grid, float x, float y) {
    grid.setDrawWidth(1);
    grid.setDrawStyle(DrawStyle::Solid);
    grid.box(x - kMarkerHalf, y - kMarkerHalf, x + kMarkerHalf, y + kMarkerHalf, grid.backColor());
}

void RoboticsDrawing::drawPathLine(Surface& grid, float x1, float y1, float x2, float y2) {
    grid.setDrawWidth(1);
    grid.setDrawStyle(DrawStyle::Solid);
    grid.line(x1, y1, x2, y2, kPathLine);
}

} // namespace qx
